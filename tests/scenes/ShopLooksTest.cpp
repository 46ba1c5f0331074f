/*
 * Checks what the player sees in the shop by asking the engine what it draws, not just by reading
 * component flags. The game tests launch a whole game through TestGame, let its clock run, and
 * compare the drawn result with the looks loaded from the content. `Drawn` covers shapes in the
 * world and `WorldItems` covers interface items placed in the world; `LookAt` and `Seen` turn the
 * camera first for things outside its view. All of them show one moment, so a test must ask again
 * after it advances the game. The last test needs no game and checks the arithmetic of the skin
 * offset.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Araba.h"
#include "core/Calisan.h"
#include "core/CalisanManager.h"
#include "core/Eklenti.h"
#include "core/Fishes.h"
#include "core/GameManager.h"
#include "core/Gemi.h"
#include "core/KasiyerCalistir.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/Otobus.h"
#include "core/ParkyeriController.h"
#include "core/TextSpawner.h"
#include "core/TextTekli.h"
#include "core/TipSpawner.h"
#include "core/insan.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/WorldView.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "scenes/CustomerSkin.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Object;

// What the shop camera draws this frame.
struct Drawn {
  // Owners of the drawn shapes, kept as bare addresses for comparison only; an object with several
  // shapes is in here once.
  std::set<const Object*> objects;
  // Icon names without their owners: a hit says that the icon is on screen somewhere, not which
  // object carries it.
  std::set<std::string> icons;

  // Takes the snapshot at construction. Without a main camera both sets stay empty, and Has
  // answers false for any object.
  Drawn() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    for (const auto& piece :
         engine::ProjectWorld(engine::TheWorld(), *cam, engine::Ui::screenSize())) {
      objects.insert(piece.shape->gameObject());
      if (!piece.icon.empty()) icons.insert(std::string(piece.icon));
    }
  }
  bool Has(const Object* o) const { return objects.contains(o); }
};

// The world-space items of the interface under `root`, drawn this frame.
std::vector<const engine::DrawItem*> WorldItems(const Object* root) {
  // Holds pointers to the interface's own items, not copies, so a caller must use the result
  // before the game advances again.
  std::vector<const engine::DrawItem*> out;
  for (const auto& item : engine::Ui::drawList()) {
    if (!item.worldSpace) continue;
    // The walk starts at the item's own object, so an item on `root` itself counts too; the break
    // keeps an item from being listed twice.
    for (const Object* o = item.object; o; o = o->parent()) {
      if (o == root) {
        out.push_back(&item);
        break;
      }
    }
  }
  return out;
}

// Takes the station's position in the scene, counted from 0. Nothing in the chain is checked for
// null, so the shop scene must be loaded and the number must exist.
Eklenti* Station(int number) {
  return engine::TheWorld()
      .Find("Bolumler/Roadside Stall/Eklentiler")
      ->GetChild(number)
      ->GetComponent<Eklenti>();
}

// The first weapon line and the tank rental built, the rental past its third evolve.
TestGame::Setup BuiltShop() {
  TestGame::Setup setup;
  // The digit that ends each key is the number Station takes. Station 1 is not mentioned and so
  // stays for sale, which the first test depends on.
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("EklentiKuruldu7", true);
    s.Set("EklentiMilestoneSayisi7", 3);
  };
  return setup;
}

TEST(ShopLooksTest, StationsShowBuiltAndUnbuiltLooksCountersVehiclesAndMarkers) {
  TestGame game(BuiltShop());
  game.LaunchToShop();
  // Every station has started (0.2 s apart) and refreshed its markers once.
  game.Advance(3);
  Eklenti* pistol = Station(0);
  Eklenti* revolver = Station(1);
  Eklenti* tanks = Station(7);
  // The checks below compare built with unbuilt stations, so a save that did not take effect ends
  // the test here.
  ASSERT_TRUE(pistol->Kurulu && tanks->Kurulu && !revolver->Kurulu);
  Drawn drawn;

  EXPECT_TRUE(drawn.Has(pistol->_alindiktansonra.get()));
  EXPECT_FALSE(drawn.Has(pistol->_alinmadanonce.get()));
  EXPECT_TRUE(drawn.icons.contains("silahlaricons_3")) << "the pistol line's sign";
  // Counter n is child n of its station, counted from 1, and the rental's vehicles below follow
  // the same numbering.
  EXPECT_TRUE(drawn.Has(pistol->gameObject()->GetChild(1))) << "its first counter";
  EXPECT_FALSE(drawn.Has(pistol->gameObject()->GetChild(2))) << "the second opens at an evolve";
  for (int v = 1; v <= 3; ++v)
    EXPECT_TRUE(drawn.Has(tanks->gameObject()->GetChild(v))) << "rental vehicle " << v;
  EXPECT_TRUE(drawn.icons.contains("silahlaricons_7"));

  // The revolver line is for sale: its pad, and its price over it, but 1,000 does not buy it.
  EXPECT_TRUE(drawn.Has(revolver->_alinmadanonce.get()));
  EXPECT_FALSE(drawn.Has(revolver->_alindiktansonra.get()));
  EXPECT_FALSE(drawn.Has(revolver->_infoBuyObj.get()));
  // The price is an interface item, which Drawn does not collect, so it is looked for among the
  // labels under the pad.
  auto price = WorldItems(revolver->_alinmadanonce.get());
  bool priceShown = false;
  for (const engine::DrawItem* item : price) {
    // Searches for part of the text, so a currency sign or other words around the amount do not
    // matter.
    if (item->label && item->label->plainText().find("2,500") != std::string::npos)
      priceShown = true;
  }
  EXPECT_TRUE(priceShown) << "the build price stands over the station";

  // The pistol line's next level costs little: its marker shows.
  EXPECT_TRUE(drawn.Has(pistol->_infoicon.get()));
  EXPECT_TRUE(drawn.icons.contains("marker_upgrade"));

  // With the money for the revolver line, its buy marker shows at the next refresh; once built
  // it shows its built look.
  GameManager::Para = 5000;
  game.Advance(1.1);
  // A fresh Drawn is needed here, because `drawn` still holds the frame from before the money
  // arrived.
  EXPECT_TRUE(Drawn().Has(revolver->_infoBuyObj.get()));
  // Buys by a direct call instead of a tap: the test is about the looks that follow, not about the
  // input.
  revolver->BuyThisEklenti();
  game.Advance(0.5);
  Drawn after;
  EXPECT_TRUE(after.Has(revolver->_alindiktansonra.get()));
  EXPECT_FALSE(after.Has(revolver->_alinmadanonce.get()));
  EXPECT_TRUE(WorldItems(revolver->_alinmadanonce.get()).empty()) << "no price once built";
}

TEST(ShopLooksTest, CustomersWearTheirSkinAHatAndTheirOrderBalloon) {
  TestGame game(BuiltShop());
  game.LaunchToShop();
  game.Advance(3);
  auto* registry = engine::TheWorld().FindObjectOfType<MusteriHizmetleri>();
  // Six calls with x running from -2 to 3, one unit apart, give the loop below a group of
  // customers to check.
  for (int i = 0; i < 6; ++i)
    registry->OTOBUSBUL({-2.f + i, 0, -14});
  game.Advance(1);
  const CustomerLooks& looks = game.content().looks.customers;
  std::set<std::size_t> hats;
  for (insan* c : engine::TheWorld().FindObjectsOfType<insan>()) {
    const auto* skin = c->GetComponent<CustomerSkin>();
    ASSERT_TRUE(skin);
    // Without these two assertions a customer with no shapes would pass, since the colour loops
    // would have nothing to compare.
    ASSERT_FALSE(skin->shirt.empty());
    ASSERT_FALSE(skin->skin.empty());
    // The expected colour is worked out from the customer's own offset, so the test holds
    // whichever skin was drawn. An offset of (3/7, 0.5) asks for shirts[2] and skins[1].
    for (const auto& s : skin->shirt)
      EXPECT_EQ(s->color, looks.shirts[CustomerSkin::ShirtOf(c->skinOffset)]);
    for (const auto& s : skin->skin)
      EXPECT_EQ(s->color, looks.skins[CustomerSkin::SkinOf(c->skinOffset)]);
    int worn = 0;
    // Each hat of the content is a child of the customer, and wearing one means that this child
    // alone is active.
    for (int h = 0; h < c->sapkalar->childCount(); ++h) {
      if (c->sapkalar->GetChild(h)->activeSelf()) {
        ++worn;
        hats.insert(static_cast<std::size_t>(h));
      }
    }
    EXPECT_EQ(worn, 1) << "one hat each";
    EXPECT_EQ(c->sapkalar->childCount(), static_cast<int>(looks.hats.size()));
    // The camera is not turned here, so the starting spots above must lie within the shop camera's
    // own view.
    EXPECT_TRUE(Drawn().Has(c->gameObject()->GetChild(0))) << "the body is drawn";
  }

  // An employee takes an order: the customer's balloon shows the wanted line's icon.
  insan* c = nullptr;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        for (insan* x : engine::TheWorld().FindObjectsOfType<insan>()) {
          // A wish alone is not enough: the balloon must also be active, which is what shows that
          // the order was taken. With several matches the last one is kept, and any of them will
          // do.
          if (x->_istedigimUrun && x->_siparisim && x->_siparisim->activeSelf()) c = x;
        }
        return c != nullptr;
      },
      120, "an order taken"));
  // The wait ends as soon as the balloon is active; this short advance lets the interface put it
  // in its draw list before that list is read.
  game.Advance(0.1);
  bool iconShown = false;
  for (const engine::DrawItem* item : WorldItems(c->_siparisim.get())) {
    if (item->image && item->image->sprite == c->_istedigimUrun->icon) iconShown = true;
  }
  EXPECT_TRUE(iconShown) << "the order balloon shows " << c->_istedigimUrun->icon;
}

TEST(ShopLooksTest, TheSpeechBubbleIsALabelAndAFaceStandingOverItsCustomer) {
  TestGame game(BuiltShop());
  game.LaunchToShop();
  game.Advance(3);
  auto* registry = engine::TheWorld().FindObjectOfType<MusteriHizmetleri>();
  registry->OTOBUSBUL({3, 0, -12});
  game.Advance(0.2);
  insan* c = engine::TheWorld().FindObjectOfType<insan>();
  TextSpawner::timer = 11;
  c->konusuyorum = false;
  // Asking for the message directly fixes which customer speaks and when, so a single frame is
  // enough before the bubble is inspected.
  TextSpawner::MesajVer(c, true, 2);
  game.Advance(TestGame::kFrame);

  // Bubbles come from a pool, and the test expects the first one to be used; if another had been
  // taken, the next line would stop the test.
  Object* bubble = TextSpawner::_pool->GetChild(0);
  ASSERT_TRUE(bubble->activeSelf());
  const BubbleLook& look = game.content().looks.customers.bubble;
  const engine::Label* text = nullptr;
  std::string face;
  const engine::DrawItem* panel = nullptr;
  for (const engine::DrawItem* item : WorldItems(bubble)) {
    if (item->label) text = item->label;
    // A face is recognised by the name of its parent object, which keeps other images of the
    // bubble out.
    if (item->image && item->object->parent() && item->object->parent()->name() == "Uzgun")
      face = item->image->sprite;
    // The item drawn by the canvas's own object is the panel behind the text; its rectangle is the
    // one projected further down.
    if (item->canvas && item->object == item->canvas->gameObject()) panel = item;
  }
  ASSERT_TRUE(text && panel);
  EXPECT_EQ(text->text, bubble->GetComponent<TextTekli>()->_text->text);
  bool angryText = false;
  // Which of the waiting lines is spoken is not fixed, so the text has to match just one of them
  // in the current language.
  for (LangText t : TextTekli::calisanBeklerken)
    angryText = angryText || text->text == Lang::Get().Text(t);
  EXPECT_TRUE(angryText) << text->text;
  EXPECT_NE(std::find(look.sad.begin(), look.sad.end(), face), look.sad.end())
      << "an angry face: " << face;

  // The panel stands over the customer's head as the camera sees it.
  const engine::Camera* cam = engine::Camera::main();
  const engine::Vec3 feet = cam->WorldToScreenPoint(c->transform().position());
  auto placed = engine::ProjectWorldCanvas(*cam, panel->canvas->transform(), panel->rect,
                                           engine::Ui::screenSize(), nullptr);
  ASSERT_TRUE(placed);
  EXPECT_GT(placed->y, feet.y) << "above the customer";
  // The feet must lie between the panel's left and right edges, so a bubble drifting off to one
  // side fails even if it is high enough.
  EXPECT_LT(placed->x, feet.x);
  EXPECT_GT(placed->xMax(), feet.x);
}

// The shop camera turned on `at`, where the player would pan to see it.
void LookAt(engine::Vec3 at) {
  // Only the position changes, never the viewing direction. With a forward of (0, 0, 1), looking
  // at (3, 0, -4) puts the camera at (3, 0, -64), so the point lies straight ahead. The camera is
  // not put back afterwards.
  engine::Transform& view = engine::Camera::main()->transform();
  view.set_position(at - view.forward() * 60.f);
}

// Drawn where the camera looks at it.
bool Seen(const Object* o) {
  // No frame has to pass in between, because Drawn projects the world anew when it is built. Since
  // the camera is aimed first, a false answer does not just mean that the object was out of view.
  LookAt(o->transform().position());
  return Drawn().Has(o);
}

// What a player sees of the arrivals and the staff: the bus at its stop and the shelter, a car in
// its bay in one of the cars' paints, the places bought and for sale, the hired employees (the
// manager apart) and not the slots not opened, the open desks with their cashiers and the closed
// desks' placeholders, the tip over a served customer and the payment over a desk.
TEST(ShopLooksTest, TheBusCarsPlacesStaffDesksAndTipsAreDrawn) {
  TestGame game;
  // With two places, desks and staff slots in the save, indexes 0 and 1 are open and index 2 is
  // the closed example that the checks below use.
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("ParkYeriSayisi", 2);
    s.Set("KasaSayisi", 2);
    s.Set("CalisanManagerSayisi", 2);
    s.Set("CalisanAcik1", 1);
    s.Set("OtobusGelmeSaniyesi", 5.f);
  });
  const LookContent& looks = game.content().looks;
  auto* bus = engine::TheWorld().FindObjectOfType<Otobus>();
  ASSERT_TRUE(game.RunUntil([&] { return bus->cikiyor; }, 30, "the bus at its stop"));
  // The vehicle is drawn by its navigation agent's object, while the shelter hangs under the bus
  // object, so the two are looked at separately.
  EXPECT_TRUE(Seen(bus->_nav->gameObject()));
  EXPECT_TRUE(Seen(bus->gameObject()->Find("DurakYeri")));

  Araba* car = nullptr;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        for (Araba* a : engine::TheWorld().FindObjectsOfType<Araba>())
          if (a->parkettim) car = a;
        return car != nullptr;
      },
      30, "a car parked"));
  Object* body = car->_anim->gameObject();
  EXPECT_TRUE(Seen(body));
  // One shape in one of the paints is enough: which paint a car gets is not fixed, and other parts
  // of the body may have colours of their own.
  bool painted = false;
  for (const engine::Shape* shape : body->GetComponents<engine::Shape>()) {
    for (const engine::Color& paint : looks.arrivals.carPaints)
      painted = painted || shape->color == paint;
  }
  EXPECT_TRUE(painted) << "the car wears one of the paints";
  // Climbs two levels from the bay this car uses to the list of all places. In each place child 0
  // is the look for sale and child 1 the bought one, and only one of them may be drawn.
  Object* places = car->_parkyerim->parent()->parent();
  EXPECT_TRUE(Seen(places->GetChild(0)->GetChild(1))) << "a bought place";
  EXPECT_FALSE(Seen(places->GetChild(0)->GetChild(0)));
  EXPECT_TRUE(Seen(places->GetChild(2)->GetChild(0))) << "a place for sale";
  EXPECT_FALSE(Seen(places->GetChild(2)->GetChild(1)));

  Object* staff = CalisanManager::CalisanlarStatic.get();
  ASSERT_TRUE(staff);
  for (int slot : {0, 1}) {
    Object* hired = staff->GetChild(slot)->GetChild(0);
    EXPECT_TRUE(Seen(hired)) << "employee " << slot;
    // Slot 0 wears the manager's look and slot 1 the employee's; the number of shapes shows
    // whether the right list was used.
    EXPECT_EQ(hired->GetComponents<engine::Shape>().size(),
              (slot == 0 ? looks.staff.manager : looks.staff.employee).size());
  }
  EXPECT_FALSE(staff->GetChild(2)->activeInHierarchy()) << "a slot not opened";
  // The desks and their closed placeholders are two lists with the same indexes: for one index,
  // either the desk or the placeholder is drawn.
  Object* desks = CalisanManager::Kasalar.get();
  Object* closed = CalisanManager::KasalarKapaliHal.get();
  for (int d : {0, 1}) {
    EXPECT_TRUE(Seen(desks->GetChild(d)->Find("Tezgah"))) << "desk " << d;
    EXPECT_TRUE(Seen(desks->GetChild(d)->Find("Kasiyer"))) << "its cashier";
    EXPECT_FALSE(Seen(closed->GetChild(d)));
  }
  EXPECT_FALSE(desks->GetChild(2)->activeInHierarchy());
  EXPECT_TRUE(Seen(closed->GetChild(2))) << "a closed desk's placeholder";

  // The labels over the floor.
  auto shown = [](const Object* root, const std::string& part) {
    for (const engine::DrawItem* item : WorldItems(root)) {
      if (item->label && item->label->plainText().find(part) != std::string::npos) return true;
    }
    return false;
  };
  // The two pop-ups are short-lived and need not appear together, so each flag stays set once its
  // label has been seen.
  bool tip = false, payment = false;
  game.RunUntil(
      [&] {
        for (int i = 0; i < TipSpawner::_pool->childCount(); ++i) {
          Object* popup = TipSpawner::_pool->GetChild(i);
          if (popup->activeSelf() && !tip) {
            LookAt(popup->transform().position());
            // Unlike Drawn, the interface's draw list is as old as the last frame, so one frame
            // must pass after the camera turns.
            game.Advance(TestGame::kFrame);
            tip = shown(popup, Lang::Get().tip());
          }
        }
        for (int d : {0, 1}) {
          Object* pool =
              GameManager::kasiyerler[static_cast<std::size_t>(d)]->_kasiyerFiyatPool.get();
          if (pool->GetChild(0)->activeSelf() && !payment) {
            LookAt(pool->transform().position());
            game.Advance(TestGame::kFrame);
            payment = shown(pool, "+");
          }
        }
        return tip && payment;
      },
      120, "a tip and a payment shown");
  EXPECT_TRUE(tip) << "the tip pop-up with its title";
  EXPECT_TRUE(payment) << "the payment over the desk";
}

TEST(ShopLooksTest, TheHarbourBoatSailsToItsMooringAndTheWanderersStayOnTheWater) {
  TestGame game;
  game.LaunchToShop();
  const SceneryLooks& scenery = game.content().looks.scenery;
  ASSERT_FALSE(scenery.ships.empty());
  Gemi* ship = engine::TheWorld().FindObjectOfType<Gemi>();
  ASSERT_TRUE(ship);
  const engine::Vec3 mooring = scenery.ships[0].to;
  // Compares only x and z, with 0.01 of slack for rounding: if the water ends at x = 10, then
  // 10.005 still counts as on it and 10.02 does not.
  auto onWater = [&](engine::Vec3 p) {
    return p.x >= scenery.water.min.x - 0.01f && p.x <= scenery.water.max.x + 0.01f &&
           p.z >= scenery.water.min.z - 0.01f && p.z <= scenery.water.max.z + 0.01f;
  };
  bool left = false;
  const auto wanderers = engine::TheWorld().FindObjectsOfType<Fishes>();
  ASSERT_EQ(wanderers.size(), scenery.wanderers.size());
  game.RunUntil(
      [&] {
        // Looks at every wanderer each time the condition is asked and never clears the flag, so
        // even a short trip ashore is remembered when the voyage ends.
        for (const Fishes* f : wanderers)
          left = left || !onWater(f->transform().position());
        // Compares the squared distance, so the ship has arrived once it is less than one unit
        // from its mooring.
        return (ship->transform().position() - mooring).sqrMagnitude() < 1;
      },
      60, "the ship to reach its mooring");
  EXPECT_TRUE(ship->_nav->isOnNavMesh());
  for (const Fishes* f : wanderers) {
    EXPECT_TRUE(f->_controller->isOnNavMesh());
    EXPECT_TRUE(f->_controller->hasDestination());
  }
  EXPECT_FALSE(left) << "a wanderer left the water";
}

TEST(CustomerSkinTest, TheSkinOffsetPicksAShirtColumnAndASkinRow) {
  for (int a = 1; a < 8; ++a) {
    for (int b = 1; b < 5; ++b) {
      // As the customer draws it.
      const engine::Vec2 offset{a / 7.f, b * 0.25f};
      EXPECT_EQ(CustomerSkin::ShirtOf(offset), static_cast<std::size_t>(a - 1));
      EXPECT_EQ(CustomerSkin::SkinOf(offset), static_cast<std::size_t>(b - 1));
    }
  }
  // Subtracting 1 as above would give -1 for a zero offset, so both functions have to answer 0,
  // which is still a valid index.
  EXPECT_EQ(CustomerSkin::ShirtOf({0, 0}), 0u) << "before a skin is drawn";
  EXPECT_EQ(CustomerSkin::SkinOf({0, 0}), 0u);
}

}  // namespace
