/*
 * Taps its way through the operations area's seats and choose page, then checks that the static
 * seat array, the save keys, the seat models and the shown elements agree. Each test writes its
 * save inside Boot and calls Enter before tapping. That order matters because the seats are read
 * from their keys when the area first shows, not at boot. A card in a seat leaves two traces in
 * the save, the card number under the seat's key and a flag under the card's own key.
 */
#include <string>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "engine/ui/Image.h"
#include "operations/BalikTut.h"
#include "operations/KomutanKontrol.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperasyonKartChooseMini.h"
#include "progression/GuideManagerNew.h"
#include "tests/operations/OperationRig.h"

namespace {

namespace fx = operation_fixture;
using C = OperasyonCharacters;
using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Usable;

// Strings at namespace scope are built in the order they are defined, so this one must stay above
// kRows, which is made from it.
const std::string kChoose = "Operations/Choose/Window";
const std::string kRows = kChoose + "/List/Content";

std::string Row(int r) {
  return kRows + "/Row" + std::to_string(r);
}

kart* Card(int n) {
  // A number outside the list, negative ones included, makes at() throw instead of reading past
  // the end.
  return kartlar::Tumkartlar.at(static_cast<std::size_t>(n)).get();
}

// The model sitting in seat `seat` of the vehicle, if any.
engine::Object* ModelIn(const C& seats, int seat) {
  // A missing place and a place without children both give null, so the tests can use null as "no
  // model here".
  const engine::Object* place = seats._oturmaYerleri[static_cast<std::size_t>(seat)].get();
  return place && place->childCount() > 0 ? place->GetChild(0) : nullptr;
}

class SquadSeatsTest : public OperationRig {
 protected:
  // Picks the row `r` of the open choose page, a moment after the row's last pick.
  void Pick(int r) {
    // The wait is longer than the 0.6 s during which a row ignores taps. A failed assertion here
    // leaves only this helper, and the calling test carries on.
    game->Advance(0.7);
    ASSERT_TRUE(Tap(Row(r)));
  }
};

TEST_F(SquadSeatsTest, SeatsOpenWithTheOwnedCardsAndTheListShowsARowPerOwnedCard) {
  struct Case {
    int owned;
    bool seat1, seat3;
  };
  // Seat n opens once more than n cards are owned: two cards open Seat1 but not Seat3, four open
  // both.
  for (Case c : {Case{1, false, false}, Case{2, true, false}, Case{4, true, true}}) {
    SCOPED_TRACE(c.owned);
    Boot([&](engine::SaveStore& s) {
      // Gaps between the owned numbers keep row and card apart. With four owned, the last row is 3
      // but its card is 6, so a list indexed by card number would fail.
      for (int n = 0; n < c.owned; ++n)
        fx::OwnCard(s, 2 * n);  // every other card
    });
    Enter();
    EXPECT_TRUE(Usable("Operations/Seats/Seat0"));
    EXPECT_EQ(Usable("Operations/Seats/Seat1"), c.seat1);
    EXPECT_EQ(Usable("Operations/Seats/Seat3"), c.seat3);
    ASSERT_TRUE(Tap("Operations/Seats/Seat0"));
    ASSERT_TRUE(Shown("Operations/Choose"));
    EXPECT_EQ(Usable(kChoose + "/Seats/Seat1"), c.seat1);
    for (int r = 0; r < 6; ++r)
      EXPECT_EQ(Shown(Row(r)), r < c.owned) << "row " << r;
    EXPECT_EQ(Element(Row(c.owned - 1))->GetComponent<OperasyonKartChooseMini>()->_kart.get(),
              Card(2 * (c.owned - 1)))
        << "in the order of the owned cards";
    EXPECT_FALSE(Usable("Operations/Buttons/BattleButton")) << "no dig slots filled";
  }
}

TEST_F(SquadSeatsTest, PickingSeatsSwapsAndEmptiesWithTheirKeysAndModels) {
  Boot([](engine::SaveStore& s) {
    for (int n = 0; n < 3; ++n)
      fx::OwnCard(s, n);
    // With the dig slots filled, the missing commander alone accounts for the unusable battle
    // button below.
    fx::DigSlots(s, 10, 50);
  });
  Enter();
  C& seats = Seats();
  EXPECT_FALSE(Usable("Operations/Buttons/BattleButton")) << "no commander seated";
  ASSERT_TRUE(Tap("Operations/Seats/Seat0"));
  Pick(1);  // a free card into the empty seat
  EXPECT_EQ(C::kartchoosen[0].get(), Card(1));
  // The default of -1 keeps a missing key apart from card 0.
  EXPECT_EQ(save().Load("kartOperasyonSeat0", -1), 1);
  EXPECT_TRUE(save().Load("kartOperasyonChoosen1", false));
  engine::Object* model = ModelIn(seats, 0);
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->GetChild(2)->GetComponent<KomutanKontrol>()->enabled());
  EXPECT_EQ(Element("Operations/Seats/Seat0/Holder/Icon")->GetComponent<engine::Image>()->sprite,
            Card(1)->_icon);
  EXPECT_TRUE(Shown(Row(1) + "/Seated"));
  EXPECT_TRUE(Shown(Row(1) + "/Highlight")) << "the edited seat's card";

  Pick(1);  // within 0.6 s of its last pick a row takes no tap
  game->Advance(0.1);
  ASSERT_TRUE(Tap(Row(2)));  // picked right after the wait of the other row
  EXPECT_EQ(C::kartchoosen[0].get(), Card(2)) << "a free card replaces the seat's card";
  EXPECT_FALSE(Card(1)->choosenforOperation);
  // The default is the opposite of what is expected, so a missing key would fail. A card's flag
  // stays in the save as false, while an emptied seat's key is removed altogether.
  EXPECT_FALSE(save().Load("kartOperasyonChoosen1", true));
  EXPECT_EQ(save().Load("kartOperasyonSeat0", -1), 2);
  EXPECT_NE(ModelIn(seats, 0), model) << "the seat got the new card's model";

  ASSERT_TRUE(Tap(kChoose + "/Seats/Seat1"));
  Pick(2);  // a card seated elsewhere stays where it is
  EXPECT_FALSE(C::kartchoosen[1]);
  EXPECT_FALSE(save().Exists("kartOperasyonSeat1"));

  ASSERT_TRUE(Tap(kChoose + "/Seats/Seat0"));
  Pick(2);  // the seat's own card empties the seat
  EXPECT_FALSE(C::kartchoosen[0]);
  EXPECT_FALSE(save().Exists("kartOperasyonSeat0"));
  EXPECT_FALSE(save().Load("kartOperasyonChoosen2", true));
  game->Advance(0.1);
  EXPECT_EQ(ModelIn(seats, 0), nullptr);
  EXPECT_FALSE(Shown("Operations/Seats/Seat0/Holder"));
  ASSERT_TRUE(Tap(kChoose + "/CloseButton"));
  EXPECT_FALSE(Usable("Operations/Buttons/BattleButton")) << "the first seat is empty again";
}

// In the tutorial's showcase a pick seats a free card and closes the page, and picking the
// seat's own card leaves it seated.
TEST_F(SquadSeatsTest, ShowcasePicksNeverEmptyASeatAndCloseThePage) {
  Boot([](engine::SaveStore& s) {
    fx::OwnCard(s, 0);
    fx::DigSlots(s, 10, 50);
  });
  Enter();
  // This flag alone changes the outcome of the second pick below: without it, picking the seat's
  // own card would empty the seat.
  GuideManagerNew::OnGosterimUrunleriGosterme = true;
  ASSERT_TRUE(Tap("Operations/Seats/Seat0"));
  Pick(0);
  EXPECT_EQ(C::kartchoosen[0].get(), Card(0));
  EXPECT_FALSE(Shown("Operations/Choose")) << "the page closes after the pick";
  ASSERT_TRUE(Tap("Operations/Seats/Seat0"));
  Pick(0);
  EXPECT_EQ(C::kartchoosen[0].get(), Card(0)) << "the seat keeps its card";
  EXPECT_EQ(save().Load("kartOperasyonSeat0", -1), 0);
  EXPECT_FALSE(Shown("Operations/Choose"));
}

TEST_F(SquadSeatsTest, TheSeatsLoadFromTheirKeysAndDropAKeyNamingNoCardOrACardSeatedTwice) {
  Boot([](engine::SaveStore& s) {
    for (int n = 0; n < 4; ++n)
      fx::OwnCard(s, n);
    // Seats 0 and 2 both name card 3 and seat 1 names no card. The lower seat keeps the card, and
    // the two bad keys are removed from the save as well as ignored.
    fx::Seat(s, 0, 3);
    s.Set("kartOperasyonSeat1", 999);
    fx::Seat(s, 2, 3);
    s.Set("GuideDone", true);
  });
  EXPECT_FALSE(C::kartchoosen[0]) << "empty until the area first shows";
  Enter();
  EXPECT_EQ(C::kartchoosen[0].get(), Card(3));
  EXPECT_FALSE(C::kartchoosen[1]);
  EXPECT_FALSE(C::kartchoosen[2]);
  EXPECT_FALSE(save().Exists("kartOperasyonSeat1"));
  EXPECT_FALSE(save().Exists("kartOperasyonSeat2"));
  EXPECT_NE(ModelIn(Seats(), 0), nullptr);
  EXPECT_FALSE(Seats()._oturmaYerleri[1]->activeSelf()) << "an empty seat is hidden";
  // The hint points at the empty second seat once the tutorial is done.
  EXPECT_TRUE(Shown("Operations/Seats/Hint"));
  ASSERT_TRUE(Tap("Operations/Seats/Seat1"));
  EXPECT_FALSE(Shown("Operations/Seats/Hint")) << "put away by the choose page";
}

}  // namespace
