// Every page a player opens, in every language, set in the window with the real fonts: no
// label's text reaches outside its box.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "collection/Chest.h"
#include "collection/ChestKart.h"
#include "collection/KartChestTile.h"
#include "collection/itemUi.h"
#include "collection/itemler.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/CalisanManager.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/OfisAlani.h"
#include "core/OpenPageButton.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "engine/backend/sdl2/DesktopWindow.h"
#include "engine/ui/Label.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/EventChestKart.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/BankaUi.h"
#include "monetization/BonusesExtraPage.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/KristalReklami.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/PiggyBank.h"
#include "monetization/Reklamlar.h"
#include "monetization/ShopUi.h"
#include "monetization/VipPackOffer.h"
#include "monetization/X2Kazanc.h"
#include "operations/FishingScene.h"
#include "operations/OperationPvp.h"
#include "operations/OperationPvpDusmanTekli.h"
#include "operations/PoligonOdulBolgesi.h"
#include "progression/GorevlerUi.h"
#include "progression/GunlukHediye.h"
#include "progression/OfflineEarnings.h"
#include "progression/PermanentsUi.h"
#include "progression/PowerUpTimers.h"
#include "scenes/ZoneContent.h"
#include "services/PrivacyPoliycStart.h"
#include "services/RateUsPage.h"
#include "tests/support/PageFit.h"
#include "tests/support/TestGame.h"
#include "tests/support/VirtualDisplay.h"

namespace {

constexpr const char* kLanguages[] = {"English",    "Turkish", "Spanish",    "Russian",
                                      "Portuguese", "German",  "Indonesian", "Urdu",
                                      "Chinese",    "French",  "Italian",    "Dutch"};

engine::Object* Zone() {
  return engine::TheWorld().Find("Bolumler")->GetChild(0);
}

// The longest name of a product line of any age, in the current language.
std::string LongestLineName(const ZoneContent& zones) {
  auto length = [](const std::string& text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  std::string longest;
  for (const ZoneInfo& zone : zones.zones) {
    for (const StationInfo& station : zone.stations) {
      std::string name = Lang::GetText(station.icon);
      if (length(name) > length(longest)) longest = std::move(name);
    }
  }
  return longest;
}

// Shows every hidden part of a page, so that panels that open later inside it (a confirmation,
// a second view) are measured with the texts the page gave them.
void ShowEverything(engine::Object* o) {
  if (!o) return;
  o->SetActive(true);
  for (int i = 0; i < o->childCount(); ++i)
    ShowEverything(o->GetChild(i));
}

// The golden card chest opened all at once, its grid and its single card showing the longest
// card names.
void OpenCardChestWithLongestNames() {
  ChestKart* page = engine::TheWorld().FindObjectOfType<ChestKart>(true);
  page->OpenChest_icon(3);
  page->TopluAcilimTiklandi();
  std::vector<const kart*> cards;
  for (const auto& c : kartlar::Tumkartlar)
    cards.push_back(c.get());
  std::sort(cards.begin(), cards.end(), [](const kart* a, const kart* b) {
    return a->KarakteName.size() > b->KarakteName.size();
  });
  for (std::size_t i = 0; i < page->_topluKartlar.size(); ++i)
    page->_topluKartlar[i]->Goster(*cards[i], 2);
  page->_kartisim->text = cards[0]->KarakteName;
  page->_kartne->text = "<sprite=2> +1";
}

// The event chest opened all at once, its slots and its single card showing the longest card
// names.
void OpenEventChestWithLongestNames() {
  EventChestKart* page = engine::TheWorld().FindObjectOfType<EventChestKart>(true);
  GameManager::EventChest = 1;
  page->OpenChest_icon();
  page->TopluAcilimTiklandi();
  std::vector<const kart*> cards;
  for (const auto& c : kartlar::Tumkartlar)
    cards.push_back(c.get());
  std::sort(cards.begin(), cards.end(), [](const kart* a, const kart* b) {
    return a->KarakteName.size() > b->KarakteName.size();
  });
  for (std::size_t i = 0; i < page->_topluKartlar.size(); ++i)
    page->_topluKartlar[i]->Goster(*cards[i], EventChestKart::Exclusive);
  page->_kartisim->text = cards[0]->KarakteName;
  page->_kartne->text = "<sprite=2> +1";
  page->_Adet->text = "x9999";
}

// The PvP page with the longest name a record may hold in an opponent row, a revenge row and
// the detail view, the notices' longer texts and the name page and wheel as they open.
void OpenPvpWithLongestTexts() {
  OperationPvp* page = engine::TheWorld().FindObjectOfType<OperationPvp>(true);
  page->gameObject()->SetActive(true);
  pvp::Dusmanlar record;
  record.namer = std::string(pvp::kMaxNameCharacters, 'W');
  record.uniqueId = "longestName1";
  record.level = 9999;
  record.reputation = 99999;
  record.totalDamage = record.totalHp = 9.99e14f;
  record.kazandinKaybettin = -1;
  page->_opponentRows[0]->DataGir(0, record);
  page->_attackerRows[0]->DataGir(0, record);
  page->SelectaEnemy(*page->_attackerRows[0]);
  const Lang& lang = Lang::Get();
  page->_aracta4komutanolmali->text = lang.commandermustbe4();
  page->_pvpisunderText->text = lang.checkyourconnect().size() > lang.pvpisunder().size()
                                    ? lang.checkyourconnect()
                                    : lang.pvpisunder();
}

// The operation area's PvP battle view with the longest names a record may hold, the largest
// reputations and the longer result, change and revenge texts.
void FillPvpBattleWithLongestTexts() {
  FishingScene* battle = engine::TheWorld().FindObjectOfType<FishingScene>(true);
  const Lang& lang = Lang::Get();
  const std::string name(pvp::kMaxNameCharacters, 'W');
  for (auto* label : {&battle->_playernameust, &battle->_enemynameust, &battle->_playernamealt,
                      &battle->_enemynamealt, &battle->_girisplayername, &battle->_girisenemyname,
                      &battle->_finalplayername, &battle->_finalenemyname})
    (*label)->text = name;
  for (auto* label : {&battle->_playerreputationust, &battle->_enemyreputationust,
                      &battle->_finalplayerreputation, &battle->_finalenemyreputation})
    (*label)->text = "999999";
  battle->_finaleklenencikanreputation->text = "+10 " + lang.reputation();
  battle->_finalKazandinKaybettin->text =
      lang.youwon().size() > lang.youlose().size() ? lang.youwon() : lang.youlose();
  battle->_finalrevangetext->text = lang.revange() + "!";
}

// A golden equipment chest with a piece of every quality on its reveal tiles.
void OpenEquipmentChestWithEveryQuality() {
  Chest* page = engine::TheWorld().FindObjectOfType<Chest>(true);
  page->OpenChest_icon(1);
  page->ChestClicked();
  for (int q = 0; q < 4; ++q)
    page->_revealTiles[static_cast<std::size_t>(q)]->ChesttenGoster(itemler::Pool(q).front().get(),
                                                                    q % 2 == 0);
}

// The shooting range with the longest amounts its bag labels show.
void OpenRangeWithAFullBag() {
  PoligonOdulBolgesi* range = engine::TheWorld().FindObjectOfType<PoligonOdulBolgesi>(true);
  range->gameObject()->SetActive(true);
  for (auto* labels : {&range->cantadakiler, &range->cantadakiler2}) {
    (*labels)[0]->text = ShortScaleString::parseDouble(888.8e15, 1, 1000000, false);
    for (std::size_t i = 1; i < labels->size(); ++i)
      (*labels)[i]->text = "x8888";
  }
}

class PageTextsFitTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(display.running()) << display.error(); }

  // Draws the frame and notes every label that overflows, once, with the page it was found on;
  // returns how many labels were drawn, all or those of the element `root`.
  int Measure(const std::string& page, const std::string& root = "") {
    window.renderer().set_recordText(true);
    EXPECT_FALSE(window.Capture(game->runtime()).rgba.empty());
    int drawn = 0;
    for (const engine::DrawnLabel& l : window.renderer().drawnLabels()) {
      if (root.empty() || l.id.rfind(root + "/", 0) == 0) ++drawn;
    }
    for (const engine::DrawnLabel& l : OverflowingLabels(window.renderer().drawnLabels())) {
      if (seen.insert(l.id + "\n" + l.text).second) {
        overflows.push_back(page + " | " + kLanguages[GetParam()] + " | " + Describe(l));
      }
    }
    return drawn;
  }

  VirtualDisplay display;
  engine::DesktopWindow window;
  std::unique_ptr<TestGame> game;
  std::set<std::string> seen;
  std::vector<std::string> overflows;
};

// The page object a page's component sits on, shown or not.
template <class C>
engine::Object* PageOf() {
  C* c = engine::TheWorld().FindObjectOfType<C>(true);
  return c ? c->gameObject() : nullptr;
}

TEST_P(PageTextsFitTest, EveryLabelOfEveryPageHoldsItsText) {
  const int language = GetParam();
  TestGame::Setup setup;
  // A player a few minutes in, with the first station built and money to spend.
  setup.prepareSave = [&](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("Language", language);
    s.Set("Para", "1000000000");
    s.Set("EklentiKuruldu0", true);
    s.Set("EklentiUpgradeSayisi0", 12);
    s.Set("KartChest3", 1);
    s.Set("ChestGolden", 1);
  };
  game = std::make_unique<TestGame>(setup);
  std::string error;
  engine::DesktopWindow::Settings settings;
  settings.software = true;
  ASSERT_TRUE(window.Open(settings, &error)) << error;

  game->Launch();
  game->Advance(0.5);  // the loading page has written its texts
  EXPECT_GT(Measure("loading"), 0);
  game->LaunchToShop();
  ASSERT_EQ(GameManager::Language, language);
  game->Advance(1);
  Measure("shop");

  PageReferences* pages = engine::TheWorld().FindObjectOfType<PageReferences>();
  ASSERT_NE(pages, nullptr);
  struct Visit {
    const char* page;
    std::function<void()> open;
    std::function<engine::Object*()> root;
  };
  const std::vector<Visit> visits = {
      {"menu", [&] { pages->PageAc_Menu(); }, [&] { return pages->Menu.get(); }},
      {"station", [&] { EXPECT_TRUE(game->TapWorld(*Zone()->Find("Eklentiler")->GetChild(0))); },
       [&] { return pages->EklentiUpgPage.get(); }},
      // The station page's crystal bank with a large bank, its purchase view open.
      {"station bank",
       [&] {
         GameManager::BankadaBirikenCrystal = 99999;
         EXPECT_TRUE(game->TapWorld(*Zone()->Find("Eklentiler")->GetChild(0)));
         game->Advance(0.5);
         engine::TheWorld().FindObjectOfType<BankaUi>(true)->Open();
       },
       [&] { return pages->EklentiUpgPage.get(); }},
      // The same page captioned with the longest name of any age's lines.
      {"station with the longest name",
       [&] {
         engine::Object* station = Zone()->Find("Eklentiler")->GetChild(0);
         station->GetComponent<Eklenti>()->_langname = LongestLineName(game->content().zones);
         EXPECT_TRUE(game->TapWorld(*station));
       },
       [&] { return pages->EklentiUpgPage.get(); }},
      {"staff", [&] { EXPECT_TRUE(game->TapWorld(*CalisanManager::Kasalar)); },
       [] { return engine::TheWorld().Find("CalisanlarKasiyerler"); }},
      {"parking", [&] { Zone()->Find("OtoparkAlani")->GetComponent<OpenPageButton>()->Openit(); },
       [] { return engine::TheWorld().Find("ParkveOtopark"); }},
      {"events", [&] { pages->PageAc_Events(); }, [&] { return pages->EventsPage.get(); }},
      {"resources short", [&] { pages->KaynakAc(); }, [&] { return pages->KaynakYok.get(); }},
      {"update info", [] {}, [&] { return pages->Guncellemeinfo.get(); }},
      {"age", [] { GameManager::YapilanToplamSatis = 123456; }, [&] { return pages->Gecis.get(); }},
      {"offline earnings",
       [&] {
         // Back after three hours of a large income.
         GameManager::toplamsaniyelikkazanc = 1e15;
         game->runtime().SetPaused(true);
         game->clock().AdvanceSeconds(3 * 3600);
         game->runtime().SetPaused(false);
         game->Advance(1.2);
         EXPECT_TRUE(engine::TheWorld().FindObjectOfType<OfflineEarnings>()->offered());
       },
       [] { return PageOf<OfflineEarnings>(); }},
      {"permanent upgrades",
       [] { engine::TheWorld().FindObjectOfType<PermanentsUi>(true)->Openit(); },
       [] { return PageOf<PermanentsUi>(); }},
      {"bonus tokens",
       [] { engine::TheWorld().FindObjectOfType<BonusesExtraPage>(true)->Openit(); },
       [] { return PageOf<BonusesExtraPage>(); }},
      {"advert boost",
       [] {
         engine::TheWorld().FindObjectOfType<PowerUpTimers>()->x2Reklamiizlendi();
         engine::TheWorld().FindObjectOfType<X2Kazanc>(true)->OpenPage();
       },
       [] { return PageOf<X2Kazanc>(); }},
      {"commanders", [&] { pages->PageAc_Karts(); }, [&] { return pages->Karts.get(); }},
      {"equipment", [] {}, [&] { return pages->Kiyafet.get(); }},
      {"advert offers", [] {}, [] { return PageOf<Reklamlar>(); }},
      {"crystal walker", [] {}, [] { return PageOf<KristalReklami>(); }},
      {"rating", [] {}, [] { return PageOf<RateUsPage>(); }},
      {"privacy notice", [] {}, [] { return PageOf<PrivacyPoliycStart>(); }},
      // The operation base with its pre-battle page, lost notice, seat page, battle display, dig
      // slots, loot page, shovel page, chest choice and area, reward track and pass page.
      {"operations", [&] { pages->PageAc_Operations(); }, [&] { return pages->Operations.get(); }},
      {"pvp battle",
       [&] {
         pages->PageAc_Operations();
         FillPvpBattleWithLongestTexts();
       },
       [&] { return pages->Operations.get(); }},
      {"orders", [&] { pages->PageAc_Orders(); }, [&] { return pages->Orders.get(); }},
      {"office", [] { engine::TheWorld().FindObjectOfType<OfisAlani>()->OnMouseUpAsButton(); },
       [&] { return pages->OfisAlan.get(); }},
      {"card chest", [] { OpenCardChestWithLongestNames(); }, [] { return PageOf<ChestKart>(); }},
      {"equipment chest", [] { OpenEquipmentChestWithEveryQuality(); },
       [&] { return pages->ChestArea.get(); }},
      {"shooting range", [] { OpenRangeWithAFullBag(); },
       [] { return PageOf<PoligonOdulBolgesi>(); }},
      // The shop's long list, at its top, its chest bundles and its bonuses.
      {"shop page",
       [] { engine::TheWorld().FindObjectOfType<ShopUi>(true)->OpeninappbonusesNORULESNOADS(); },
       [] { return PageOf<ShopUi>(); }},
      {"shop page chests",
       [] { engine::TheWorld().FindObjectOfType<ShopUi>(true)->OpenChestPackSayfadan(nullptr); },
       [] { return PageOf<ShopUi>(); }},
      {"shop page bonuses",
       [] { engine::TheWorld().FindObjectOfType<ShopUi>(true)->OpeninappbonusesNORULES(); },
       [] { return PageOf<ShopUi>(); }},
      {"promotion", [&] { pages->PageAc_Promo(); }, [&] { return pages->PromotionArea.get(); }},
      {"promotion notice", [] {},
       [] { return engine::Find("PopupCanvas")->Find("PromotionInfo"); }},
      {"starter offer", [] {}, [] { return PageOf<OneTimeOffer>(); }},
      {"VIP offer", [] {}, [] { return PageOf<VipPackOffer>(); }},
      {"crystal bank",
       [] { engine::TheWorld().FindObjectOfType<PiggyBank>(true)->OpenPiggyBank(); },
       [] { return PageOf<PiggyBank>(); }},
      {"extra cash", [] {}, [] { return PageOf<ExtraCashSupport>(); }},
      {"missions", [] { engine::TheWorld().FindObjectOfType<GorevlerUi>(true)->GorevAc(); },
       [] { return PageOf<GorevlerUi>(); }},
      {"daily and online gifts",
       [] { engine::TheWorld().FindObjectOfType<GunlukHediye>(true)->OpenDaily(); },
       [] { return PageOf<GunlukHediye>(); }},
      // The conquest page with its pack sold out (the hours left on the buy button).
      {"conquest event",
       [&] {
         game->save().Set("ConquestAlimHakki", 0);
         game->save().Set("ConquestPaketTime", engine::UtcNow().ToIso8601());
         engine::TheWorld().FindObjectOfType<ConquestEvent>(true)->OpenitEventten(nullptr);
       },
       [] { return PageOf<ConquestEvent>(); }},
      {"radar event",
       [] {
         engine::TheWorld().FindObjectOfType<ChallangeEventManager>(true)->OpenitEventten(nullptr);
       },
       [] { return PageOf<ChallangeEventManager>(); }},
      {"ladder event",
       [] {
         engine::TheWorld().FindObjectOfType<MerdivenEventManager>(true)->OpenitEventten(nullptr);
       },
       [] { return PageOf<MerdivenEventManager>(); }},
      {"police event",
       [] {
         engine::TheWorld().FindObjectOfType<PoliceEventManager>(true)->OpenitEventten(nullptr);
       },
       [] { return PageOf<PoliceEventManager>(); }},
      {"chest event", [] { OpenEventChestWithLongestNames(); },
       [] { return PageOf<EventChestKart>(); }},
      // The PvP page with a row of every kind and its detail view, the name page, both notices
      // and the win wheel.
      {"pvp", [] { OpenPvpWithLongestTexts(); },
       [] {
         return engine::TheWorld().FindObjectOfType<OperationPvp>(true)->gameObject()->parent();
       }},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.page);
    v.open();
    game->Advance(0.5);
    engine::Object* root = v.root();
    ASSERT_NE(root, nullptr);
    ShowEverything(root);
    game->Advance(TestGame::kFrame);
    EXPECT_GT(Measure(v.page, root->name()), 0) << "no label of the page was drawn";
    root->SetActive(false);
    pages->A_PageKapat();
    game->Advance(0.2);
  }
  // The head-up display with all its banners and hints at once, every booster running.
  PowerUpTimers* boosters = engine::TheWorld().FindObjectOfType<PowerUpTimers>();
  boosters->x2SpeedReklamizlendi();
  boosters->x2TokenKullanildi();
  boosters->x5TokenKullanildi();
  boosters->Speed30TokenKullanildi();
  game->Advance(0.1);
  for (const char* canvas :
       {"TopCanvas", "BottomCanvas", "TopMiniCanvas", "EventButtonsCanvas", "BoostersCanvas"})
    ShowEverything(engine::TheWorld().Find(canvas));
  game->Advance(TestGame::kFrame);
  Measure("head-up display");
  // The tutorial's speech box with each of its texts, and the advert lesson's tip.
  engine::Object* tutorial = engine::TheWorld().Find("GuideCanvas");
  ASSERT_NE(tutorial, nullptr);
  engine::Object* speech = tutorial->Find("Speech");
  speech->SetActive(true);
  auto* words = speech->Find("Text")->GetComponent<engine::Label>();
  for (LangText text :
       {LangText::guidetext0, LangText::guidetext1, LangText::guidetext2, LangText::guidetext3,
        LangText::guidetext4, LangText::guidetext5, LangText::guidetext6, LangText::guidetext7,
        LangText::guidetext8, LangText::guidetext9, LangText::guidetext11}) {
    words->text = Lang::Get().Text(text);
    game->Advance(TestGame::kFrame);
    EXPECT_GT(Measure("tutorial", "Speech"), 0);
  }
  speech->SetActive(false);
  engine::Object* tip = tutorial->Find("AdvertTip");
  tip->SetActive(true);
  tip->Find("Text")->GetComponent<engine::Label>()->text = Lang::Get().reklamguide();
  game->Advance(TestGame::kFrame);
  EXPECT_GT(Measure("tutorial", "AdvertTip"), 0);
  tip->SetActive(false);
  // The transition to the next age, with its texts written (before it reads the save file).
  game->runtime().scenes().LoadScene("Gecis");
  game->Advance(0.2);
  EXPECT_GT(Measure("age move"), 0);

  std::string report;
  for (const std::string& o : overflows)
    report += "\n  " + o;
  EXPECT_THAT(overflows, ::testing::IsEmpty()) << overflows.size() << " labels overflow:" << report;
}

INSTANTIATE_TEST_SUITE_P(Languages, PageTextsFitTest, ::testing::Range(0, 12),
                         [](const auto& info) { return std::string(kLanguages[info.param]); });

}  // namespace
