#pragma once

#include <string>
#include <string_view>

class LangTable;

// Every text property, by its place in the fixed order of core/Lang.def (0 is the first).
enum class LangText : int {
#define LANG_TEXT(name) name,
#include "core/Lang.def"
#undef LANG_TEXT
};

inline constexpr int kLangTextCount = 0
#define LANG_TEXT(name) +1
#include "core/Lang.def"
#undef LANG_TEXT
    ;
static_assert(kLangTextCount == 497);

// The mission titles come first in the order and are built from the statics of Lang.
inline constexpr int kLangMissionTitleCount = 11;
static_assert(static_cast<int>(LangText::GorevOperasyonTitle) == kLangMissionTitleCount - 1);

constexpr bool IsMissionTitle(LangText id) {
  return static_cast<int>(id) >= 0 && static_cast<int>(id) < kLangMissionTitleCount;
}

// The property's name, as the table files write it.
std::string_view LangTextName(LangText id);

// The text provider: every text the player reads comes from the table of the current language,
// fetched when it is shown. The twelve language classes (localization/) supply the tables; none
// holds state, so one shared object per language serves every caller.
class Lang {
 public:
  virtual ~Lang() = default;

  // The table of GameManager::Language; a code outside 0 to 11 (only a damaged save holds one)
  // reads as English.
  static const Lang& Get();

  // The weapon name of a station's icon in the current language; "Rifle" for any other key.
  static std::string GetText(std::string_view key);

  // The values the mission titles show, read at the moment a title is read.
  static inline int Ozel_GorevUpgradeDeger = 0;
  static inline std::string Ozel_Gorevisim;
  static inline int Ozel_GorevNum = 0;

  // Each stores its arguments in the statics above and returns its title in the current
  // language.
  static std::string Ozel_GorevTitleGirUpgrade(int upgrade, std::string bolgeisim);
  static std::string Ozel_GorevTitleGirKasiyer(int upgrade, int kasiyernum);
  static std::string Ozel_GorevTitleGirSatis(int upgrade);
  static std::string Ozel_GorevTitleGirOtopark(int upgrade);
  static std::string Ozel_GorevTitleGirKristal(int upgrade);
  static std::string Ozel_GorevTitleGirOrder(int upgrade);
  static std::string Ozel_GorevTitleGirCalisan(int upgrade);
  static std::string Ozel_GorevTitleGirPromosyon(int upgrade);
  static std::string Ozel_GorevTitleGirKutuAcilim(int upgrade);
  static std::string Ozel_GorevTitleGirKazi(int upgrade);
  static std::string Ozel_GorevTitleGirOperasyon(int upgrade);

  static void ResetStatics();

  // A property by its place in the order; a mission title is built from the statics above.
  std::string Text(LangText id) const;

  // One member per property of core/Lang.def, named as the property: Lang::Get().loading().
#define LANG_TEXT(name)          \
  std::string name() const {     \
    return Text(LangText::name); \
  }
#include "core/Lang.def"
#undef LANG_TEXT

 protected:
  Lang() = default;
  virtual const LangTable& table() const = 0;
};
