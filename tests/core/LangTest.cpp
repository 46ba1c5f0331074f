/*
 * Checks how the language code in GameManager selects a table of texts, and how weapon names and
 * task titles are read from that table. The table is looked up again at each call, so assigning
 * the static is enough to switch the language. Task titles are put together from further statics
 * that the builder functions fill in. All these statics outlive a test, so each test sets the
 * language before it reads a text.
 */
#include "core/Lang.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/AcilabilirBoxText.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "localization/LangCH.h"
#include "localization/LangEN.h"
#include "localization/LangES.h"
#include "localization/LangFLE.h"
#include "localization/LangFR.h"
#include "localization/LangGR.h"
#include "localization/LangIN.h"
#include "localization/LangPR.h"
#include "localization/LangRU.h"
#include "localization/LangTR.h"
#include "localization/LangUR.h"
#include "localization/LangiT.h"

namespace {

TEST(LangTest, GetFollowsTheLanguageCodeAtEveryCall) {
  // The position in this list is the language code, and saves store that number. Inserting a table
  // anywhere but at the end would give existing players another language.
  const std::vector<const std::type_info*> byCode = {
      &typeid(LangEN), &typeid(LangTR), &typeid(LangES), &typeid(LangRU),
      &typeid(LangPR), &typeid(LangGR), &typeid(LangIN), &typeid(LangUR),
      &typeid(LangCH), &typeid(LangFR), &typeid(LangiT), &typeid(LangFLE)};
  for (int code = 0; code < 12; ++code) {
    GameManager::Language = code;
    // Get returns a reference to a base class, and typeid looks through it to the table actually
    // in use.
    EXPECT_EQ(typeid(Lang::Get()), *byCode[static_cast<std::size_t>(code)]) << code;
  }
}

// Only a damaged save holds such a code; it reads as English whatever was shown before.
TEST(LangTest, CodeOutsideTheTablesReadsAsEnglish) {
  // The first code past the last table, the one just below zero, and one far outside.
  for (int code : {12, -1, 99}) {
    // A valid language is shown first, so a lookup that merely kept the last table would answer
    // MENÜ and fail.
    GameManager::Language = 5;
    EXPECT_EQ(Lang::Get().Menutitle(), "MENÜ");
    GameManager::Language = code;
    EXPECT_EQ(typeid(Lang::Get()), typeid(LangEN)) << code;
    EXPECT_EQ(Lang::Get().Menutitle(), "MENU") << code;
  }
}

TEST(LangTest, GetTextNamesTheWeaponOfEachStationIcon) {
  struct Icon {
    const char* key;
    const char* name;
  };
  // The digit before the underscore and the index after it both count: silahlaricons_0 is the
  // sniper rifle, but silahlaricons2_0 is the rocket.
  const std::vector<Icon> icons = {
      {"silahlaricons_0", "Sniper Rifle"},    {"silahlaricons_1", "Revolver"},
      {"silahlaricons_2", "Shotgun"},         {"silahlaricons_3", "Gun"},
      {"silahlaricons_4", "Assault Rifle"},   {"silahlaricons_5", "Commando Rifle"},
      {"silahlaricons_6", "Burst Rifle"},     {"silahlaricons_7", "Tank"},
      {"silahlaricons_8", "Helicopter"},      {"silahlaricons2_0", "Rocket"},
      {"silahlaricons2_1", "Crossbow"},       {"silahlaricons2_2", "Knife"},
      {"silahlaricons2_3", "Machine Gun"},    {"silahlaricons3_0", "Launcher"},
      {"silahlaricons3_1", "Mini Gun"},       {"silahlaricons3_2", "Drone"},
      {"silahlaricons3_3", "Thompson"},       {"silahlaricons4_0", "Flamethrower"},
      {"silahlaricons4_1", "Webgun"},         {"silahlaricons4_2", "Plane"},
      {"silahlaricons4_3", "Submachine gun"},
  };
  GameManager::Language = 0;
  for (const auto& icon : icons) {
    EXPECT_EQ(Lang::GetText(icon.key), icon.name) << icon.key;
  }
}

TEST(LangTest, GetTextGivesRifleForAnyOtherKeyInEveryLanguage) {
  // The key must match exactly. Another letter case, a trailing blank or an index one past the
  // end, such as 9 in the first group or 4 in the fourth, all lead to the fallback.
  const std::vector<std::string> others = {"",
                                           "Silahlaricons_0",
                                           "SILAHLARICONS_0",
                                           "silahlaricons_9",
                                           "silahlaricons5_0",
                                           "silahlaricons_0 ",
                                           "silahlaricons4_4",
                                           "sniperrifle"};
  for (int code : {0, 3, 8}) {
    GameManager::Language = code;
    for (const auto& key : others) {
      // The fallback is the same English word under each of the three codes, unlike the names of
      // known keys, which are translated.
      EXPECT_EQ(Lang::GetText(key), "Rifle") << code << " \"" << key << "\"";
    }
  }
}

TEST(LangTest, GetTextIsInTheCurrentLanguage) {
  GameManager::Language = 5;
  EXPECT_EQ(Lang::GetText("silahlaricons_0"), "Scharfschützengewehr");
  GameManager::Language = 8;
  EXPECT_EQ(Lang::GetText("silahlaricons3_2"), "無人機");
}

TEST(LangTest, TitleIsBuiltFromTheStaticsAtEachRead) {
  GameManager::Language = 0;
  // The builder stores its argument in a static and then reads the title, so the stored number
  // remains after the call.
  const std::string first = Lang::Ozel_GorevTitleGirSatis(3);
  const std::string second = Lang::Ozel_GorevTitleGirSatis(7);
  EXPECT_EQ(first, "Sell 3 products");
  EXPECT_EQ(second, "Sell 7 products");

  // A later read without a builder shows what the statics hold now.
  EXPECT_EQ(Lang::Get().GorevSatisTitle(), "Sell 7 products");
  // Sales and chest titles share this number, so one assignment changes both.
  Lang::Ozel_GorevUpgradeDeger = 12;
  EXPECT_EQ(Lang::Get().GorevSatisTitle(), "Sell 12 products");
  EXPECT_EQ(Lang::Get().GorevKutuTitle(), "Open 12 chests");

  EXPECT_EQ(Lang::Ozel_GorevTitleGirUpgrade(4, "Knife"), "Upgrade Knife to level 4");
  // Only the name is replaced; the level 4 stored by the builder call above stays in place.
  Lang::Ozel_Gorevisim = "Tank";
  EXPECT_EQ(Lang::Get().GorevUpgradeTitle(), "Upgrade Tank to level 4");

  // The level comes first in the call and the cashier's number second, the reverse of their order
  // in the finished title.
  EXPECT_EQ(Lang::Ozel_GorevTitleGirKasiyer(10, 2), "Upgrade Cashier (2) to level 10");
  Lang::Ozel_GorevNum = 3;
  EXPECT_EQ(Lang::Get().GorevKasiyerTitle(), "Upgrade Cashier (3) to level 10");

  // The language is read at each read too.
  GameManager::Language = 11;
  EXPECT_EQ(Lang::Get().GorevKasiyerTitle(), "Upgrade Kassier (3) naar niveau 10");
}

TEST(LangTest, BoxLabelShowsTheWordForNewWhenItStarts) {
  engine::World world;
  GameManager::Language = 0;
  engine::Object* box = world.CreateObject("Box");
  auto* label = box->AddComponent<engine::Label>();
  auto* text = box->AddComponent<AcilabilirBoxText>();
  // The label is linked after the component is added but before the first tick, since the start
  // writes into it.
  text->_text = label;
  EXPECT_EQ(label->text, "");
  // A component starts with the first tick, which is why the label is still empty just before it.
  world.Tick(1.0 / 60, 1);
  EXPECT_EQ(label->text, "New");
}

}  // namespace
