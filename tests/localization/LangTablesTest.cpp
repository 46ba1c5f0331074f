// The twelve shipped tables: complete, markup and placeholders intact, the English texts pinned,
// the quoted texts and mission titles of each language, and every text in its own language.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/net/Sha1.h"
#include "localization/EmbeddedLangTables.h"
#include "localization/LangTable.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Names for the failure messages, indexed by language code. The order has to match the constants
// below and the files in Files(): index 5 is "German", kGerman and EmbeddedLangTable_de. A name
// out of place would not fail a test, it would only blame the wrong language in the output.
constexpr std::array<const char*, 12> kLanguages = {
    "English",    "Turkish", "Spanish", "Russian", "Portuguese", "German",
    "Indonesian", "Urdu",    "Chinese", "French",  "Italian",    "Dutch"};
// The values given to GameManager::Language, which also serve as indexes into Files() and
// kLanguages. They run from 0 to 11 without a gap, and the loops over codes below use plain
// bounds, from 0 or 1 up to 12, so a thirteenth language means changing those loops and both
// arrays as well as adding a constant.
constexpr int kEnglish = 0, kTurkish = 1, kSpanish = 2, kRussian = 3, kPortuguese = 4, kGerman = 5,
              kIndonesian = 6, kUrdu = 7, kChinese = 8, kFrench = 9, kItalian = 10, kDutch = 11;

// Switches the language and returns the object that answers in it. GameManager::Language is
// static, so the choice outlasts the call and the test: nothing here puts the old value back, and
// a test that reads texts must choose its language first. The tests below finish with the result
// for one language before they ask for the next.
const Lang& In(int code) {
  // The assignment comes before Lang::Get(), so that the object is fetched with the new language
  // already in force.
  GameManager::Language = code;
  return Lang::Get();
}

// Lists the ids by casting 0, 1, 2 and so on up to kLangTextCount - 1, which needs the LangText
// values to start at 0 and to have no gaps. The same numbers are used as indexes into the result
// of RawTexts, so an id, its table row and its place in this list share one number.
std::vector<LangText> AllTexts() {
  std::vector<LangText> all;
  for (int i = 0; i < kLangTextCount; ++i)
    all.push_back(static_cast<LangText>(i));
  return all;
}

// The table files in language-code order.
std::array<LangTableFile, 12> Files() {
  // The position alone ties a file to its code: Files()[8] is the Chinese table because
  // EmbeddedLangTable_zh stands ninth. Two swapped entries would make RawTexts give one language's
  // texts under the other's code, while the tests that read through Lang would not notice, since
  // Lang does not use this list.
  return {EmbeddedLangTable_en(), EmbeddedLangTable_tr(), EmbeddedLangTable_es(),
          EmbeddedLangTable_ru(), EmbeddedLangTable_pt(), EmbeddedLangTable_de(),
          EmbeddedLangTable_id(), EmbeddedLangTable_ur(), EmbeddedLangTable_zh(),
          EmbeddedLangTable_fr(), EmbeddedLangTable_it(), EmbeddedLangTable_nl()};
}

// A table's texts as written in its file, in property order: the mission titles with their
// {name}, {count} and {desk}.
std::vector<std::string> RawTexts(int code) {
  // Reads the file directly instead of going through Lang, because Lang's title functions fill in
  // the values and the placeholders would be gone. The English cashier title comes back with
  // {desk} and {count} in it, where Lang gives "Upgrade Cashier (2) to level 10". The result can
  // be indexed by LangText only while the rows stand in property order, which LangTable::Parse
  // insists on and the completeness test checks for each file.
  std::vector<std::string> texts;
  // json::parse returns a value that owns its strings, and the range-for keeps that value alive
  // for the loop, so the temporary array from Files() may go away once parsing is done. The code
  // must be from 0 to 11, as operator[] promises no range check. at(1) throws when a row has no
  // second element, and get throws when that element is not a string; the test then fails with the
  // exception.
  for (const auto& row : nlohmann::json::parse(Files()[static_cast<std::size_t>(code)].bytes))
    texts.push_back(row.at(1).get<std::string>());
  return texts;
}

// A linear search, so the order of ids does not matter and a repeated id does no harm. The longest
// list given to it, the Dutch one, has 29 ids. An empty list, as for Russian and Chinese, gives
// false for any id.
bool Contains(const std::vector<LangText>& ids, LangText id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Parse throws on a fault such as a missing row, a row out of order, an empty text, a control
// character or a title without its {count}, so getting through it is the whole check and the
// parsed table is thrown away. Other tests lean on this one: RawTexts takes it for granted that
// row number and LangText value agree, which is only certain once a file has passed here.
TEST(LangTablesTest, EveryTableFileIsComplete) {
  for (const auto& file : Files()) {
    // EXPECT rather than ASSERT lets the loop go on, so one run reports each broken file by its
    // path instead of stopping at the first.
    EXPECT_NO_THROW(LangTable::Parse(file)) << file.path;
  }
}

// Any change to an English text, its order or its property changes this digest; update it only
// with a deliberate change of the English table, and bring the other tables along.
TEST(LangTablesTest, TheEnglishTextsAreTheOnesTheTablesTranslate) {
  // One string is built from the whole table, in file order, and hashed once. Because the file is
  // parsed first, the digest covers the property names and the texts but not the layout of the
  // JSON: other spacing, or a character written as an escape, gives the same string.
  std::string all;
  // The rows are read with at(), which throws for a row that is not a pair, so a damaged row ends
  // this test with an exception and not with a puzzling digest.
  for (const auto& row : nlohmann::json::parse(EmbeddedLangTable_en().bytes)) {
    // Each row adds its property, a tab, its text and a line feed; the loading row adds "loading",
    // a tab, "Loading" and a line feed. The separators stop characters from moving unnoticed
    // between a property and its text or from one row to the next. They cannot be mistaken for
    // part of a text, because LangTable::Parse refuses control characters.
    all += row.at(0).get<std::string>() + "\t" + row.at(1).get<std::string>() + "\n";
  }
  // The digest is compared as a string of 40 lower-case hexadecimal digits. A mismatch says only
  // that something in the English table changed, not which row; a comparison of the table file
  // with its earlier state shows where.
  EXPECT_EQ(engine::Sha1Hex(all), "8f1891a28cfcb68700e76a681677b15ad2f56677");
}

// Asks through Lang, where the completeness test only parses the files, so it covers the text that
// callers receive. With the 497 rows that Parse expects and twelve languages this makes 12 times
// 497, or 5964, lookups.
TEST(LangTablesTest, EveryPropertyOfEveryTableHasAText) {
  // Lang::Ozel_Gorevisim is static, so a value set by an earlier test in the same process would
  // still be there. Emptying it before the first text is read makes this test start from the same
  // state whatever ran before it.
  Lang::Ozel_Gorevisim = "";
  for (int code = 0; code < 12; ++code) {
    for (LangText id : AllTexts()) {
      EXPECT_FALSE(In(code).Text(id).empty()) << kLanguages[code] << " " << LangTextName(id);
    }
  }
}

// What a translation keeps of its English text: tags, inline icons, the mission titles' values
// and zero-width spaces, in order.
std::vector<std::string> Marks(const std::string& text) {
  // The tag pattern takes an opening bracket and everything up to the next closing one, so it
  // catches opening and closing tags along with their values: a colour span counts as two marks
  // and a sprite as one. std::regex over char works on bytes, and the zero-width space is a run of
  // three bytes in UTF-8, matched one after another. The regex is static because compiling it is
  // slow and Marks runs up to twice for each row of each language.
  static const std::regex mark("<[^>]*>|\\{name\\}|\\{count\\}|\\{desk\\}|\u200B");
  std::vector<std::string> out;
  // The iterator moves from left to right over matches that do not overlap, so the marks come out
  // in text order. It keeps its position inside text, which belongs to the caller and outlives the
  // loop. A default-built iterator is the end marker; a text without marks reaches it at once and
  // gives an empty list.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator();
       ++it)
    out.push_back(it->str());
  // For the English promoaciksubtitle the list is sprite 4, colour #56FFF0, colour end, sprite 0,
  // colour #FFED00, colour end: six marks. The words between them are dropped, so two languages
  // compare equal when only their words differ.
  return out;
}

// The test of the other languages takes the English marks as its measure, so a tag damaged in the
// English table would be expected of the translations as well. These comparisons with full texts
// pin the English side, and unlike the digest they show the difference itself. They also go
// through the named functions of Lang, so a function that returned another row's text would be
// caught here.
TEST(LangTablesTest, EnglishMarkupIsKeptByteForByte) {
  const Lang& en = In(kEnglish);
  // The icon tag touches the number it belongs to, with no space between them; a space added there
  // is a change of the text and fails.
  EXPECT_EQ(en._elmaskasasibottomsubtitle(),
            "You need to collect at least <sprite=1>200 Crystals to get the bank.");
  // In the three bonus subtitles the colour span takes in the duration alone. The factor at the
  // start and the full stop at the end stay outside it.
  EXPECT_EQ(en.bonus_2xsubtitle(),
            "2x store earnings increase for <color=#FFFE26>5 minutes</color>.");
  EXPECT_EQ(en.bonus_5xsubtitle(),
            "5x store earnings increase for <color=#FFFE26>3 minutes</color>.");
  // This text is not a mission title, so its percent sign is a plain character and needs no
  // doubling or other escape in the table.
  EXPECT_EQ(en.bonus_30persubtitle(),
            "30% acceleration for all stores for <color=#FFFE26>3 minutes</color>.");
  // Two pairs of icon and coloured "x2" mark the two effects. The compiler joins the literals with
  // nothing between them, so the space at the end of a piece belongs to the text.
  EXPECT_EQ(en.promoaciksubtitle(),
            "The promoted product gains <sprite=4><color=#56FFF0>x2</color> speed and "
            "<sprite=0><color=#FFED00>x2</color> profit increase. A large majority of incoming "
            "customers are attracted to the promoted product.");
  // Seven marks in all: three colour spans of two tags each, and one icon directly in front of the
  // second span.
  EXPECT_EQ(en.yenivedahaiyiekipman(),
            "To win, we can find better <color=#81EBFF>equipment</color>, improve our commanders "
            "with a <sprite=6><color=#FFD200>badge</color>, or buy new "
            "<color=#96FF81>furniture</color> for the office.");
  // The tags are nested, size outside and colour inside, and close in the reverse order. Marks
  // finds eight of them here, and a translation that closed them the other way round would be
  // caught because the order of the marks counts.
  EXPECT_EQ(en._vipkalici(),
            "*All features are <size=45><color=#84FF53>permanent</color></size> and valid "
            "<size=45><color=#84FF53>forever</color></size>.");
  // The text has ASCII characters only, so its 203 bytes are also 203 characters: 73 in the first
  // piece of the literal above, 82 in the second and 48 in the third.
  EXPECT_EQ(en.promoaciksubtitle().size(), 203u);
}

// Every text of every language keeps the marks of its English text in their order, except a few
// rows written without them: the Urdu bonus subtitles carry no colour span, the Spanish upgrade
// subtitle no zero-width space.
TEST(LangTablesTest, EveryLanguageKeepsTheMarksOfTheEnglishTexts) {
  struct Unmarked {
    int code;
    LangText id;
  };
  // Being listed is a demand and not a permission: such a row must have no marks at all. If the
  // Urdu bonus_2xsubtitle got its colour span, the comparison below would fail until the entry is
  // taken out, so the list cannot go stale. An entry excuses the row from all its marks together;
  // a row that lacks only some of them cannot be described here.
  const std::vector<Unmarked> unmarked = {{kUrdu, LangText::bonus_2xsubtitle},
                                          {kUrdu, LangText::bonus_5xsubtitle},
                                          {kUrdu, LangText::bonus_30persubtitle},
                                          {kSpanish, LangText::upgradesubtitle}};
  const std::vector<std::string> english = RawTexts(kEnglish);
  // The three checks on English rows guard against a test that passes for nothing: if the pattern
  // in Marks stopped matching, both sides of the comparison below would be empty lists and equal
  // for each row. The six marks here are two sprites, two colour starts and two colour ends.
  EXPECT_EQ(Marks(english[static_cast<int>(LangText::promoaciksubtitle)]).size(), 6u);
  // Covers the placeholder part of the pattern. In the English title the desk comes before the
  // level, as in "Upgrade Cashier (2) to level 10", so {desk} stands first in the list.
  EXPECT_EQ(Marks(english[static_cast<int>(LangText::GorevKasiyerTitle)]),
            (std::vector<std::string>{"{desk}", "{count}"}));
  // Covers the zero-width spaces, which cannot be seen in an editor. The two stand side by side
  // and still count as two marks, since the pattern takes one at a time.
  EXPECT_EQ(Marks(english[static_cast<int>(LangText::upgradesubtitle)]).size(), 2u);
  // Starts at 1 because code 0 is English itself, whose marks would only be compared with
  // themselves.
  for (int code = 1; code < 12; ++code) {
    // Fetched once per language, outside the loop over the ids, because RawTexts parses the whole
    // file on each call.
    const std::vector<std::string> texts = RawTexts(code);
    for (LangText id : AllTexts()) {
      const auto i = static_cast<std::size_t>(id);
      // True when this row is in the exception list. Both fields have to match, so the entry for
      // the Spanish upgradesubtitle excuses no other language from keeping the two zero-width
      // spaces.
      const bool plain = std::any_of(unmarked.begin(), unmarked.end(), [&](const Unmarked& u) {
        return u.code == code && u.id == id;
      });
      // Vectors are compared element by element, so number, order and spelling of the marks must
      // agree: another colour value fails just as a missing tag does. LangTable itself accepts
      // {count} before {desk}, but the shipped titles must keep the English order. What stands
      // inside a span is not compared: the Indonesian yenivedahaiyiekipman colours the two words
      // "perabot baru" where the English colours "furniture" alone.
      EXPECT_EQ(Marks(texts[i]), plain ? std::vector<std::string>{} : Marks(english[i]))
          << kLanguages[code] << " " << LangTextName(id) << ": " << texts[i];
    }
  }
}

// The two characters are invisible and easily lost when a text is retyped, so they are written as
// escapes here. They stand together after "Sell " and before "more", and each takes three bytes in
// UTF-8, so the string is six bytes longer than it looks.
TEST(LangTablesTest, EnglishUpgradeSubtitleKeepsItsTwoZeroWidthSpaces) {
  EXPECT_EQ(In(kEnglish).upgradesubtitle(),
            "Improve your store. Sell \u200B\u200Bmore expensive products.");
  // This is the row that the marks test lists as an exception. Its full text is compared here,
  // which shows that the characters are left out and not replaced by something else.
  EXPECT_EQ(In(kSpanish).upgradesubtitle(), "Mejora tu tienda. Vende productos más caros.");
}

// Two properties may have the same English text and yet need different words in another language,
// so they must not be merged into one row. English has "COMBO" for both combo and comboyapti;
// German keeps "COMBO" for the first and writes "KOMBO" for the second, which one shared row could
// not hold.
TEST(LangTablesTest, TextsSharedInEnglishStayTwoProperties) {
  const Lang& en = In(kEnglish);
  // Compares the two functions with each other and not with a fixed text, so a new English wording
  // has to be given to both rows.
  EXPECT_EQ(en.gun(), en.kisaltmagun());
  // German writes both of these as in English, so it does not tell this pair apart; the pair below
  // is the one that shows the need for separate rows.
  EXPECT_EQ(en.upgradetitle(), en.gelistir());
  // From here on the language is German. The reference en was obtained under English and is not
  // read again after this switch.
  const Lang& de = In(kGerman);
  EXPECT_EQ(de.combo(), "COMBO");
  EXPECT_EQ(de.comboyapti(), "KOMBO");
  // stun and stunned each have a German word of their own, so a mix-up between the two functions
  // or the two rows would show.
  EXPECT_EQ(de.stun(), "BETÄUBT");
  EXPECT_EQ(de.stunned(), "BENOMMEN");
}

// One expected text, with its tags as the table holds them. The property name is only a key and no
// guide to the content: the mutlu10musteri texts below speak of 15 customers, the _maksimum12saat
// texts of 8 hours and the _x2subtitle texts of a threefold gain. Go by the quoted words, not by a
// number in the name.
struct Quoted {
  int code;
  LangText id;
  // Points to a string literal, which lives as long as the program, so nothing has to own it. The
  // comparison is still by content and not by address, since the other side is a string object.
  const char* text;
};

// Every text each language's notes give word for word (the mission titles are tested below).
TEST(LangTablesTest, QuotedTextsOfEachLanguage) {
  // The rows are grouped by language for reading only; their order has no effect on the result.
  // The last three, for sniperrifle, stand outside their groups, and the German and Chinese ones
  // repeat an earlier row, so both copies have to change together. Long texts are split into
  // literals that the compiler joins with nothing between, so a space at a break must be written
  // inside a piece. A break may even fall inside a tag: in the Chinese yenivedahaiyiekipman two
  // pieces join to form one closing tag.
  const std::vector<Quoted> quoted = {
      {kEnglish, LangText::loading, "Loading"},
      {kEnglish, LangText::yeni, "New"},
      {kEnglish, LangText::kisaltmasaniye, "s"},
      {kEnglish, LangText::bonus_30pertitle, "30% Acceleration"},
      {kTurkish, LangText::PermanentReklamSaniyesi, "Zamanlamalı reklamların ödüllerini artır."},
      {kTurkish, LangText::banka, "Kristal Bankası"},
      {kTurkish, LangText::dakikam, "dk"},
      {kTurkish, LangText::esyayukseltmekagidi1, "+1 Yaygın ekipman hurdası"},
      {kTurkish, LangText::esyayukseltmekagidi2, "+1 Nadir ekipman hurdası"},
      {kTurkish, LangText::dakika10, "-10 Dakika"},
      {kTurkish, LangText::kisaltmasaat, "s"},
      {kTurkish, LangText::kisaltmasaniye, "s"},
      {kTurkish, LangText::kisaltmadakika, "d"},
      {kTurkish, LangText::giydigimekipmanve, "GİYDİĞİM EKİPMANLAR VE VERİLER"},
      {kTurkish, LangText::reklam_kazancx, "5 Dakika Boyunca mağazandan 2x gelir elde et"},
      {kTurkish, LangText::reklam_speedx, "3 Dakika Boyunca tüm çalışanlar 2 katı hızla çalışır"},
      {kTurkish, LangText::mutlu10musteri, "15 Yeni Mutlu Müşteri"},
      {kTurkish, LangText::_tekliflertitle, "ÖZEL SİPARİŞLER"},
      {kTurkish, LangText::_vipbonus2, "Sipariş çalışanı 2x hızlanır"},
      {kTurkish, LangText::_cevrimdisibonus1, "Çevrimdışı saatine 5 saat ekle."},
      {kTurkish, LangText::_cevrimdisibonus2, "Mağaza kapalıyken 2x kazanç elde et."},
      {kTurkish, LangText::_cevrimdisibonus3, "400 Kristal"},
      {kTurkish, LangText::_sandikpakettitle, "SANDIK PAKETLERİ"},
      {kTurkish, LangText::_sandik1subtitle, "46 Adet komutan kartı içerir."},
      {kTurkish, LangText::_sandik2subtitle, "68 Adet komutan kartı içerir."},
      {kTurkish, LangText::_bonuslar1subtitle,
       "Kristal ile bonus geliştirmeleri kullanabilirsin. Toplu para, kazı hakkı ve 3 dakikalığına "
       "5x kazanç elde edebilirsin."},
      {kTurkish, LangText::orderteklifyeniteklifsub, "Beklemeden direkt 3 yeni teklif al!"},
      {kTurkish, LangText::_isealkasiyersubtitle, "Yeni bir kasiyer alanı aç."},
      {kTurkish, LangText::_elmaskasasititle, "ELMAS KASASI"},
      {kTurkish, LangText::_elmaskasasisubtitle,
       "Ürünlerinizi yükselttiğinizde veya geliştirdiğinizde kumbaraya kristal eklenir!"},
      {kTurkish, LangText::_elmaskasasibottomsubtitle,
       "Kumbarayı almak için en az <sprite=1>200 Kristal toplamalısın."},
      {kTurkish, LangText::GELiSTiR, "GELİŞTİR"},
      {kTurkish, LangText::lv, "Sv."},
      {kTurkish, LangText::toplubundletitle, "TOPLU PAKET"},
      {kTurkish, LangText::reklamguide,
       "Bir reklam kuponu elde ettin. Bu reklam kuponuyla tüm mağazayı 2x hızda çalıştıralım."},
      {kTurkish, LangText::bonus_2xtitle, "x2 Kazanç"},
      {kTurkish, LangText::bonus_2xsubtitle,
       "<color=#FFFE26>5 dakika</color> boyunca 2x mağaza kazancı artışı."},
      {kTurkish, LangText::bonus_5xtitle, "x5 Kazanç"},
      {kTurkish, LangText::bonus_5xsubtitle,
       "<color=#FFFE26>3 dakika</color> boyunca 5x mağaza kazancı artışı."},
      {kTurkish, LangText::bonus_30pertitle, "30% Hızlandırma"},
      {kTurkish, LangText::bonus_30persubtitle,
       "<color=#FFFE26>3 Dakika</color> boyunca tüm mağazayı 30% hızlandır."},
      {kTurkish, LangText::bonus_topluparatitle, "20 Dakikalık Para"},
      {kTurkish, LangText::bonus_kazihakititle, "20 Kazı Hakkı"},
      {kTurkish, LangText::merdiven_kaynakyok1, "Rozet seviyenizi 1'e yükseltmelisiniz."},
      {kTurkish, LangText::_silverpasssubtitle,
       "Operasyon ilerlemesinden elde edilen ödüller 2 katına çıkar."},
      {kTurkish, LangText::_sonsuzakadar2kati, "Sonsuza kadar 2 katı ödül artışı"},
      {kTurkish, LangText::_goldenpasssubtitle,
       "Operasyon ilerlemesinden elde edilen ödüller 3 katına çıkar."},
      {kTurkish, LangText::_goldenkadar2kati, "Sonsuza kadar 3 katı ödül artışı"},
      {kTurkish, LangText::promoaciksubtitle,
       "Promosyon yapılan ürün <sprite=4><color=#56FFF0>x2</color> hız ve "
       "<sprite=0><color=#FFED00>x2</color>  kazanç artışı kazanır. Gelen müşterilerin büyük bir "
       "çoğunluğu promosyon ürüne yönelir."},
      {kTurkish, LangText::yenivedahaiyiekipman,
       "Kazanmak için daha iyi <color=#81EBFF>ekipmanlar</color> bulabilir, komutanlarımızı "
       "<sprite=6><color=#FFD200>rozet</color> ile geliştirebilir veya ofise yeni "
       "<color=#96FF81>mobilyalar</color> alabiliriz."},
      {kTurkish, LangText::_offlineArtis_2title, "ONBAŞI KENT"},
      {kTurkish, LangText::_vipkalici,
       "*Tüm özellikler <size=45><color=#84FF53>kalıcı</color></size> ve "
       "<size=45><color=#84FF53>sonsuza</color></size> kadar geçerli."},
      {kTurkish, LangText::reloadin, "Yeniden Yükle"},
      {kTurkish, LangText::resetin, "Sıfırla"},
      {kTurkish, LangText::kisabirreklambilet, "Kısa bir reklam izleyin ve 2 PvP bileti alın."},
      {kTurkish, LangText::commandermustbe4,
       "Pvp bölgesine girmek için araçta 4 komutan olmalıdır."},
      {kTurkish, LangText::_dilersenkaldigin,
       "Kaldığınız yerden ödülleri toplamaya devam edebilirsiniz."},
      {kTurkish, LangText::ChestEventSubtitle, "Bu 4 komutan, sadece bu sandıkla elde edilebilir."},
      {kTurkish, LangText::_x2subtitle, "Kazançlarınızı 1 saat boyunca X3 artırın."},
      {kTurkish, LangText::_maksimum12saat, "Maksimum 8 saat"},
      {kTurkish, LangText::_taviye2x, "DESTEK X3"},
      {kSpanish, LangText::Menutitle, "MENÚ"},
      {kSpanish, LangText::dakikam, "min"},
      {kSpanish, LangText::esyayukseltmekagidi1, "+1 Resto de equipo común"},
      {kSpanish, LangText::esyayukseltmekagidi2, "+1 Resto de equipo raro"},
      {kSpanish, LangText::dakika10, "-10 Minutos"},
      {kSpanish, LangText::kisaltmasaat, "h"},
      {kSpanish, LangText::kisaltmasaniye, "s"},
      {kSpanish, LangText::kisaltmadakika, "m"},
      {kSpanish, LangText::combo, "COMBO"},
      {kSpanish, LangText::reklam_kazancx,
       "Gana el doble de ingresos de tu tienda durante 5 minutos"},
      {kSpanish, LangText::reklam_speedx,
       "Todos los empleados trabajan al doble de velocidad durante 3 minutos"},
      {kSpanish, LangText::mutlu10musteri, "15 Clientes nuevos y felices"},
      {kSpanish, LangText::_vipbonus2, "Velocidad del trabajador en pedidos 2x"},
      {kSpanish, LangText::_cevrimdisibonus1, "Agrega 5 horas a tu tiempo sin conexión."},
      {kSpanish, LangText::_cevrimdisibonus2, "Obtén ganancias 2x cuando la tienda está cerrada."},
      {kSpanish, LangText::_cevrimdisibonus3, "400 Cristales"},
      {kSpanish, LangText::_sandik1subtitle, "Contiene 46 cartas de comandantes."},
      {kSpanish, LangText::_sandik2subtitle, "Contiene 68 cartas de comandantes."},
      {kSpanish, LangText::_bonuslar1subtitle,
       "Puedes usar cristales para mejoras de bono. Puedes obtener una suma global, pala y "
       "ganancias 5x durante 3 minutos."},
      {kSpanish, LangText::orderteklifyeniteklifsub,
       "¡Obtén 3 nuevas ofertas directamente sin esperar!"},
      {kSpanish, LangText::_elmaskasasibottomsubtitle,
       "Necesitas recolectar al menos <sprite=1>200 cristales para obtener el banco."},
      {kSpanish, LangText::upgradesubtitle, "Mejora tu tienda. Vende productos más caros."},
      {kSpanish, LangText::lv, "Nv."},
      {kSpanish, LangText::thompsongun, "Thompson"},
      {kSpanish, LangText::reklamguide,
       "Tienes un cupón publicitario. Hagamos funcionar toda la tienda al doble de velocidad con "
       "este cupón publicitario."},
      {kSpanish, LangText::radar, "Radar"},
      {kSpanish, LangText::bonus_2xtitle, "Ganancias x2"},
      {kSpanish, LangText::bonus_2xsubtitle,
       "Aumento de ganancias de la tienda x2 durante <color=#FFFE26>5 minutos</color>."},
      {kSpanish, LangText::bonus_5xtitle, "Ganancias x5"},
      {kSpanish, LangText::bonus_5xsubtitle,
       "Aumento de ganancias de la tienda x5 durante <color=#FFFE26>3 minutos</color>."},
      {kSpanish, LangText::bonus_30pertitle, "Aceleración del 30%"},
      {kSpanish, LangText::bonus_30persubtitle,
       "Aceleración del 30% para todas las tiendas durante <color=#FFFE26>3 minutos</color>."},
      {kSpanish, LangText::bonus_topluparatitle, "20 Minutos de Efectivo"},
      {kSpanish, LangText::bonus_kazihakititle, "20 Pala de Excavación"},
      {kSpanish, LangText::merdiven_kaynakyok1, "Debes subir el nivel de tu insignia a 1."},
      {kSpanish, LangText::comboyapti, "COMBO"},
      {kSpanish, LangText::promoaciksubtitle,
       "El producto promocionado obtiene un aumento de velocidad de "
       "<sprite=4><color=#56FFF0>x2</color> y un aumento de ganancias de "
       "<sprite=0><color=#FFED00>x2</color>. Una gran mayoría de los clientes entrantes se sienten "
       "atraídos por el producto promocionado."},
      {kSpanish, LangText::yenivedahaiyiekipman,
       "Para ganar, podemos encontrar un mejor <color=#81EBFF>equipo</color>, mejorar nuestros "
       "comandantes con una <sprite=6><color=#FFD200>insignia</color>, o comprar nuevos "
       "<color=#96FF81>muebles</color> para la oficina."},
      {kSpanish, LangText::_vipkalici,
       "*Todas las características son <size=45><color=#84FF53>permanentes</color></size> y "
       "válidas <size=45><color=#84FF53>para siempre</color></size>."},
      {kSpanish, LangText::kisabirreklambilet, "Mira un anuncio corto y obtén 2 entradas PvP."},
      {kSpanish, LangText::commandermustbe4,
       "Debe haber 4 comandantes en el coche para ingresar a la zona PvP."},
      {kSpanish, LangText::total, "Total"},
      {kSpanish, LangText::ChestEventSubtitle,
       "Estos 4 comandantes solo se pueden obtener con este cofre."},
      {kSpanish, LangText::_x2subtitle, "Aumenta tus ganancias por X3 durante 1 hora."},
      {kSpanish, LangText::_maksimum12saat, "Máximo 8 horas"},
      {kSpanish, LangText::_taviye2x, "IMPULSO X3"},
      {kRussian, LangText::Menutitle, "МЕНЮ"},
      {kRussian, LangText::seviye, "Уровень"},
      {kRussian, LangText::dakikam, "мин"},
      {kRussian, LangText::dakikaminute, "минута"},
      {kRussian, LangText::saatsaat, "часов"},
      {kRussian, LangText::esyayukseltmekagidi1, "+1 Обычный образец оборудования"},
      {kRussian, LangText::esyayukseltmekagidi2, "+1 Редкий образец оборудования"},
      {kRussian, LangText::dakika10, "-10 минут"},
      {kRussian, LangText::kisaltmasaat, "ч"},
      {kRussian, LangText::kisaltmasaniye, "с"},
      {kRussian, LangText::kisaltmadakika, "м"},
      {kRussian, LangText::reklam_kazancx,
       "Получите 2x доход от вашего магазина в течение 5 минут"},
      {kRussian, LangText::reklam_speedx,
       "Все сотрудники работают вдвое быстрее в течение 3 минут"},
      {kRussian, LangText::mutlu10musteri, "15 новых и счастливых клиентов"},
      {kRussian, LangText::_vipbonus2, "Скорость работы рабочего ускорителя 2x"},
      {kRussian, LangText::_cevrimdisibonus1, "Добавьте 5 часов к времени вашего отключения."},
      {kRussian, LangText::_cevrimdisibonus2, "Получите 2x доходы, когда магазин закрыт."},
      {kRussian, LangText::_cevrimdisibonus3, "400 Кристаллов"},
      {kRussian, LangText::_sandik1subtitle, "Содержит 46 карт командира."},
      {kRussian, LangText::_sandik2subtitle, "Содержит 68 карт командира."},
      {kRussian, LangText::_bonuslar1subtitle,
       "Вы можете использовать кристаллы для улучшения бонусов. Вы можете получить разовую сумму, "
       "лопату и 5-кратный доход на 3 минуты"},
      {kRussian, LangText::orderteklifyeniteklifsub,
       "Получите 3 новых предложения немедленно, без ожидания!"},
      {kRussian, LangText::_elmaskasasibottomsubtitle,
       "Вам нужно собрать как минимум <sprite=1>200 кристаллов, чтобы получить банк."},
      {kRussian, LangText::lv, "Ур."},
      {kRussian, LangText::reklamguide,
       "У вас есть рекламный купон. Давайте запустим весь магазин с удвоенной скоростью с помощью "
       "этого рекламного купона."},
      {kRussian, LangText::kisaltmagun, "День"},
      {kRussian, LangText::bonus_2xtitle, "x2 Доход"},
      {kRussian, LangText::bonus_2xsubtitle,
       "Увеличение дохода магазина в 2 раза на <color=#FFFE26>5 минут</color>."},
      {kRussian, LangText::bonus_5xtitle, "x5 Доход"},
      {kRussian, LangText::bonus_5xsubtitle,
       "Увеличение дохода магазина в 5 раз на <color=#FFFE26>3 минуты</color>."},
      {kRussian, LangText::bonus_30pertitle, "30% Ускорение"},
      {kRussian, LangText::bonus_30persubtitle,
       "30% ускорение всех магазинов на <color=#FFFE26>3 минуты</color>."},
      {kRussian, LangText::bonus_topluparatitle, "20 Минут Денег"},
      {kRussian, LangText::bonus_kazihakititle, "20 Копательная Лопата"},
      {kRussian, LangText::merdiven_kaynakyok1, "Вы должны повысить уровень своего знака до 1."},
      {kRussian, LangText::promoaciksubtitle,
       "Рекламируемый продукт получает увеличение скорости в <sprite=4><color=#56FFF0>x2</color> и "
       "увеличение прибыли в <sprite=0><color=#FFED00>x2</color>. Большинство входящих клиентов "
       "привлекается рекламируемым продуктом."},
      {kRussian, LangText::yenivedahaiyiekipman,
       "Чтобы выиграть, мы можем найти лучшее <color=#81EBFF>оборудование</color>, улучшить наших "
       "командиров с помощью <sprite=6><color=#FFD200>знака</color> или купить новую "
       "<color=#96FF81>мебель</color> для офиса."},
      {kRussian, LangText::_vipkalici,
       "*Все функции <size=45><color=#84FF53>постоянные</color></size> и действительны "
       "<size=45><color=#84FF53>навсегда</color></size>."},
      {kRussian, LangText::kisabirreklambilet,
       "Посмотрите короткую рекламу и получите 2 билета PvP."},
      {kRussian, LangText::commandermustbe4,
       "В машине должно быть 4 командира, чтобы войти в зону PvP."},
      {kRussian, LangText::ChestEventSubtitle,
       "Эти 4 командира могут быть получены только с помощью этого сундука."},
      {kRussian, LangText::_x2subtitle, "Увеличьте свой доход в 3 раза на 1 час."},
      {kRussian, LangText::_maksimum12saat, "Максимум 8 часов"},
      {kRussian, LangText::_taviye2x, "ПОДДЕРЖКА X3"},
      {kPortuguese, LangText::Menutitle, "MENU"},
      {kPortuguese, LangText::seviye, "Nível"},
      {kPortuguese, LangText::dakikam, "min"},
      {kPortuguese, LangText::dakikaminute, "minuto"},
      {kPortuguese, LangText::saatsaat, "horas"},
      {kPortuguese, LangText::esyayukseltmekagidi1, "+1 Sucata de equipamento comum"},
      {kPortuguese, LangText::esyayukseltmekagidi2, "+1 Sucata de equipamento raro"},
      {kPortuguese, LangText::dakika10, "-10 Minutos"},
      {kPortuguese, LangText::kisaltmasaat, "h"},
      {kPortuguese, LangText::kisaltmasaniye, "s"},
      {kPortuguese, LangText::kisaltmadakika, "m"},
      {kPortuguese, LangText::reklam_kazancx, "Ganhe o dobro de receita na sua loja por 5 minutos"},
      {kPortuguese, LangText::reklam_speedx,
       "Todos os funcionários trabalham a duas vezes a velocidade por 3 minutos"},
      {kPortuguese, LangText::mutlu10musteri, "15 clientes novos e felizes"},
      {kPortuguese, LangText::_vipbonus2, "Velocidade do trabalhador do pedido aumentada em 2x"},
      {kPortuguese, LangText::_cevrimdisibonus1, "Adicione 5 horas ao seu tempo offline."},
      {kPortuguese, LangText::_cevrimdisibonus2,
       "Receba 2x mais lucro quando a loja estiver fechada."},
      {kPortuguese, LangText::_cevrimdisibonus3, "400 Cristais"},
      {kPortuguese, LangText::_sandik1subtitle, "Contém 46 cartas de comandante."},
      {kPortuguese, LangText::_sandik2subtitle, "Contém 68 cartas de comandante."},
      {kPortuguese, LangText::_bonuslar1subtitle,
       "Você pode usar cristais para melhorias de bônus. Você pode obter uma quantia fixa, pá e 5x "
       "mais lucro por 3 minutos"},
      {kPortuguese, LangText::orderteklifyeniteklifsub,
       "Receba 3 novas ofertas diretamente, sem esperar!"},
      {kPortuguese, LangText::_elmaskasasibottomsubtitle,
       "Você precisa coletar pelo menos <sprite=1>200 Cristais para obter o banco."},
      {kPortuguese, LangText::lv, "Nv."},
      {kPortuguese, LangText::reklamguide,
       "Você tem um cupom de publicidade. Vamos administrar a loja inteira em velocidade 2x com "
       "este cupom de anúncio."},
      {kPortuguese, LangText::kisaltmagun, "Dia"},
      {kPortuguese, LangText::bonus_2xtitle, "Ganhos x2"},
      {kPortuguese, LangText::bonus_2xsubtitle,
       "Aumento de ganhos da loja em 2x por <color=#FFFE26>5 minutos</color>."},
      {kPortuguese, LangText::bonus_5xtitle, "Ganhos x5"},
      {kPortuguese, LangText::bonus_5xsubtitle,
       "Aumento de ganhos da loja em 5x por <color=#FFFE26>3 minutos</color>."},
      {kPortuguese, LangText::bonus_30pertitle, "Aceleração de 30%"},
      {kPortuguese, LangText::bonus_30persubtitle,
       "Aceleração de 30% para todas as lojas por <color=#FFFE26>3 minutos</color>."},
      {kPortuguese, LangText::bonus_topluparatitle, "20 Minutos de Dinheiro"},
      {kPortuguese, LangText::bonus_kazihakititle, "20 Pá de Escavação"},
      {kPortuguese, LangText::merdiven_kaynakyok1,
       "Você deve elevar o nível do seu distintivo para 1."},
      {kPortuguese, LangText::promoaciksubtitle,
       "O produto promovido ganha um aumento de velocidade de <sprite=4><color=#56FFF0>x2</color> "
       "e um aumento de lucro de <sprite=0><color=#FFED00>x2</color>. A grande maioria dos "
       "clientes que chegam são atraídos para o produto promovido."},
      {kPortuguese, LangText::yenivedahaiyiekipman,
       "Para ganhar, podemos encontrar <color=#81EBFF>equipamento</color> melhor, melhorar nossos "
       "comandantes com uma <sprite=6><color=#FFD200>insígnia</color>, ou comprar novos "
       "<color=#96FF81>móveis</color> para o escritório."},
      {kPortuguese, LangText::_vipkalici,
       "*Todas as características são <size=45><color=#84FF53>permanentes</color></size> e válidas "
       "<size=45><color=#84FF53>para sempre</color></size>."},
      {kPortuguese, LangText::kisabirreklambilet,
       "Assista a um anúncio curto e ganhe 2 bilhetes PvP."},
      {kPortuguese, LangText::commandermustbe4,
       "Devem haver 4 comandantes no carro para entrar na zona PvP."},
      {kPortuguese, LangText::ChestEventSubtitle,
       "Estes 4 comandantes só podem ser obtidos com este baú."},
      {kPortuguese, LangText::_x2subtitle, "Aumente seus ganhos em X3 por 1 hora."},
      {kPortuguese, LangText::_maksimum12saat, "Máximo 8 horas"},
      {kPortuguese, LangText::_taviye2x, "AUMENTO X3"},
      {kGerman, LangText::Menutitle, "MENÜ"},
      {kGerman, LangText::ayarlarbulut, "Einstellungen & Cloud"},
      {kGerman, LangText::yardimiletisim, "Hilfe & Kontakt"},
      {kGerman, LangText::banka, "Kristallbank"},
      {kGerman, LangText::seviye, "Level"},
      {kGerman, LangText::dakikam, "min"},
      {kGerman, LangText::dakikaminute, "Minute"},
      {kGerman, LangText::saatsaat, "Stunden"},
      {kGerman, LangText::odulual, "HOLE DIR DIE BELOHNUNG"},
      {kGerman, LangText::odulunusec, "Wähle deine Belohnung"},
      {kGerman, LangText::esyayukseltmekagidi1, "+1 Gemeinsame Ausrüstungssplitter"},
      {kGerman, LangText::esyayukseltmekagidi2, "+1 Seltene Ausrüstungssplitter"},
      {kGerman, LangText::eldeet, "Hol es dir"},
      {kGerman, LangText::dakika10, "-10 Minuten"},
      {kGerman, LangText::kisaltmasaat, "h"},
      {kGerman, LangText::kisaltmasaniye, "s"},
      {kGerman, LangText::kisaltmadakika, "m"},
      {kGerman, LangText::combo, "COMBO"},
      {kGerman, LangText::stun, "BETÄUBT"},
      {kGerman, LangText::reklam_kazancx,
       "Verdienen Sie 2x Einnahmen aus Ihrem Geschäft für 5 Minuten"},
      {kGerman, LangText::reklam_speedx,
       "Alle Mitarbeiter arbeiten 3 Minuten lang doppelt so schnell"},
      {kGerman, LangText::mutlu10musteri, "15 Neue und zufriedene Kunden"},
      {kGerman, LangText::_vipbonus2, "Bestellungsmaschine beschleunigt um das 2-fache"},
      {kGerman, LangText::_cevrimdisibonus1, "Fügen Sie 5 Stunden Ihrer Offline-Zeit hinzu."},
      {kGerman, LangText::_cevrimdisibonus2,
       "Erhalten Sie das 2-fache Einkommen, wenn der Laden geschlossen ist."},
      {kGerman, LangText::_cevrimdisibonus3, "400 Kristalle"},
      {kGerman, LangText::_sandik1subtitle, "Enthält 46 Kommandantenkarten."},
      {kGerman, LangText::_sandik2subtitle, "Enthält 68 Kommandantenkarten."},
      {kGerman, LangText::_bonuslar1subtitle,
       "Sie können Kristalle für Bonusverbesserungen verwenden. Sie können Pauschalzahlung, "
       "Schaufel und 5x Einnahmen für 3 Minuten erhalten."},
      {kGerman, LangText::orderteklifyeniteklifsub,
       "Holen Sie sich 3 neue Angebote direkt ohne zu warten!"},
      {kGerman, LangText::_elmaskasasititle, "KRISENBANK"},
      {kGerman, LangText::_elmaskasasibottomsubtitle,
       "Sie müssen mindestens <sprite=1>200 Kristalle sammeln, um die Bank zu erhalten."},
      {kGerman, LangText::al, "Hol es dir"},
      {kGerman, LangText::lv, "Lv."},
      {kGerman, LangText::gun, "Tag"},
      {kGerman, LangText::sniperrifle, "Scharfschützengewehr"},
      {kGerman, LangText::reklamguide,
       "Sie haben einen Werbegutschein erhalten. Lassen Sie uns mit diesem Werbecoupon den "
       "gesamten Laden mit doppelter Geschwindigkeit betreiben."},
      {kGerman, LangText::endsin, "Endet in:"},
      {kGerman, LangText::startsin, "Beginnt in:"},
      {kGerman, LangText::savasikazan, "GEWINNE DIE OPERATION"},
      {kGerman, LangText::puanlaritopla, "SAMMEL PUNKTE"},
      {kGerman, LangText::Event_YeniBolumeGec, "Wechsle zu einem neuen Bereich"},
      {kGerman, LangText::kisaltmagun, "Tag"},
      {kGerman, LangText::bonus_2xtitle, "x2 Verdienst"},
      {kGerman, LangText::bonus_2xsubtitle,
       "2-fache Umsatzsteigerung des Geschäfts für <color=#FFFE26>5 Minuten</color>."},
      {kGerman, LangText::bonus_5xtitle, "x5 Verdienst"},
      {kGerman, LangText::bonus_5xsubtitle,
       "5-fache Umsatzsteigerung des Geschäfts für <color=#FFFE26>3 Minuten</color>."},
      {kGerman, LangText::bonus_30pertitle, "30% Beschleunigung"},
      {kGerman, LangText::bonus_30persubtitle,
       "30% Beschleunigung für alle Geschäfte für <color=#FFFE26>3 Minuten</color>."},
      {kGerman, LangText::bonus_topluparatitle, "20 Minuten Bargeld"},
      {kGerman, LangText::bonus_kazihakititle, "20 Graben Schaufel"},
      {kGerman, LangText::merdiven_kaynakyok1, "Sie müssen Ihr Abzeichen auf Stufe 1 bringen."},
      {kGerman, LangText::you, "Du"},
      {kGerman, LangText::stunned, "BENOMMEN"},
      {kGerman, LangText::comboyapti, "KOMBO"},
      {kGerman, LangText::promoaciksubtitle,
       "Das beworbene Produkt erhält eine Geschwindigkeitssteigerung um "
       "<sprite=4><color=#56FFF0>x2</color> und eine Gewinnsteigerung um "
       "<sprite=0><color=#FFED00>x2</color>. Die große Mehrheit der eintreffenden Kunden wird von "
       "dem beworbenen Produkt angezogen."},
      {kGerman, LangText::yenivedahaiyiekipman,
       "Um zu gewinnen, können wir bessere <color=#81EBFF>Ausrüstung</color> finden, unsere "
       "Kommandanten mit einem <sprite=6><color=#FFD200>Abzeichen</color> verbessern oder neue "
       "<color=#96FF81>Möbel</color> für das Büro kaufen."},
      {kGerman, LangText::_vipkalici,
       "*Alle Funktionen sind <size=45><color=#84FF53>dauerhaft</color></size> und "
       "<size=45><color=#84FF53>für immer</color></size> gültig."},
      {kGerman, LangText::kisabirreklambilet,
       "Schauen Sie sich eine kurze Anzeige an und erhalten Sie 2 PvP-Tickets."},
      {kGerman, LangText::commandermustbe4,
       "Es müssen 4 Kommandanten im Auto sein, um die PvP-Zone zu betreten."},
      {kGerman, LangText::youwon, "Du hast gewonnen"},
      {kGerman, LangText::ChestEventSubtitle,
       "Diese 4 Kommandanten können nur mit dieser Truhe erhalten werden."},
      {kGerman, LangText::_x2subtitle, "Erhöhen Sie Ihre Einnahmen um das 3-fache für 1 Stunde."},
      {kGerman, LangText::_maksimum12saat, "Maximal 8 Stunden"},
      {kGerman, LangText::_taviye2x, "BOOST X3"},
      {kIndonesian, LangText::dakikam, "mnt"},
      {kIndonesian, LangText::saatsaat, "jam"},
      {kIndonesian, LangText::esyayukseltmekagidi1, "+1 Serpihan Peralatan Umum"},
      {kIndonesian, LangText::esyayukseltmekagidi2, "+1 Serpihan Peralatan Langka"},
      {kIndonesian, LangText::dakika10, "-10 Menit"},
      {kIndonesian, LangText::kisaltmasaat, "j"},
      {kIndonesian, LangText::kisaltmasaniye, "d"},
      {kIndonesian, LangText::kisaltmadakika, "m"},
      {kIndonesian, LangText::reklam_kazancx,
       "Dapatkan pendapatan 2x dari toko Anda selama 5 menit"},
      {kIndonesian, LangText::reklam_speedx,
       "Semua karyawan bekerja dua kali lipat lebih cepat selama 3 menit"},
      {kIndonesian, LangText::reklam_noads,
       "Dapatkan semua hadiah dengan satu klik tanpa menonton iklan"},
      {kIndonesian, LangText::mutlu10musteri, "15 Pelanggan Baru dan Bahagia"},
      {kIndonesian, LangText::_vipbonus2, "Kecepatan pekerjaan pesanan 2x"},
      {kIndonesian, LangText::_cevrimdisibonus1, "Tambahkan 5 jam ke waktu Anda secara offline."},
      {kIndonesian, LangText::_cevrimdisibonus2, "Dapatkan penghasilan 2x ketika toko tutup."},
      {kIndonesian, LangText::_cevrimdisibonus3, "400 Kristal"},
      {kIndonesian, LangText::_sandik1subtitle, "Berisi 46 kartu komandan."},
      {kIndonesian, LangText::_sandik2subtitle, "Berisi 68 kartu komandan."},
      {kIndonesian, LangText::_bonuslar1subtitle,
       "Anda dapat menggunakan kristal untuk perbaikan bonus. Anda dapat mendapatkan sekaligus, "
       "sekop, dan pendapatan 5x selama 3 menit."},
      {kIndonesian, LangText::orderteklifyeniteklifsub,
       "Dapatkan 3 tawaran baru langsung tanpa menunggu!"},
      {kIndonesian, LangText::_elmaskasasibottomsubtitle,
       "Anda perlu mengumpulkan setidaknya <sprite=1>200 Kristal untuk mendapatkan bank."},
      {kIndonesian, LangText::reklamguide,
       "Anda mendapatkan kupon iklan. Ayo jalankan seluruh toko dengan kecepatan 2x menggunakan "
       "kupon iklan ini."},
      {kIndonesian, LangText::kisaltmagun, "Hari"},
      {kIndonesian, LangText::bonus_2xtitle, "Pendapatan x2"},
      {kIndonesian, LangText::bonus_2xsubtitle,
       "Peningkatan pendapatan kedai 2x untuk <color=#FFFE26>5 minit</color>."},
      {kIndonesian, LangText::bonus_5xtitle, "Pendapatan x5"},
      {kIndonesian, LangText::bonus_5xsubtitle,
       "Peningkatan pendapatan kedai 5x untuk <color=#FFFE26>3 minit</color>."},
      {kIndonesian, LangText::bonus_30pertitle, "Pengakseleran 30%"},
      {kIndonesian, LangText::bonus_30persubtitle,
       "Pengakseleran 30% untuk semua kedai untuk <color=#FFFE26>3 minit</color>."},
      {kIndonesian, LangText::bonus_topluparatitle, "20 Minit Tunai"},
      {kIndonesian, LangText::bonus_kazihakititle, "20 Belanggeng Gali"},
      {kIndonesian, LangText::merdiven_kaynakyok1,
       "Anda mesti meningkatkan tahap lencana anda kepada 1."},
      {kIndonesian, LangText::promoaciksubtitle,
       "Produk yang dipromosikan mendapat peningkatan kelajuan <sprite=4><color=#56FFF0>x2</color> "
       "dan peningkatan keuntungan <sprite=0><color=#FFED00>x2</color>. Majoriti besar pelanggan "
       "yang masuk tertarik kepada produk yang dipromosikan."},
      {kIndonesian, LangText::yenivedahaiyiekipman,
       "Untuk menang, kita boleh mencari <color=#81EBFF>peralatan</color> yang lebih baik, "
       "meningkatkan komandan kita dengan <sprite=6><color=#FFD200>lencana</color>, atau membeli "
       "<color=#96FF81>perabot baru</color> untuk pejabat."},
      {kIndonesian, LangText::_vipkalici,
       "*Semua ciri adalah <size=45><color=#84FF53>kekal</color></size> dan sah "
       "<size=45><color=#84FF53>selamanya</color></size>."},
      {kIndonesian, LangText::kisabirreklambilet, "Tonton iklan pendek dan dapatkan 2 tiket PvP."},
      {kIndonesian, LangText::commandermustbe4,
       "Mesti ada 4 komander dalam kereta untuk memasuki zon PvP."},
      {kIndonesian, LangText::ChestEventSubtitle,
       "4 komandan ini hanya boleh diperoleh dengan peti ini."},
      {kIndonesian, LangText::_x2subtitle,
       "Tingkatkan pendapatan anda sebanyak 3 kali ganda selama 1 jam."},
      {kIndonesian, LangText::_maksimum12saat, "Maksimum 8 jam"},
      {kIndonesian, LangText::_taviye2x, "SOKONGAN X3"},
      {kUrdu, LangText::capa, "کپڑا"},
      {kUrdu, LangText::levelalsubtitle,
       "آپ اپنے کپڑے کی شاول کو اپ گریڈ کرکے بہتر سامان حاصل کرنے کی موجودگی کی سمبھاونا بڑھا سکتے "
       "ہیں۔"},
      {kUrdu, LangText::esyayukseltmekagidi1, "+1 عام سامان کا ٹکڑا"},
      {kUrdu, LangText::esyayukseltmekagidi2, "+1 نایاب سامان کا ٹکڑا"},
      {kUrdu, LangText::dakika10, "-10 منٹ"},
      {kUrdu, LangText::giydigimekipmanve, "استعمال میں ادوار اور ڈیٹا"},
      {kUrdu, LangText::kurek, "کپڑا"},
      {kUrdu, LangText::reklam_kazancx, "5 منٹ کے لئے اپنی دکان سے 2x کمائی حاصل کریں"},
      {kUrdu, LangText::reklam_speedx, "تمام ملازمین تین منٹ کے لئے دو گنا تیزی سے کام کرتے ہیں"},
      {kUrdu, LangText::mutlu10musteri, "15 نئے اور خوشگوار گاہک"},
      {kUrdu, LangText::ekipman, "ادوار"},
      {kUrdu, LangText::_vipbonus2, "آرڈر ورکر کی رفتار 2x بڑھائیں"},
      {kUrdu, LangText::_cevrimdisibonus1, "5 ساعت اضافہ کریں اپنے غیر موجودہ وقت میں۔"},
      {kUrdu, LangText::_cevrimdisibonus2, "2x کمائی حاصل کریں جب دکان بند ہو۔"},
      {kUrdu, LangText::_cevrimdisibonus3, "400 کرسٹل"},
      {kUrdu, LangText::_sandik1subtitle, "46 کمانڈر کارڈز شامل ہیں۔"},
      {kUrdu, LangText::_sandik2subtitle, "68 کمانڈر کارڈز شامل ہیں۔"},
      {kUrdu, LangText::_ekipmanchesttitle, "ادوار چیستس"},
      {kUrdu, LangText::_ekipmanchestsubtitle,
       "چیستیں جہاں آپ اپنی دکان کو بہتر بنانے کے لئے اقسام کے ادوار نکال سکتے ہیں۔ چیستوں سے "
       "نکلنے والا مال اپ گریڈ کیا جا سکتا ہے۔"},
      {kUrdu, LangText::_bonuslar1subtitle,
       "آپ کرسٹل کو بونس اپ گریڈز کے لئے استعمال کر سکتے ہیں۔ آپ بہتر بنا سکتے ہیں، کہودہ اور 3 "
       "منٹ کے لئے 5x کمائی حاصل کر سکتے ہیں۔"},
      {kUrdu, LangText::orderteklifyeniteklifsub,
       "بند کرنے کے بغیر 3 نئی پیشکشیں فوری طور پر حاصل کریں!"},
      {kUrdu, LangText::_elmaskasasibottomsubtitle,
       "آپ کو کم از کم <sprite=1>200 کرسٹلز جمع کرنے ہوں گے بینک حاصل کرنے کے لیے۔"},
      {kUrdu, LangText::_titleparkhead, "گاڑیوں کے مسافر"},
      {kUrdu, LangText::_parksubtitle, "ایک اضافی گاڑی کی پارکنگ علاقہ بنائیں۔"},
      {kUrdu, LangText::hali, "گلی"},
      {kUrdu, LangText::burstrifle, "بصیرت رائفل"},
      {kUrdu, LangText::oyunukapatma, "بھرتی کے دوران کھیل کو بند نہ کریں۔"},
      {kUrdu, LangText::guidetext7,
       "اورڈر وقت پر آنے پر منسلک کیئے جائیں گے۔ بیشک، ہم نے ایک ماموریت مکمل کی ہے، چلیں اور اپنا "
       "انعام حاصل کریں۔"},
      {kUrdu, LangText::guidetext8,
       "ہم بہترین پیش رفت کر رہے ہیں۔ میں آپ کو خود کی بہتریوں کیلئے اکیلا چھوڑ دیتا ہوں۔"},
      {kUrdu, LangText::guidetext9,
       "بوس، آپ نے کچھ سہولتیں انلام کر دی ہیں۔ ہمارے مشتریوں کو بھیجنے کے لیے ایک اشتہاری کوپن "
       "ہے۔"},
      {kUrdu, LangText::reklamguide,
       "آپ کے پاس ایک اشتہاری کوپن ہے۔ اس اشتہاری کوپن کے ساتھ مکمل دکان کو 2 گنا رفتار سے "
       "چلائیں۔"},
      {kUrdu, LangText::flamegun, "آتش بازی"},
      {kUrdu, LangText::bonus_2xtitle, "2 گناہ؛ کمائی"},
      {kUrdu, LangText::bonus_2xsubtitle, "5 منٹ کے لئے دکان کی کمائی میں 2 گناہ اضافہ۔"},
      {kUrdu, LangText::bonus_5xtitle, "5 گناہ؛ کمائی"},
      {kUrdu, LangText::bonus_5xsubtitle, "3 منٹ کے لئے دکان کی کمائی میں 5 گناہ اضافہ۔"},
      {kUrdu, LangText::bonus_30pertitle, "30٪ تیزی"},
      {kUrdu, LangText::bonus_30persubtitle, "3 منٹ کے لئے تمام دکانوں کے لئے 30٪ تیزی۔"},
      {kUrdu, LangText::bonus_topluparatitle, "20 منٹ رقم"},
      {kUrdu, LangText::bonus_kazihakititle, "20 کھدائی کا چھرا"},
      {kUrdu, LangText::bonus_kazihakisubtitle, "آپریشن علاقے میں استعمال کی جانے والی چھری۔"},
      {kUrdu, LangText::merdiven_kaynakyok1, "آپ کو اپنے بیج کو 1 کی سطح تک لے جانا ہوگا۔"},
      {kUrdu, LangText::promoaciksubtitle,
       "فروخت کردہ مصنوعہ <sprite=4><color=#56FFF0>x2</color> رفتار اور منافع میں "
       "<sprite=0><color=#FFED00>x2</color> اضافہ حاصل کرتا ہے۔ آنے والے زیادہ تر گاہک مرمون "
       "مصنوعہ کی جانب دھکیلتے ہیں۔"},
      {kUrdu, LangText::yenivedahaiyiekipman,
       "جیتنے کے لئے، ہم بہترین <color=#81EBFF>ذریعات</color> تلاش کر سکتے ہیں، ہمارے کمانڈروں کو "
       "ایک <sprite=6><color=#FFD200>بیج</color> کے ساتھ بہتر بنا سکتے ہیں، یا دفتر کے لئے نئے "
       "<color=#96FF81>فرنیچر</color> خرید سکتے ہیں۔"},
      {kUrdu, LangText::_vipkalici,
       "*تمام خصوصیات <size=45><color=#84FF53>مستقل</color></size> اور "
       "<size=45><color=#84FF53>ہمیشہ کے لئے</color></size> درست ہیں۔"},
      {kUrdu, LangText::reloadin, "دوبارہ لوڈ کریں"},
      {kUrdu, LangText::resetin, "دوبارہ ترتیب دیں"},
      {kUrdu, LangText::kisabirreklambilet, "ایک مختصر اشتہار دیکھیں اور 2 PvP ٹکٹ حاصل کریں۔"},
      {kUrdu, LangText::commandermustbe4,
       "Pvp زون میں داخل ہونے کے لئے گاڑی میں 4 کمانڈر ہونا ضروری ہے۔"},
      {kUrdu, LangText::_textKonusma1, "Acha shopping, shukriya!"},
      {kUrdu, LangText::_textKonusma2,
       "Mujhe yahan aakar khushi hui, maine woh cheez payi jo dhoondh raha tha."},
      {kUrdu, LangText::_textKonusma41,
       "Kakitangan ke intezaar mein thak gaya hai. Yahan hai gaadi!"},
      {kUrdu, LangText::ChestEventSubtitle,
       "صرف ان 4 کمانڈرز کو اس چیست کے ساتھ حاصل کیا جا سکتا ہے۔"},
      {kUrdu, LangText::_x2subtitle, "1 گھنٹے کے لئے اپنی آمدنی کو 3 گنا بڑھائیں۔"},
      {kUrdu, LangText::_maksimum12saat, "زیادہ سے زیادہ 8 گھنٹے"},
      {kUrdu, LangText::_taviye2x, "دوبارہ حمایت X3"},
      {kChinese, LangText::dakikam, "分钟"},
      {kChinese, LangText::saatsaat, "小时"},
      {kChinese, LangText::esyayukseltmekagidi1, "+1普通装备碎片"},
      {kChinese, LangText::esyayukseltmekagidi2, "+1稀有装备碎片"},
      {kChinese, LangText::dakika10, "-10分钟"},
      {kChinese, LangText::kisaltmasaat, "小时"},
      {kChinese, LangText::kisaltmasaniye, "秒"},
      {kChinese, LangText::kisaltmadakika, "分钟"},
      {kChinese, LangText::reklam_kazancx, "您的商店收入5分钟内翻倍"},
      {kChinese, LangText::reklam_speedx, "所有员工在3分钟内工作速度加倍"},
      {kChinese, LangText::reklam_noads, "一键获取所有奖励，无需观看广告"},
      {kChinese, LangText::mutlu10musteri, "15位新的快乐顾客"},
      {kChinese, LangText::_vippakettitle, "VIP 捆绑包"},
      {kChinese, LangText::_vipbonus2, "订单工人速度加快 2 倍"},
      {kChinese, LangText::_cevrimdisibonus1, "将 5 小时添加到您的离线时间。"},
      {kChinese, LangText::_cevrimdisibonus2, "商店关闭时，获得 2 倍收益。"},
      {kChinese, LangText::_cevrimdisibonus3, "400 水晶"},
      {kChinese, LangText::_sandik1subtitle, "包含 46 张指挥官卡。"},
      {kChinese, LangText::_sandik2subtitle, "包含 68 张指挥官卡。"},
      {kChinese, LangText::_kristalsubtitle, "允许您在商店中购买产品和宝箱。"},
      {kChinese, LangText::_bonuslar1subtitle,
       "您可以使用水晶进行奖励改进。您可以在3分钟内获得一次性收入、铲子和5倍收入"},
      {kChinese, LangText::orderteklifyeniteklifsub, "直接获得 3 个新提供，无需等待！"},
      {kChinese, LangText::_elmaskasasibottomsubtitle,
       "您至少需要收集 <sprite=1>200 水晶才能获得银行。"},
      {kChinese, LangText::al, "购买"},
      {kChinese, LangText::lv, "等级"},
      {kChinese, LangText::sniperrifle, "狙击步枪"},
      {kChinese, LangText::p90, "P90冲锋枪"},
      {kChinese, LangText::makinalitufek, "機槍"},
      {kChinese, LangText::helikopter, "直升機"},
      {kChinese, LangText::drone, "無人機"},
      {kChinese, LangText::ucak, "飛機"},
      {kChinese, LangText::eventtitle, "活動"},
      {kChinese, LangText::radareventname, "雷達活動"},
      {kChinese, LangText::endsin, "結束於:"},
      {kChinese, LangText::startsin, "開始於:"},
      {kChinese, LangText::Event_OrderYap, "完成訂單"},
      {kChinese, LangText::bonus_2xtitle, "2倍收入"},
      {kChinese, LangText::bonus_2xsubtitle, "商店收入增加2倍，持续<color=#FFFE26>5分钟</color>。"},
      {kChinese, LangText::bonus_5xtitle, "5倍收入"},
      {kChinese, LangText::bonus_5xsubtitle, "商店收入增加5倍，持续<color=#FFFE26>3分钟</color>。"},
      {kChinese, LangText::bonus_30pertitle, "30%加速"},
      {kChinese, LangText::bonus_30persubtitle,
       "所有商店加速30%，持续<color=#FFFE26>3分钟</color>。"},
      {kChinese, LangText::bonus_topluparatitle, "20分钟现金"},
      {kChinese, LangText::bonus_kazihakititle, "20挖掘铲"},
      {kChinese, LangText::merdiven_kaynakyok1, "你必须将你的徽章升级到1级。"},
      {kChinese, LangText::promoaciksubtitle,
       "推广产品速度增加 <sprite=4><color=#56FFF0>x2</color>，利润增加 "
       "<sprite=0><color=#FFED00>x2</color>。绝大多数进店客户会被推广产品吸引。"},
      {kChinese, LangText::yenivedahaiyiekipman,
       "为了获胜，我们可以寻找更好的<color=#81EBFF>装备</color>，用<sprite=6><color=#FFD200>徽章</"
       "color>提升我们的指挥官，或者为办公室购买新的<color=#96FF81>家具</color>。"},
      {kChinese, LangText::_vipkalici,
       "*所有功能都是<size=45><color=#84FF53>永久的</color></"
       "size>并且有效<size=45><color=#84FF53>永远</color></size>。"},
      {kChinese, LangText::reloadin, "重新加载"},
      {kChinese, LangText::resetin, "重置"},
      {kChinese, LangText::kisabirreklambilet, "观看简短广告，获取 2 张 PvP 票。"},
      {kChinese, LangText::commandermustbe4, "车上必须有 4 名指挥官才能进入 PvP 区域。"},
      {kChinese, LangText::mailsrevange, "邮件复仇"},
      {kChinese, LangText::_textKonusma30, "我需要找一辆适合我的车加入我的军队。"},
      {kChinese, LangText::ChestEventSubtitle, "这4名指挥官只能通过这个宝箱获得。"},
      {kChinese, LangText::_x2subtitle, "在1小时内将您的收入提高3倍。"},
      {kChinese, LangText::_maksimum12saat, "最多8小时"},
      {kChinese, LangText::_taviye2x, "支持X3"},
      {kChinese, LangText::tip, "提示"},
      {kFrench, LangText::Menutitle, "MENU"},
      {kFrench, LangText::bankafull, "La banque est pleine !"},
      {kFrench, LangText::seviye, "Niveau"},
      {kFrench, LangText::dakikam, "min"},
      {kFrench, LangText::dakikaminute, "minute"},
      {kFrench, LangText::saatsaat, "heures"},
      {kFrench, LangText::esyayukseltmekagidi1, "+1 Ferraille d'équipement commun"},
      {kFrench, LangText::esyayukseltmekagidi2, "+1 Ferraille d'équipement rare"},
      {kFrench, LangText::eldeet, "Obtiens-le"},
      {kFrench, LangText::dakika10, "-10 minutes"},
      {kFrench, LangText::kisaltmasaat, "h"},
      {kFrench, LangText::kisaltmasaniye, "s"},
      {kFrench, LangText::kisaltmadakika, "m"},
      {kFrench, LangText::baliktut, "ALLER À L'OPÉRATION!"},
      {kFrench, LangText::reklam_kazancx,
       "Gagnez 2x de revenus dans votre magasin pendant 5 minutes"},
      {kFrench, LangText::reklam_speedx,
       "Tous les employés travaillent deux fois plus vite pendant 3 minutes"},
      {kFrench, LangText::mutlu10musteri, "15 nouveaux clients heureux"},
      {kFrench, LangText::_vipbonus2, "La vitesse des travailleurs de commande est doublée"},
      {kFrench, LangText::_cevrimdisibonus1, "Ajoutez 5 heures à votre temps hors ligne."},
      {kFrench, LangText::_cevrimdisibonus2, "Gagnez 2x lorsque le magasin est fermé."},
      {kFrench, LangText::_cevrimdisibonus3, "400 cristaux"},
      {kFrench, LangText::_sandik1subtitle, "Contient 46 cartes de commandant."},
      {kFrench, LangText::_sandik2subtitle, "Contient 68 cartes de commandant."},
      {kFrench, LangText::_bonuslar1subtitle,
       "Vous pouvez utiliser des cristaux pour des améliorations bonus. Vous pouvez obtenir une "
       "somme forfaitaire, une pelle et des gains 5x pendant 3 minutes"},
      {kFrench, LangText::orderteklifyeniteklifsub,
       "Obtenez 3 nouvelles offres directement sans attendre !"},
      {kFrench, LangText::_elmaskasasibottomsubtitle,
       "Vous devez collecter au moins <sprite=1>200 cristaux pour obtenir la banque."},
      {kFrench, LangText::lv, "Nv."},
      {kFrench, LangText::reklamguide,
       "Vous avez un coupon publicitaire. Faisons tourner tout le magasin à 2x vitesse avec ce "
       "coupon publicitaire."},
      {kFrench, LangText::kisaltmagun, "Jour"},
      {kFrench, LangText::bonus_2xtitle, "Gains x2"},
      {kFrench, LangText::bonus_2xsubtitle,
       "Augmentation des gains du magasin x2 pendant <color=#FFFE26>5 minutes</color>."},
      {kFrench, LangText::bonus_5xtitle, "Gains x5"},
      {kFrench, LangText::bonus_5xsubtitle,
       "Augmentation des gains du magasin x5 pendant <color=#FFFE26>3 minutes</color>."},
      {kFrench, LangText::bonus_30pertitle, "Accélération de 30%"},
      {kFrench, LangText::bonus_30persubtitle,
       "Accélération de 30% pour tous les magasins pendant <color=#FFFE26>3 minutes</color>."},
      {kFrench, LangText::bonus_topluparatitle, "20 Minutes d'Argent"},
      {kFrench, LangText::bonus_kazihakititle, "20 Pelle de Fouille"},
      {kFrench, LangText::merdiven_kaynakyok1,
       "Vous devez augmenter le niveau de votre badge à 1."},
      {kFrench, LangText::promoaciksubtitle,
       "Le produit promu bénéficie d'une augmentation de vitesse de "
       "<sprite=4><color=#56FFF0>x2</color> et d'une augmentation des bénéfices de "
       "<sprite=0><color=#FFED00>x2</color>. Une grande majorité des clients entrants sont attirés "
       "par le produit promu."},
      {kFrench, LangText::yenivedahaiyiekipman,
       "Pour gagner, nous pouvons trouver un meilleur <color=#81EBFF>équipement</color>, améliorer "
       "nos commandants avec un <sprite=6><color=#FFD200>badge</color>, ou acheter de nouveaux "
       "<color=#96FF81>meubles</color> pour le bureau."},
      {kFrench, LangText::_vipkalici,
       "*Toutes les fonctionnalités sont <size=45><color=#84FF53>permanent</color></size> et "
       "valides <size=45><color=#84FF53>pour toujours</color></size>."},
      {kFrench, LangText::kisabirreklambilet,
       "Regardez une courte publicité et obtenez 2 billets PvP."},
      {kFrench, LangText::commandermustbe4,
       "Il doit y avoir 4 commandants dans la voiture pour entrer dans la zone PvP."},
      {kFrench, LangText::_tebriklertext, "FÉLICITATIONS!"},
      {kFrench, LangText::_textKonusma9, "Tu es très gentil et serviable, merci !"},
      {kFrench, LangText::ChestEventSubtitle,
       "Ces 4 commandants ne peuvent être obtenus qu'avec ce coffre."},
      {kFrench, LangText::_x2subtitle, "Augmentez vos gains de X3 pendant 1 heure."},
      {kFrench, LangText::_maksimum12saat, "Maximum 8 heures"},
      {kFrench, LangText::_taviye2x, "BOOST X3"},
      {kItalian, LangText::dakikaminute, "minuto"},
      {kItalian, LangText::saatsaat, "ore"},
      {kItalian, LangText::cikmaihtimali, "POSSIBILITÀ"},
      {kItalian, LangText::esyayukseltmekagidi1, "+1 Frammento di attrezzatura comune"},
      {kItalian, LangText::esyayukseltmekagidi2, "+1 Frammento di attrezzatura rara"},
      {kItalian, LangText::dakika10, "-10 Minuti"},
      {kItalian, LangText::reklam_kazancx, "Guadagna il doppio dal tuo negozio per 5 minuti"},
      {kItalian, LangText::reklam_speedx,
       "Tutti i dipendenti lavorano al doppio della velocità per 3 minuti"},
      {kItalian, LangText::mutlu10musteri, "15 Nuovi e Soddisfatti Clienti"},
      {kItalian, LangText::_vipbonus2, "La velocità del lavoratore dell'ordine aumenta del 2x"},
      {kItalian, LangText::_cevrimdisibonus1, "Aggiungi 5 ore al tuo tempo offline."},
      {kItalian, LangText::_cevrimdisibonus2, "Ottieni 2x guadagni quando il negozio è chiuso."},
      {kItalian, LangText::_cevrimdisibonus3, "400 Cristalli"},
      {kItalian, LangText::_sandik1subtitle, "Contiene 46 carte comandante."},
      {kItalian, LangText::_sandik2subtitle, "Contiene 68 carte comandante."},
      {kItalian, LangText::_bonuslar1subtitle,
       "Puoi usare i cristalli per miglioramenti bonus. Puoi ottenere una somma forfettaria, una "
       "pala e 5x guadagni per 3 minuti"},
      {kItalian, LangText::_bonuslar2subtitle,
       "Ottieni munizioni extra. Ciò ti aiuterà a migliorare le tue operazioni."},
      {kItalian, LangText::orderteklifyeniteklifsub,
       "Ottieni direttamente 3 nuove offerte senza aspettare!"},
      {kItalian, LangText::_elmaskasasibottomsubtitle,
       "Devi raccogliere almeno <sprite=1>200 Cristalli per ottenere la banca."},
      {kItalian, LangText::reklamguide,
       "Hai un coupon pubblicitario. Fai funzionare tutto il negozio a velocità doppia con questo "
       "coupon pubblicitario."},
      {kItalian, LangText::kisaltmagun, "Giorno"},
      {kItalian, LangText::bonus_2xtitle, "Guadagni x2"},
      {kItalian, LangText::bonus_2xsubtitle,
       "Aumento dei guadagni del negozio x2 per <color=#FFFE26>5 minuti</color>."},
      {kItalian, LangText::bonus_5xtitle, "Guadagni x5"},
      {kItalian, LangText::bonus_5xsubtitle,
       "Aumento dei guadagni del negozio x5 per <color=#FFFE26>3 minuti</color>."},
      {kItalian, LangText::bonus_30pertitle, "Accelerazione del 30%"},
      {kItalian, LangText::bonus_30persubtitle,
       "Accelerazione del 30% per tutti i negozi per <color=#FFFE26>3 minuti</color>."},
      {kItalian, LangText::bonus_topluparatitle, "20 Minuti di Denaro"},
      {kItalian, LangText::bonus_kazihakititle, "20 Pala da Scavo"},
      {kItalian, LangText::merdiven_kaynakyok1, "Devi portare il tuo distintivo al livello 1."},
      {kItalian, LangText::promoaciksubtitle,
       "Il prodotto promosso guadagna un aumento di velocità di "
       "<sprite=4><color=#56FFF0>x2</color> e un aumento di profitto di "
       "<sprite=0><color=#FFED00>x2</color>. La grande maggioranza dei clienti in arrivo è "
       "attratta dal prodotto promosso."},
      {kItalian, LangText::yenivedahaiyiekipman,
       "Per vincere, possiamo trovare una migliore <color=#81EBFF>attrezzatura</color>, migliorare "
       "i nostri comandanti con un <sprite=6><color=#FFD200>emblema</color>, o comprare nuovi "
       "<color=#96FF81>mobili</color> per l'ufficio."},
      {kItalian, LangText::_vipkalici,
       "*Tutte le funzionalità sono <size=45><color=#84FF53>permanentemente</color></size> e "
       "valide <size=45><color=#84FF53>per sempre</color></size>."},
      {kItalian, LangText::kisabirreklambilet,
       "Guarda un breve annuncio e ottieni 2 biglietti PvP."},
      {kItalian, LangText::commandermustbe4,
       "Deve esserci 4 comandanti nella macchina per entrare nella zona PvP."},
      {kItalian, LangText::_textKonusma4, "È stata un'esperienza fantastica come sempre."},
      {kItalian, LangText::ChestEventSubtitle,
       "Questi 4 comandanti possono essere ottenuti solo con questo baule."},
      {kItalian, LangText::_x2subtitle, "Aumenta le tue entrate del 3X per 1 ora."},
      {kItalian, LangText::_maksimum12saat, "Massimo 8 ore"},
      {kItalian, LangText::_taviye2x, "BOOST X3"},
      {kDutch, LangText::Menutitle, "MENU"},
      {kDutch, LangText::seviye, "Niveau"},
      {kDutch, LangText::dakikam, "min"},
      {kDutch, LangText::dakikaminute, "minuut"},
      {kDutch, LangText::saatsaat, "uren"},
      {kDutch, LangText::esyayukseltmekagidi1, "+1 Gewoon uitrustingsschroot"},
      {kDutch, LangText::esyayukseltmekagidi2, "+1 Zeldzaam uitrustingsschroot"},
      {kDutch, LangText::dakika10, "-10 Minuten"},
      {kDutch, LangText::kisaltmasaat, "u"},
      {kDutch, LangText::kisaltmasaniye, "s"},
      {kDutch, LangText::kisaltmadakika, "m"},
      {kDutch, LangText::reklam_kazancx, "Verdien 2x inkomsten uit je winkel gedurende 5 minuten"},
      {kDutch, LangText::reklam_speedx,
       "Alle werknemers werken twee keer zo snel gedurende 3 minuten"},
      {kDutch, LangText::mutlu10musteri, "15 Nieuwe en Tevreden Klanten"},
      {kDutch, LangText::_vipbonus2, "Bestelwerker versnelt 2x"},
      {kDutch, LangText::_cevrimdisibonus1, "Voeg 5 uur toe aan je offline tijd."},
      {kDutch, LangText::_cevrimdisibonus2, "Ontvang 2x inkomsten wanneer de winkel gesloten is."},
      {kDutch, LangText::_cevrimdisibonus3, "400 Kristallen"},
      {kDutch, LangText::_sandik1subtitle, "Bevat 46 commandantenkaarten."},
      {kDutch, LangText::_sandik2subtitle, "Bevat 68 commandantenkaarten."},
      {kDutch, LangText::_bonuslar1subtitle,
       "Je kunt kristallen gebruiken voor bonusverbeteringen. Je kunt eenmalig, schop en 5x "
       "inkomsten voor 3 minuten krijgen"},
      {kDutch, LangText::orderteklifyeniteklifsub,
       "Ontvang 3 nieuwe aanbiedingen direct zonder te wachten!"},
      {kDutch, LangText::_elmaskasasibottomsubtitle,
       "Je moet minstens <sprite=1>200 Kristallen verzamelen om de bank te krijgen."},
      {kDutch, LangText::lv, "Lv."},
      {kDutch, LangText::reklamguide,
       "Je hebt een advertentiecoupon. Laten we de hele winkel met deze advertentiecoupon op 2x "
       "snelheid draaien."},
      {kDutch, LangText::kisaltmagun, "Dag"},
      {kDutch, LangText::bonus_2xtitle, "x2 Verdiensten"},
      {kDutch, LangText::bonus_2xsubtitle,
       "Verdubbeling van de winkelverdiensten gedurende <color=#FFFE26>5 minuten</color>."},
      {kDutch, LangText::bonus_5xtitle, "x5 Verdiensten"},
      {kDutch, LangText::bonus_5xsubtitle,
       "Vijfvoudige verhoging van de winkelverdiensten gedurende <color=#FFFE26>3 "
       "minuten</color>."},
      {kDutch, LangText::bonus_30pertitle, "30% Versnelling"},
      {kDutch, LangText::bonus_30persubtitle,
       "30% versnelling voor alle winkels gedurende <color=#FFFE26>3 minuten</color>."},
      {kDutch, LangText::bonus_topluparatitle, "20 Minuten Contant"},
      {kDutch, LangText::bonus_kazihakititle, "20 Graafschop"},
      {kDutch, LangText::merdiven_kaynakyok1, "Je moet je badge naar niveau 1 brengen."},
      {kDutch, LangText::promoaciksubtitle,
       "Het gepromote product krijgt een snelheidsverhoging van "
       "<sprite=4><color=#56FFF0>x2</color> en een winstverhoging van "
       "<sprite=0><color=#FFED00>x2</color>. Een groot deel van de binnenkomende klanten wordt "
       "aangetrokken tot het gepromote product."},
      {kDutch, LangText::yenivedahaiyiekipman,
       "Om te winnen, kunnen we betere <color=#81EBFF>apparatuur</color> vinden, onze commandanten "
       "verbeteren met een <sprite=6><color=#FFD200>badge</color>, of nieuwe "
       "<color=#96FF81>meubels</color> kopen voor kantoor."},
      {kDutch, LangText::_vipkalici,
       "*Alle functies zijn <size=45><color=#84FF53>permanent</color></size> en geldig "
       "<size=45><color=#84FF53>voor altijd</color></size>."},
      {kDutch, LangText::kisabirreklambilet,
       "Bekijk een korte advertentie en ontvang 2 PvP-tickets."},
      {kDutch, LangText::commandermustbe4,
       "Er moeten 4 commandanten in de auto zijn om de PvP-zone te betreden."},
      {kDutch, LangText::_evolvedtext, "GEËVOLUEERD"},
      {kDutch, LangText::ChestEventSubtitle,
       "Deze 4 commandanten kunnen alleen worden verkregen met deze kist."},
      {kDutch, LangText::_x2subtitle, "Verhoog uw verdiensten met X3 gedurende 1 uur."},
      {kDutch, LangText::_maksimum12saat, "Maximaal 8 uur"},
      {kDutch, LangText::_taviye2x, "BOOST X3"},
      {kTurkish, LangText::sniperrifle, "Nişancı Tüfeği"},
      {kGerman, LangText::sniperrifle, "Scharfschützengewehr"},
      {kChinese, LangText::sniperrifle, "狙击步枪"},
  };
  // Each row sets its own language through In, so no row depends on the one before it. The last
  // one leaves the language at Chinese, which is why the check after the loop chooses Turkish
  // again.
  for (const auto& q : quoted) {
    // The comparison is by bytes, so the literals and the tables must use the same encoding and
    // the same form for accented letters. A letter stored as one character in the table and as a
    // base letter with a combining mark here would look the same and still fail. The property name
    // is added because the two texts alone would not say which row they belong to.
    EXPECT_EQ(In(q.code).Text(q.id), q.text) << kLanguages[q.code] << " " << LangTextName(q.id);
  }
  // Two spaces stand between the closing tag and "kazanç" in the Turkish table. The quoted row
  // above demands them as well, but they are easy to overlook there; with this check, closing the
  // gap in the table and in the quoted text alike still fails.
  EXPECT_THAT(In(kTurkish).promoaciksubtitle(), HasSubstr("<color=#FFED00>x2</color>  kazanç"));
}

struct TitleCase {
  int code;
  // A function and not a finished string, because the title depends on the language in force when
  // it is built. The cases are listed before the loop chooses a language, so a title made at that
  // point would be in whatever language was set last. The same goes for
  // L::GetText("silahlaricons_0") inside some of them: it gives "Nişancı Tüfeği" under Turkish and
  // "Scharfschützengewehr" under German.
  std::function<std::string()> build;
  // Where the values stand in the sentence is up to each language: Turkish starts its upgrade
  // title with the name, and Indonesian ends its parking title with the count, "Membangun area
  // parkir sebanyak 12". Between themselves the values keep the English order, name or desk before
  // count, as the marks test demands.
  const char* title;
};

// The title functions are static and take their language from GameManager::Language. The level or
// count is the first argument, and a name or desk the second: Ozel_GorevTitleGirKasiyer(10, 2) is
// level 10 for desk 2, shown in English as "Upgrade Cashier (2) to level 10". The English rows go
// through eleven functions; the other languages try a selection of them.
TEST(LangTablesTest, MissionTitlesOfEachLanguage) {
  using L = Lang;
  // Numbers go in as plain digits: 1000 gets no separator and -5 keeps its sign. The words do not
  // follow the number, so Russian has "товаров" for 25 and for 1. An empty name leaves the spaces
  // on both sides, as in "Mejorar  al nivel 5". The name "%s {count} 100%" must come out
  // unchanged: putting the name in first and then replacing {count} in the result would turn it
  // into "%s 5 100%".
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
    // Has to stay ahead of the call to build(), which reads this value. It is set directly and not
    // through In, since the static functions need no Lang object.
    GameManager::Language = c.code;
    // Only the language is added to the message, as the expected title itself tells which case
    // failed.
    EXPECT_EQ(c.build(), c.title) << kLanguages[c.code];
  }
}

// The rows that a language writes as in English, by design.
struct SameAsEnglish {
  // Finds both the language's file and its name, so the entries of the list may stand in any
  // order.
  int code;
  // The ids whose text must be byte for byte the English one. The list is checked both ways: a
  // listed text that differs fails, and so does an unlisted one that is equal and has words.
  // Translating such a row therefore means removing it here, and if the row is also among the
  // quoted texts above, the words there have to change too.
  std::vector<LangText> ids;
};

// Returns a reference to a static that is built on the first call, so the test can ask once for
// the size and again for the loop without building the lists twice.
const std::vector<SameAsEnglish>& RowsSameAsEnglish() {
  using T = LangText;
  // One entry for each language besides English. Russian and Chinese have empty lists and must
  // still be present, because the test visits only languages that have an entry. What counts is
  // equality with the English text of the same id: Turkish kisaltmasaniye is "s" as in English and
  // is listed, while Turkish kisaltmasaat is also "s" but English has "h" there, so it is not.
  // Likewise German lists combo, "COMBO", but not comboyapti, "KOMBO".
  static const std::vector<SameAsEnglish> rows = {
      {kTurkish,
       {T::kisaltmasaniye, T::market, T::_titlehead, T::tank, T::drone, T::thompsongun, T::radar}},
      {kSpanish,
       {T::dakikam, T::kisaltmasaat, T::kisaltmasaniye, T::kisaltmadakika, T::combo, T::comboyapti,
        T::thompsongun, T::radar, T::total}},
      {kRussian, {}},
      {kPortuguese,
       {T::Menutitle, T::dakikam, T::kisaltmasaat, T::kisaltmasaniye, T::kisaltmadakika, T::combo,
        T::sans, T::drone, T::thompsongun, T::radar, T::comboyapti, T::total}},
      {kGerman,
       {T::upgradetitle,
        T::gelistir,
        T::seviye,
        T::dakikam,
        T::promoduraklat,
        T::kisaltmasaat,
        T::kisaltmasaniye,
        T::kisaltmadakika,
        T::baslat,
        T::combo,
        T::sans,
        T::yenileme,
        T::operasyon,
        T::yagma,
        T::GELiSTiR,
        T::_titleotobus,
        T::lv,
        T::bolgesi,
        T::revolver,
        T::thompsongun,
        T::radar,
        T::standardpass,
        T::_offlineArtis_2title,
        T::_offlineArtis_3title,
        T::_taviye2x}},
      {kIndonesian,
       {T::Menutitle, T::promosyonresetle, T::kisaltmadakika, T::_titleotobus, T::lv, T::revolver,
        T::tank, T::shotgun, T::drone, T::thompsongun, T::radar}},
      {kUrdu, {T::kisaltmasaat, T::kisaltmasaniye, T::kisaltmadakika, T::_cevrimdisipakettitle}},
      {kChinese, {}},
      {kFrench,
       {T::Menutitle,      T::destek,     T::profit,        T::kalite_rare,  T::dakikam,
        T::dakikaminute,   T::promotitle, T::promoduraklat, T::kisaltmasaat, T::kisaltmasaniye,
        T::kisaltmadakika, T::combo,      T::sans,          T::_titleotobus, T::bolgesi,
        T::masaustu,       T::revolver,   T::bazuka,        T::drone,        T::thompsongun,
        T::gorevtitle,     T::git,        T::radar,         T::comboyapti,   T::liderler,
        T::total,          T::_taviye2x}},
      {kItalian,
       {T::Menutitle, T::privacy, T::dakikam, T::promosyonresetle, T::kisaltmasaat,
        T::kisaltmasaniye, T::kisaltmadakika, T::combo, T::lv, T::revolver, T::drone,
        T::thompsongun, T::radar, T::comboyapti, T::_taviye2x}},
      {kDutch,
       {T::Menutitle,
        T::yardimiletisim,
        T::privacy,
        T::open,
        T::upgradetitle,
        T::gelistir,
        T::dakikam,
        T::promosyonresetle,
        T::kisaltmasaniye,
        T::kisaltmadakika,
        T::baslat,
        T::combo,
        T::GELiSTiR,
        T::_titleotobus,
        T::lv,
        T::bitki,
        T::revolver,
        T::tank,
        T::shotgun,
        T::drone,
        T::thompsongun,
        T::minigun,
        T::radar,
        T::comboyapti,
        T::_gelirartis_1title,
        T::_offlineArtispacktitle,
        T::_offlineArtis_2title,
        T::_taviye2x,
        T::tip}},
  };
  return rows;
}

// Whether a text has anything to translate: letters besides its tags and mission-title values.
bool HasWords(const std::string& text) {
  // Unlike the pattern in Marks this one leaves out the zero-width space, which needs no removal:
  // its UTF-8 bytes are outside the ASCII letters tested for below. The tags must go because their
  // names are made of letters; "color" or "sprite" would otherwise count as words.
  static const std::regex marks("<[^>]*>|\\{name\\}|\\{count\\}|\\{desk\\}");
  // Each match is replaced by nothing. "Sell {count} products" shrinks to "Sell  products" and
  // still has words, while a text made of an icon tag and "200" shrinks to "200" and has none.
  const std::string rest = std::regex_replace(text, marks, "");
  // Looks for ASCII letters only, which is enough because the argument is an English text; a
  // Russian or Chinese text would come out as having no words. The range comparisons do not depend
  // on the locale, and they work for the negative char values that UTF-8 bytes can have, which
  // std::isalpha does not accept.
  return std::any_of(rest.begin(), rest.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Finds texts left untranslated by comparing each row with the English row of the same id. It
// works on the raw texts, so a title is compared with its placeholders and not with filled-in
// values. It can tell only that a text is not the English one, not that it is in the right
// language: German comboyapti passes with "KOMBO" because English has "COMBO".
TEST(LangTablesTest, EveryTextIsInItsOwnLanguage) {
  const std::vector<std::string> english = RawTexts(kEnglish);
  // Eleven is the twelve languages less English. Without this check a language missing from the
  // list would be skipped in silence, as the loop below goes by the entries. ASSERT ends the test
  // at once, before an incomplete list can give a result that looks like a full one.
  ASSERT_EQ(RowsSameAsEnglish().size(), 11u);
  for (const SameAsEnglish& language : RowsSameAsEnglish()) {
    const std::vector<std::string> texts = RawTexts(language.code);
    // Collects the untranslated rows of one language, so that a table with many of them gives one
    // failure with the whole list instead of one failure per row. Declared inside the loop, it
    // starts empty for each language.
    std::vector<std::string> stillEnglish;
    for (LangText id : AllTexts()) {
      // The same index serves both tables, since row i holds the same property in each file that
      // passes Parse.
      const auto i = static_cast<std::size_t>(id);
      // An empty text differs from the English one and would pass as translated further down, so
      // it is ruled out here on its own.
      EXPECT_FALSE(texts[i].empty()) << kLanguages[language.code] << " " << LangTextName(id);
      // A row takes one of three ways. A listed one must equal the English; an unlisted one that
      // equals it and has words is noted as untranslated; the rest pass, because the text differs
      // or has nothing to translate. The list is asked first, so a listed row is not noted even
      // though it has words: Spanish radar, "Radar", ends in the first branch.
      if (Contains(language.ids, id)) {
        // Fails when a listed row has since been translated. That keeps old entries from staying
        // behind, where they would let the row fall back to English unnoticed.
        EXPECT_EQ(texts[i], english[i])
            << kLanguages[language.code] << " " << LangTextName(id) << " is written as in English";
      } else if (texts[i] == english[i] && HasWords(english[i])) {
        // The entry shows the property and the English text, for example loading "Loading", so
        // that the row can be found in the table without another lookup.
        stillEnglish.push_back(std::string(LangTextName(id)) + " \"" + english[i] + "\"");
      }
    }
    // On failure the matcher prints the collected entries, and the added message gives the
    // language and their number. The check is inside the loop over the languages and uses EXPECT,
    // so each language reports for itself and a fault in one does not hide those of the next.
    EXPECT_THAT(stillEnglish, IsEmpty())
        << kLanguages[language.code] << ": " << stillEnglish.size() << " texts still in English";
  }
}

}  // namespace
