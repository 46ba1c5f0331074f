/*
 * Checks the advert offer that pays extra cash, first as a bare formula and then as a pop-up in
 * the running shop. The pop-up test raises the offer by hand, takes it once through the advert and
 * once dismisses it. The amount on the label, the amount paid and the saved money have to agree,
 * and the timer left behind decides how soon the offer returns.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/ExtraCashSupport.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;

TEST(ExtraCashTest, TheOfferGrowsWithSpendingIncomeAndTheAdvertBonuses) {
  struct Case {
    float P, K, A;
    double I, U, amount;
  };
  // The base is (U × 50 + 165000 + I × 250) × 3, then raised by P percent and multiplied by K and
  // A. In the second row that is (5000 + 165000 + 2500) × 3 = 517500; in the last, 495000 × 2 ×
  // 1.5 = 1485000.
  const Case cases[] = {
      {0, 1, 1, 0, 0, 495000},  // 165000 × 3
      {0, 1, 1, 10, 100, (100 * 50 + 165000 + 10 * 250) * 3.0},
      {50, 1, 1, 0, 0, 742500},     // + 50 %
      {0, 2, 1.5f, 0, 0, 1485000},  // card × 2, remote × 1.5
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(advert_offers::ExtraCash(c.P, c.K, c.A, c.I, c.U), c.amount)
        << c.P << " " << c.K << " " << c.A << " " << c.I << " " << c.U;
}

TEST(ExtraCashTest, TheAdvertPaysTheAmountShownAndAClosedOfferReturnsAMinuteSooner) {
  TestGame game;
  game.LaunchToShop();
  auto* offer = engine::TheWorld().FindObjectOfType<ExtraCashSupport>(true);
  ASSERT_NE(offer, nullptr);
  engine::Object* popup = offer->gameObject();
  GM::ReklamKuponu = 1;  // the advert is granted at once
  // Set by hand, together with the activation below, so the test need not wait for the offer's own
  // timer. Taking the offer has to clear it again.
  ExtraCashSupport::readytoshow = true;
  popup->SetActive(true);
  game.Advance(0.1);
  const std::string panel = "ExtraCash/Panel/";
  auto text = [](const std::string& id) {
    return engine::Find("PopupCanvas/" + id)->GetComponent<engine::Label>()->text;
  };
  EXPECT_EQ(text(panel + "Title"), Lang::Get().gelistirmeyedevamet());
  EXPECT_EQ(text(panel + "Para"),
            "+<sprite=0>" + ShortScaleString::parseDouble(offer->parasi, 1, 1000000, false));
  EXPECT_EQ(text(panel + "WatchButton/Text"), "<sprite=7>" + Lang::Get().eldeet());
  // A lower bound only: 495000 is the offer without spending or income, and the shop's own figures
  // can raise it.
  EXPECT_GE(offer->parasi, 495000 * GM::Kart_ReklamKazanciArtisi * GM::AdKazancDegisken);
  // The amount is kept in a local, because the pop-up is opened a second time below and the last
  // check still needs the sum that was paid.
  const double money = GM::Para, amount = offer->parasi;
  ASSERT_TRUE(game.Tap(panel + "WatchButton"));
  game.Advance(0.1);
  EXPECT_DOUBLE_EQ(GM::Para, money + amount);
  EXPECT_EQ(*engine::ParseDouble(game.save().Load<std::string>("Para")), GM::Para);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(ExtraCashSupport::readytoshow);
  // A paid offer starts its timer at 0 and a dismissed one at 1, so the dismissed offer has one
  // tick less to wait.
  EXPECT_EQ(GM::extracashtimer, 0);
  EXPECT_EQ(ExtraCashSupport::paid, 1);

  popup->SetActive(true);
  game.Advance(0.1);
  ASSERT_TRUE(game.Tap(panel + "CloseButton"));
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(GM::extracashtimer, 1) << "armed again two ticks later, not three";
  // Dismissing the offer leaves the money as the first payment left it.
  EXPECT_DOUBLE_EQ(GM::Para, money + amount);
}

}  // namespace
