/*
 * Works the settings menu as a player would: opens it from the top buttons, taps its switches,
 * links and privacy panel, and compares the effects with the statics, the save and the recording
 * services for sound, vibration, notifications and links. OpenMenu() is the common entry, and
 * ClicksSince() counts click sounds from a position noted before a tap. The switches are stored
 * inverted, so true means off, in the statics and in the save alike. Those statics survive a game,
 * which is why the switch table resets them before each case. One table of link buttons serves the
 * tests with and without addresses.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "engine/ui/Ui.h"
#include "scenes/GameStatics.h"
#include "services/MenuGeneralSettings.h"
#include "services/RateEnabler.h"
#include "tests/support/PageFit.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using M = MenuGeneralSettings;

constexpr const char* kClick = "Music/click2";

// An empty handle counts as not shown, and so does an active object under an inactive parent.
bool Shown(const engine::Handle<engine::Object>& o) {
  return o && o->activeInHierarchy();
}

// A switch's on mark, its first child.
bool MarkShown(const engine::Handle<engine::Object>& button) {
  // Reads the mark's own active flag, not the hierarchy's, so the answer doesn't depend on whether
  // the menu is open.
  return button && button->GetChild(0)->activeSelf();
}

// Opens the settings menu from the head-up display, as the player does.
M& OpenMenu(TestGame& game) {
  // EXPECT and not ASSERT, because ASSERT macros return without a value and can't be used in a
  // function that returns a reference. A menu that can't be found throws below and ends the test.
  EXPECT_TRUE(game.Tap("TopButtons/MenuButton"));
  game.Advance(0.15);  // the page canvas is drawn from its next check on
  M* menu = engine::TheWorld().FindObjectOfType<M>();
  if (!menu) throw std::runtime_error("the open menu carries no MenuGeneralSettings");
  return *menu;
}

// The clicks the effect source started since event `from`.
int ClicksSince(TestGame& game, std::size_t from) {
  // Both clip and source must match, so coins, music and the same clip from another source are
  // left out. With 12 events noted before a tap, the scan starts at index 12, the first one the
  // tap can have added.
  int clicks = 0;
  const auto& events = game.audio().events;
  for (std::size_t i = from; i < events.size(); ++i) {
    const auto& e = events[i];
    if (e.kind == engine::RecordingAudioBackend::Event::Kind::Start && e.clip == kClick &&
        e.source == "SoundManager/efxSource") {
      ++clicks;
    }
  }
  return clicks;
}

// Each switch: its button, static and key, and what switching it off and on again does besides.
TEST(SettingsMenuTest, EachSwitchFlipsItsStaticAndKeyAndStopsAndStartsWhatItSwitches) {
  struct Case {
    const char* button;
    bool* off;
    const char* key;
    // A pointer to member, because the table is built before any menu exists; it is applied to
    // each case's own menu as menu.*c.mark.
    engine::Handle<engine::Object> M::*mark;
    // Checked after the tap that switched it off (true) and the one that switched it on again.
    std::function<void(TestGame&, SoundManager&, bool off, std::size_t events, std::size_t pulses)>
        expect;
  };
  const Case cases[] = {
      {"Menu/Switches/Vibration", &M::TitresimOnOf, "TitresimOnOf", &M::_titresimObj,
       [](TestGame& g, SoundManager&, bool off, std::size_t events, std::size_t pulses) {
         EXPECT_EQ(ClicksSince(g, events), 1);
         // The click's feedback follows the new value: the tap that switches vibration off gives
         // no pulse, the one that switches it on gives one. The flag therefore has to change
         // before the click is played.
         EXPECT_EQ(g.haptics().pulses.size() - pulses, off ? 0u : 1u) << "the click's pulse";
       }},
      {"Menu/Switches/Effects", &M::EfektOnOf, "EfektOnOf", &M::_seslerObj,
       [](TestGame& g, SoundManager& sm, bool off, std::size_t events, std::size_t) {
         EXPECT_EQ(sm.efxSource->isPlaying(), !off);
         EXPECT_EQ(sm.CashSource->isPlaying(), !off);
         // The same order holds for sound. More than zero is enough here, while the other switches
         // expect exactly one click for each tap.
         EXPECT_EQ(ClicksSince(g, events) > 0, !off) << "switched off, its own click is silent";
         if (!off) {
           EXPECT_EQ(sm.CashSource->clip, SoundManager::_coin) << "the cash source plays again";
         }
       }},
      {"Menu/Switches/Music", &M::MuzikOnOf, "MuzikOnOf", &M::_muzikObj,
       [](TestGame& g, SoundManager& sm, bool off, std::size_t events, std::size_t) {
         EXPECT_EQ(sm.musicSource->isPlaying(), !off);
         EXPECT_EQ(ClicksSince(g, events), 1);
       }},
      {"Menu/Switches/Notifications", &M::BildirimOnOf, "BildirimOnOf", &M::_bildirimlerObj,
       [](TestGame& g, SoundManager&, bool off, std::size_t events, std::size_t) {
         const auto& calls = g.notifications().calls;
         if (off) {
           // Guards the index below: with fewer than two calls, size() - 2 would wrap round to a
           // huge unsigned number. The failed ASSERT leaves this lambda only, and the case carries
           // on.
           ASSERT_GE(calls.size(), 2u);
           EXPECT_EQ(calls[calls.size() - 2], "cancel displayed");
           EXPECT_EQ(calls.back(), "cancel scheduled");
           EXPECT_TRUE(g.notifications().scheduled.empty());
         } else {
           EXPECT_EQ(calls.back(), "cancel scheduled") << "switched on, nothing is scheduled";
           EXPECT_TRUE(g.notifications().scheduled.empty());
         }
         EXPECT_EQ(ClicksSince(g, events), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ResetGameStatics();
    TestGame game;
    game.LaunchToShop();
    M& menu = OpenMenu(game);
    SoundManager& sm = *SoundManager::instance;
    // Without a sound running, the effects case would find both sources silent before its tap and
    // could not tell that the switch stopped them.
    sm.PlaySingle(SoundManager::_coin);  // the effect and cash sources are playing
    ASSERT_TRUE(sm.musicSource->isPlaying());
    ASSERT_TRUE(MarkShown(menu.*c.mark));
    // Off comes first because a fresh game has everything on. The counts are taken again for each
    // tap, so the second round doesn't include the first one's clicks and pulses.
    for (bool off : {true, false}) {
      const std::size_t events = game.audio().events.size();
      const std::size_t pulses = game.haptics().pulses.size();
      ASSERT_TRUE(game.Tap(c.button));
      EXPECT_EQ(*c.off, off);
      EXPECT_EQ(game.save().Load<bool>(c.key), off);
      EXPECT_EQ(MarkShown(menu.*c.mark), !off);
      c.expect(game, sm, off, events, pulses);
    }
  }
}

TEST(SettingsMenuTest, TheMarksFollowTheSavedSwitchesAndEffectsOffSilenceEveryClick) {
  TestGame::Setup setup;
  // Effects and notifications are saved as off and the other two keys are left out, so the marks
  // must come out mixed: a menu that ignored the save would show all four.
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("EfektOnOf", true);
    s.Set("BildirimOnOf", true);
  };
  TestGame game(setup);
  game.LaunchToShop();
  M& menu = OpenMenu(game);
  EXPECT_TRUE(MarkShown(menu._titresimObj));
  EXPECT_FALSE(MarkShown(menu._seslerObj));
  EXPECT_TRUE(MarkShown(menu._muzikObj));
  EXPECT_FALSE(MarkShown(menu._bildirimlerObj));
  const std::size_t events = game.audio().events.size();
  const std::size_t pulses = game.haptics().pulses.size();
  // Music is tapped because it is neither of the switches under test: its click must be silent
  // with effects off, yet vibration, still on, must pulse once.
  ASSERT_TRUE(game.Tap("Menu/Switches/Music"));
  EXPECT_EQ(ClicksSince(game, events), 0);
  EXPECT_EQ(game.haptics().pulses.size(), pulses + 1) << "the pulse follows vibration alone";
}

TEST(SettingsMenuTest, TheTextsComeFromTheLanguageTableAndClosingClearsTheModalFlag) {
  TestGame game;
  game.LaunchToShop();
  M& menu = OpenMenu(game);
  const Lang& lang = Lang::Get();
  EXPECT_EQ(menu._title->text, lang.Menutitle());
  EXPECT_EQ(menu._Ayarlartitle->text, lang.ayarlarbulut());
  EXPECT_EQ(menu._Dillertitle->text, lang.diller());
  EXPECT_EQ(menu._yardimtitle->text, lang.yardimiletisim());
  EXPECT_EQ(menu._cloudyukle->text, lang.bulutakaydet());
  EXPECT_EQ(menu._destek->text, lang.destek());
  EXPECT_EQ(menu._privacy->text, lang.privacy());
  EXPECT_EQ(menu._rateus->text, lang.rateus());
  // Makes sure the open menu did raise the flag, so that finding it cleared after closing means
  // something.
  ASSERT_TRUE(GM::PageAcildi);
  const std::size_t events = game.audio().events.size();
  ASSERT_TRUE(game.Tap("Menu/CloseButton"));
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(menu.gameObject()->activeSelf());
  EXPECT_EQ(ClicksSince(game, events), 1);
}

// Ties a menu button to the setting that holds its address; a button whose setting is absent must
// not take a tap.
struct LinkButton {
  const char* button;
  const char* setting;
  const char* address;
};
constexpr LinkButton kLinkButtons[] = {
    {"Menu/Help/RateUs", "links.market", "https://market.example/brellik"},
    {"Menu/Help/Support", "links.support", "https://brellik.example/support"},
    {"Menu/Social/Website", "links.website", "https://brellik.example"},
    {"Menu/Social/Photos", "links.photos", "https://photos.example/brellik"},
    {"Menu/Social/Videos", "links.videos", "https://videos.example/brellik"},
};

TEST(SettingsMenuTest, ALinkWithoutAnAddressIsHidden) {
  TestGame game;
  game.LaunchToShop();
  OpenMenu(game);
  for (const LinkButton& l : kLinkButtons) {
    auto r = game.TryTap(l.button);
    EXPECT_FALSE(r.delivered) << l.button << " shows with no " << l.setting;
  }
  // The failed taps above must not have opened anything on the way.
  EXPECT_TRUE(game.links().opened.empty());
  EXPECT_TRUE(game.Tap("Menu/Help/Privacy")) << "the privacy panel is the game's own";
}

TEST(SettingsMenuTest, EachLinkOpensItsAddressAndRateUsRecordsTheRating) {
  TestGame::Setup setup;
  for (const LinkButton& l : kLinkButtons)
    setup.settings.Set(l.setting, l.address);
  TestGame game(setup);
  game.LaunchToShop();
  OpenMenu(game);
  ASSERT_EQ(GM::Rated, 0);
  for (const LinkButton& l : kLinkButtons) {
    SCOPED_TRACE(l.button);
    ASSERT_TRUE(game.Tap(l.button));
    ASSERT_FALSE(game.links().opened.empty());
    EXPECT_EQ(game.links().opened.back(), l.address);
  }
  // Each tap was checked against the last link opened; the total also rules out a tap that opened
  // two. Five buttons, five links.
  EXPECT_EQ(game.links().opened.size(), std::size(kLinkButtons));
  EXPECT_EQ(GM::Rated, 1);
  EXPECT_EQ(game.save().Load<int>("Feedlendi"), 1);
}

// With the platform's stand-in, the consent pop-up is a page of its own that says there is no
// advert network to consent to, covers the game and closes on its button.
TEST(SettingsMenuTest, TheStandInConsentPopUpIsAPageThatClosesOnItsButton) {
  TestGame::Setup setup;
  setup.standInAdverts = true;
  TestGame game(setup);
  game.LaunchToShop();
  OpenMenu(game);
  ASSERT_TRUE(game.Tap("Menu/Help/Privacy"));
  const std::string personalised = "Menu/PrivacyPanel/Window/Buttons/Personalised";
  // Opens the pop-up from inside the privacy panel. The same button is tapped again later to show
  // first that it is covered and then that it is free.
  ASSERT_TRUE(game.Tap(personalised));
  game.Advance(0.1);
  engine::Object* form = engine::TheWorld().Find("StandInConsent");
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(game.TryTap(personalised).delivered) << "the pop-up covers the game";
  ASSERT_TRUE(game.Tap("Form/CloseButton"));
  game.Advance(0.1);
  EXPECT_FALSE(engine::TheWorld().Find("StandInConsent"));
  EXPECT_TRUE(game.Tap(personalised)) << "the panel is usable again";
}

TEST(SettingsMenuTest, ThePrivacyPanelShowsTheConsentPopUpOpensThePoliciesAndSavesAnAgreement) {
  TestGame::Setup setup;
  setup.settings.Set("links.privacy", "https://brellik.example/privacy");
  // Of the three advert networks just the second gets an address, so buttons 1 and 3 must refuse a
  // tap while 2 opens its policy.
  setup.settings.Set("links.advertPrivacy2", "https://ads-two.example/privacy");
  TestGame game(setup);
  game.LaunchToShop();
  // Removed after the launch so that the key can only come back through the agree button; the
  // checks before and after that tap depend on it.
  game.save().Delete("PrivacyPolicyAccepted");
  M& menu = OpenMenu(game);
  ASSERT_TRUE(game.Tap("Menu/Help/Privacy"));
  ASSERT_TRUE(Shown(menu._gdpr));
  const std::string buttons = "Menu/PrivacyPanel/Window/Buttons/";
  EXPECT_FALSE(game.TryTap(buttons + "Network1").delivered) << "no address, no button";
  EXPECT_FALSE(game.TryTap(buttons + "Network3").delivered);
  ASSERT_TRUE(game.Tap(buttons + "Personalised"));
  EXPECT_EQ(game.adverts().consentForms, 1);
  ASSERT_TRUE(game.Tap(buttons + "OurPolicy"));
  ASSERT_TRUE(game.Tap(buttons + "Network2"));
  EXPECT_EQ(game.links().opened, (std::vector<std::string>{"https://brellik.example/privacy",
                                                           "https://ads-two.example/privacy"}));
  EXPECT_FALSE(game.save().Exists("PrivacyPolicyAccepted")) << "only agreeing accepts";
  // While the panel is up the menu beneath must not take taps, or it could close under an open
  // panel.
  EXPECT_FALSE(game.TryTap("Menu/CloseButton").delivered) << "the panel covers the menu";

  ASSERT_TRUE(game.Tap("Menu/PrivacyPanel/Window/AgreeButton"));
  EXPECT_TRUE(game.save().Load<bool>("PrivacyPolicyAccepted"));
  EXPECT_FALSE(Shown(menu._gdpr));
  // The tap is proof that the menu works again, and language number 5 shows that it reached the
  // German entry.
  EXPECT_TRUE(game.Tap("Menu/Languages/German")) << "the language list is back";
  EXPECT_EQ(GM::Language, 5);
}

TEST(SettingsMenuTest, ThePrivacyPanelClosesWithoutAnAgreement) {
  TestGame game;
  game.LaunchToShop();
  // As in the agreement test, the key is removed first; here it must still be missing after the
  // panel closes.
  game.save().Delete("PrivacyPolicyAccepted");
  M& menu = OpenMenu(game);
  ASSERT_TRUE(game.Tap("Menu/Help/Privacy"));
  ASSERT_TRUE(game.Tap("Menu/PrivacyPanel/Window/CloseButton"));
  EXPECT_FALSE(Shown(menu._gdpr));
  EXPECT_FALSE(game.save().Exists("PrivacyPolicyAccepted"));
  EXPECT_TRUE(game.Tap("Menu/CloseButton"));
}

// Every button of the menu, its privacy panel, the rating page and the privacy notice is on the
// screen, big enough for a finger and clear of the others.
TEST(SettingsMenuTest, EveryButtonIsForAFinger) {
  TestGame::Setup setup;
  // Brings up the notice at launch so that its buttons can be measured. It has to be accepted
  // before the menu can be opened, since it covers the shop.
  setup.privacyAccepted = false;
  for (const LinkButton& l : kLinkButtons)
    setup.settings.Set(l.setting, l.address);
  // Buttons without an address are hidden and would escape the measurement, so every link gets
  // one.
  for (const char* link : {"links.privacy", "links.terms", "links.advertPrivacy1",
                           "links.advertPrivacy2", "links.advertPrivacy3"})
    setup.settings.Set(link, "https://brellik.example/policy");
  TestGame game(setup);
  game.LaunchToShop();
  game.Advance(0.1);
  engine::Ui::Refresh(game.runtime().world());
  ExpectButtonsForAFinger("PrivacyStart");
  ASSERT_TRUE(game.Tap("PrivacyStart/Panel/AcceptButton"));
  OpenMenu(game);
  ExpectButtonsForAFinger("Menu");
  ASSERT_TRUE(game.Tap("Menu/Help/Privacy"));
  ExpectButtonsForAFinger("Menu/PrivacyPanel");
  ASSERT_TRUE(game.Tap("Menu/PrivacyPanel/Window/CloseButton"));
  ASSERT_TRUE(game.Tap("Menu/CloseButton"));
  engine::TheWorld().FindObjectOfType<RateEnabler>(true)->OpenRater();
  // The page comes after 35 s and its close button 3.4 s later, at 38.4 s. By 39.5 s both are
  // there to be measured.
  game.Advance(39.5);
  ExpectButtonsForAFinger("RateUsPage");
}

}  // namespace
