// The twelve shipped tables: complete, markup intact, the quoted texts and mission titles of each
// language, and how many texts still wait for their translation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

namespace {

using ::testing::HasSubstr;

constexpr std::array<const char*, 12> kLanguages = {
    "English",    "Turkish", "Spanish", "Russian", "Portuguese", "German",
    "Indonesian", "Urdu",    "Chinese", "French",  "Italian",    "Dutch"};
constexpr int kEnglish = 0, kTurkish = 1, kSpanish = 2, kRussian = 3, kPortuguese = 4, kGerman = 5,
              kIndonesian = 6, kUrdu = 7, kChinese = 8, kFrench = 9, kItalian = 10, kDutch = 11;

const Lang& In(int code) {
  GameManager::Language = code;
  return Lang::Get();
}

std::vector<LangText> AllTexts() {
  std::vector<LangText> all;
  for (int i = 0; i < kLangTextCount; ++i)
    all.push_back(static_cast<LangText>(i));
  return all;
}

TEST(LangTablesTest, EveryTableFileIsComplete) {
  for (const auto& file :
       {EmbeddedLangTable_en(), EmbeddedLangTable_tr(), EmbeddedLangTable_es(),
        EmbeddedLangTable_ru(), EmbeddedLangTable_pt(), EmbeddedLangTable_de(),
        EmbeddedLangTable_id(), EmbeddedLangTable_ur(), EmbeddedLangTable_zh(),
        EmbeddedLangTable_fr(), EmbeddedLangTable_it(), EmbeddedLangTable_nl()}) {
    EXPECT_NO_THROW(LangTable::Parse(file)) << file.path;
  }
}

TEST(LangTablesTest, EveryPropertyOfEveryTableHasAText) {
  Lang::Ozel_Gorevisim = "";
  for (int code = 0; code < 12; ++code) {
    for (LangText id : AllTexts()) {
      EXPECT_FALSE(In(code).Text(id).empty()) << kLanguages[code] << " " << LangTextName(id);
    }
  }
}

// The markup of a text: its tags and inline icons, in order.
std::vector<std::string> Tags(const std::string& text) {
  static const std::regex tag("<[^>]*>");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator();
       ++it)
    out.push_back(it->str());
  return out;
}

TEST(LangTablesTest, EnglishMarkupIsKeptByteForByte) {
  const Lang& en = In(kEnglish);
  EXPECT_EQ(en._elmaskasasibottomsubtitle(),
            "You need to collect at least <sprite=1>200 Crystals to get the bank.");
  EXPECT_EQ(en.bonus_2xsubtitle(),
            "2x store earnings increase for <color=#FFFE26>5 minutes</color>.");
  EXPECT_EQ(en.bonus_5xsubtitle(),
            "5x store earnings increase for <color=#FFFE26>3 minutes</color>.");
  EXPECT_EQ(en.bonus_30persubtitle(),
            "30% acceleration for all stores for <color=#FFFE26>3 minutes</color>.");
  EXPECT_EQ(en.promoaciksubtitle(),
            "The promoted product gains <sprite=4><color=#56FFF0>x2</color> speed and "
            "<sprite=0><color=#FFED00>x2</color> profit increase. A large majority of incoming "
            "customers are attracted to the promoted product.");
  EXPECT_EQ(en.yenivedahaiyiekipman(),
            "To win, we can find better <color=#81EBFF>equipment</color>, improve our commanders "
            "with a <sprite=6><color=#FFD200>badge</color>, or buy new "
            "<color=#96FF81>furniture</color> for the office.");
  EXPECT_EQ(en._vipkalici(),
            "*All features are <size=45><color=#84FF53>permanent</color></size> and valid "
            "<size=45><color=#84FF53>forever</color></size>.");
  EXPECT_EQ(en.promoaciksubtitle().size(), 203u);
}

// The seven English texts with markup; every other language keeps their tags in order, except
// the Urdu bonus subtitles, which carry none.
TEST(LangTablesTest, EveryLanguageKeepsTheTagsOfTheEnglishTexts) {
  const std::vector<LangText> marked = {LangText::_elmaskasasibottomsubtitle,
                                        LangText::bonus_2xsubtitle,
                                        LangText::bonus_5xsubtitle,
                                        LangText::bonus_30persubtitle,
                                        LangText::promoaciksubtitle,
                                        LangText::yenivedahaiyiekipman,
                                        LangText::_vipkalici};
  const std::vector<LangText> urduPlain = {LangText::bonus_2xsubtitle, LangText::bonus_5xsubtitle,
                                           LangText::bonus_30persubtitle};
  auto contains = [](const std::vector<LangText>& v, LangText id) {
    return std::find(v.begin(), v.end(), id) != v.end();
  };
  for (int code = 0; code < 12; ++code) {
    for (LangText id : AllTexts()) {
      const auto tags = Tags(In(code).Text(id));
      const bool expectTags = contains(marked, id) && !(code == kUrdu && contains(urduPlain, id));
      if (!expectTags) {
        EXPECT_TRUE(tags.empty()) << kLanguages[code] << " " << LangTextName(id);
        continue;
      }
      EXPECT_EQ(tags, Tags(In(kEnglish).Text(id))) << kLanguages[code] << " " << LangTextName(id);
    }
  }
}

TEST(LangTablesTest, EnglishUpgradeSubtitleKeepsItsTwoZeroWidthSpaces) {
  EXPECT_EQ(In(kEnglish).upgradesubtitle(),
            "Improve your store. Sell \u200B\u200Bmore expensive products.");
  EXPECT_EQ(In(kSpanish).upgradesubtitle(), "Mejora tu tienda. Vende productos más caros.");
}

TEST(LangTablesTest, TextsSharedInEnglishStayTwoProperties) {
  const Lang& en = In(kEnglish);
  EXPECT_EQ(en.gun(), en.kisaltmagun());
  EXPECT_EQ(en.upgradetitle(), en.gelistir());
  const Lang& de = In(kGerman);
  EXPECT_EQ(de.combo(), "COMBO");
  EXPECT_EQ(de.comboyapti(), "KOMBO");
  EXPECT_EQ(de.stun(), "BETÄUBT");
  EXPECT_EQ(de.stunned(), "BENOMMEN");
}

struct Quoted {
  int code;
  LangText id;
  const char* text;
};

// Texts that other pages join to numbers, and a few each language's notes single out.
TEST(LangTablesTest, QuotedTextsOfEachLanguage) {
  const std::vector<Quoted> quoted = {
      {kEnglish, LangText::loading, "Loading"},
      {kEnglish, LangText::yeni, "New"},
      {kEnglish, LangText::kisaltmasaniye, "s"},
      {kEnglish, LangText::bonus_30pertitle, "30% Acceleration"},
      {kTurkish, LangText::GELiSTiR, "GELİŞTİR"},
      {kTurkish, LangText::_sandikpakettitle, "SANDIK PAKETLERİ"},
      {kTurkish, LangText::kisaltmasaat, "s"},
      {kTurkish, LangText::kisaltmasaniye, "s"},
      {kTurkish, LangText::kisaltmadakika, "d"},
      {kTurkish, LangText::sniperrifle, "Nişancı Tüfeği"},
      {kSpanish, LangText::Menutitle, "MENÚ"},
      {kSpanish, LangText::lv, "Nv."},
      {kRussian, LangText::Menutitle, "МЕНЮ"},
      {kRussian, LangText::kisaltmasaniye, "с"},
      {kPortuguese, LangText::Menutitle, "MENU"},
      {kPortuguese, LangText::seviye, "Nível"},
      {kGerman, LangText::Menutitle, "MENÜ"},
      {kGerman, LangText::kisaltmagun, "Tag"},
      {kGerman, LangText::kisaltmasaat, "h"},
      {kGerman, LangText::sniperrifle, "Scharfschützengewehr"},
      {kGerman, LangText::_elmaskasasititle, "KRISENBANK"},
      {kIndonesian, LangText::kisaltmasaniye, "d"},
      {kIndonesian, LangText::kisaltmasaat, "j"},
      {kUrdu, LangText::_textKonusma1, "Acha shopping, shukriya!"},
      {kUrdu, LangText::kisaltmasaat, "h"},
      {kUrdu, LangText::kisaltmadakika, "m"},
      {kUrdu, LangText::kisaltmasaniye, "s"},
      {kChinese, LangText::sniperrifle, "狙击步枪"},
      {kChinese, LangText::kisaltmasaat, "小时"},
      {kChinese, LangText::endsin, "結束於:"},
      {kFrench, LangText::Menutitle, "MENU"},
      {kFrench, LangText::bankafull, "La banque est pleine !"},
      {kFrench, LangText::kisaltmasaat, "h"},
      {kItalian, LangText::saatsaat, "ore"},
      {kItalian, LangText::kisaltmasaat, "h"},
      {kDutch, LangText::Menutitle, "MENU"},
      {kDutch, LangText::kisaltmasaat, "u"},
      {kDutch, LangText::kisaltmagun, "Dag"},
  };
  for (const auto& q : quoted) {
    EXPECT_EQ(In(q.code).Text(q.id), q.text) << kLanguages[q.code] << " " << LangTextName(q.id);
  }
  EXPECT_THAT(In(kTurkish).promoaciksubtitle(), HasSubstr("<color=#FFED00>x2</color>  kazanç"));
}

struct TitleCase {
  int code;
  std::function<std::string()> build;
  const char* title;
};

TEST(LangTablesTest, MissionTitlesOfEachLanguage) {
  using L = Lang;
  const std::vector<TitleCase> cases = {
      {kEnglish, [] { return L::Ozel_GorevTitleGirUpgrade(25, "Sniper Rifle"); },
       "Upgrade Sniper Rifle to level 25"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirUpgrade(25, "Pistol"); },
       "Upgrade Pistol to level 25"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "Upgrade Cashier (2) to level 10"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirSatis(500); }, "Sell 500 products"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirSatis(1000); }, "Sell 1000 products"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirSatis(-5); }, "Sell -5 products"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirOtopark(3); }, "Build 3 parking area"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirOtopark(1); }, "Build 1 parking area"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirKristal(50); }, "Collect 50 crystal"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirOrder(2); }, "Complete 2 order"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirCalisan(4); }, "Hire 4 salesman"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirPromosyon(1); }, "Run 1 promotion"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirKutuAcilim(3); }, "Open 3 chests"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirKazi(5); }, "Dig and loot 5 items"},
      {kEnglish, [] { return L::Ozel_GorevTitleGirOperasyon(2); }, "Go to 2 operations"},
      // A station name is shown as it stands, never read as a format.
      {kEnglish, [] { return L::Ozel_GorevTitleGirUpgrade(5, "%s {count} 100%"); },
       "Upgrade %s {count} 100% to level 5"},

      {kTurkish, [] { return L::Ozel_GorevTitleGirUpgrade(25, L::GetText("silahlaricons_0")); },
       "Nişancı Tüfeği 25 seviyeye geliştir."},
      {kTurkish, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "(2). Kasiyeri 10 seviyeye geliştir"},
      {kTurkish, [] { return L::Ozel_GorevTitleGirCalisan(4); }, "İşe 4 satış elemanı al"},
      {kTurkish, [] { return L::Ozel_GorevTitleGirOperasyon(2); }, "2 operasyona katıl"},

      {kSpanish, [] { return L::Ozel_GorevTitleGirUpgrade(25, "Pistola"); },
       "Mejorar Pistola al nivel 25"},
      {kSpanish, [] { return L::Ozel_GorevTitleGirUpgrade(5, ""); }, "Mejorar  al nivel 5"},
      {kSpanish, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "Mejorar al cajero (2) al nivel 10"},
      {kSpanish, [] { return L::Ozel_GorevTitleGirOtopark(3); },
       "Construir un área de estacionamiento de 3 plazas"},
      {kSpanish, [] { return L::Ozel_GorevTitleGirPromosyon(1); }, "Realizar 1 promociones"},

      {kRussian, [] { return L::Ozel_GorevTitleGirSatis(25); }, "Продать 25 товаров"},
      {kRussian, [] { return L::Ozel_GorevTitleGirSatis(1); }, "Продать 1 товаров"},
      {kRussian, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "Повысить кассира (2) до уровня 10"},
      {kRussian, [] { return L::Ozel_GorevTitleGirUpgrade(5, ""); }, "Повысить  до уровня 5"},

      {kPortuguese, [] { return L::Ozel_GorevTitleGirSatis(1); }, "Vender 1 produtos"},
      {kPortuguese, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "Melhorar o Caixa (2) para o nível 10"},
      {kPortuguese, [] { return L::Ozel_GorevTitleGirUpgrade(5, ""); }, "Melhorar  para o nível 5"},

      {kGerman, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "Kassierer (2) auf Stufe 10 verbessern"},
      {kGerman, [] { return L::Ozel_GorevTitleGirUpgrade(25, L::GetText("silahlaricons_0")); },
       "Scharfschützengewehr auf Stufe 25 verbessern"},
      {kGerman, [] { return L::Ozel_GorevTitleGirKutuAcilim(1); }, "1 Truhen öffnen"},
      {kGerman, [] { return L::Ozel_GorevTitleGirOtopark(2); }, "Bau 2 Parkplätze"},

      {kIndonesian, [] { return L::Ozel_GorevTitleGirOtopark(12); },
       "Membangun area parkir sebanyak 12"},
      {kIndonesian, [] { return L::Ozel_GorevTitleGirSatis(1500); }, "Menjual 1500 produk"},
      {kIndonesian, [] { return L::Ozel_GorevTitleGirUpgrade(3, ""); }, "Meningkatkan  ke level 3"},

      {kUrdu, [] { return L::Ozel_GorevTitleGirUpgrade(25, L::GetText("silahlaricons_0")); },
       "اسنائپر رائفل کو 25 درجے تک اپ گریڈ کریں"},
      {kUrdu, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "کیشیئر (2) کو 10 درجے تک اپ گریڈ کریں"},
      {kUrdu, [] { return L::Ozel_GorevTitleGirSatis(500); }, "500 مصنوعات فروخت کریں"},

      {kChinese, [] { return L::Ozel_GorevTitleGirUpgrade(25, L::GetText("silahlaricons_0")); },
       "将 狙击步枪 升级到 25 级"},
      {kChinese, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); }, "将收银员 (2) 升级到 10 级"},
      {kChinese, [] { return L::Ozel_GorevTitleGirOperasyon(2); }, "前往 2 次操作"},

      {kFrench, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "Améliorer le caissier (2) au niveau 10"},
      {kFrench, [] { return L::Ozel_GorevTitleGirKutuAcilim(1); }, "Ouvrir 1 coffres"},
      {kFrench, [] { return L::Ozel_GorevTitleGirKristal(500); }, "Collecter 500 cristal"},

      {kItalian, [] { return L::Ozel_GorevTitleGirKristal(1); }, "Raccogli 1 cristalli"},
      {kItalian, [] { return L::Ozel_GorevTitleGirOrder(3); }, "Completa 3 ordine"},
      {kItalian, [] { return L::Ozel_GorevTitleGirUpgrade(7, ""); }, "Aggiorna  al livello 7"},

      {kDutch, [] { return L::Ozel_GorevTitleGirKasiyer(10, 2); },
       "Upgrade Kassier (2) naar niveau 10"},
      {kDutch, [] { return L::Ozel_GorevTitleGirCalisan(1); }, "Huur 1 verkoper(s) in"},
      {kDutch, [] { return L::Ozel_GorevTitleGirOperasyon(3); }, "Ga naar 3 operatie(s)"},
  };
  for (const auto& c : cases) {
    GameManager::Language = c.code;
    EXPECT_EQ(c.build(), c.title) << kLanguages[c.code];
  }
}

// Not a check: the number of texts of each table that are still the English ones, printed so
// that the translations still to be written stay in view. A few are English by design ("Radar").
TEST(LangTablesTest, ReportsTextsStillInEnglish) {
  Lang::Ozel_Gorevisim = "Gun";
  Lang::Ozel_GorevUpgradeDeger = 5;
  Lang::Ozel_GorevNum = 2;
  std::string report;
  for (int code = 1; code < 12; ++code) {
    int english = 0;
    for (LangText id : AllTexts()) {
      if (In(code).Text(id) == In(kEnglish).Text(id)) ++english;
    }
    report += std::string(kLanguages[code]) + " " + std::to_string(english) + "/" +
              std::to_string(kLangTextCount) + "; ";
    RecordProperty(kLanguages[code], english);
  }
  std::cout << "texts still in English: " << report << "\n";
}

}  // namespace
