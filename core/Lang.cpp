/*
 * Turns text ids into strings of the current language. Get picks the shared object of the language
 * by GameManager::Language, and Text asks that object's table for the string, handing over the
 * three mission values. The mission title functions store their arguments in those statics first
 * and then read the title, so a later call overwrites what an earlier one stored.
 */
#include "core/Lang.h"

#include <array>
#include <utility>

#include "core/GameManager.h"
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
#include "localization/LangTable.h"
#include "localization/LangUR.h"
#include "localization/LangiT.h"

namespace {

// Expanded from the same list as the LangText enum, so the place of a name equals the value of its
// id.
constexpr std::array<std::string_view, kLangTextCount> kNames = {
#define LANG_TEXT(name) #name,
#include "core/Lang.def"
#undef LANG_TEXT
};

struct IconName {
  std::string_view key;
  LangText text;
};

// The station icons that have a weapon name of their own.
constexpr std::array<IconName, 21> kIconNames = {{
    {"silahlaricons_0", LangText::sniperrifle},    {"silahlaricons_1", LangText::revolver},
    {"silahlaricons_2", LangText::shotgun},        {"silahlaricons_3", LangText::pistol},
    {"silahlaricons_4", LangText::assaultrifle},   {"silahlaricons_5", LangText::p90},
    {"silahlaricons_6", LangText::burstrifle},     {"silahlaricons_7", LangText::tank},
    {"silahlaricons_8", LangText::helikopter},     {"silahlaricons2_0", LangText::bazuka},
    {"silahlaricons2_1", LangText::crossbow},      {"silahlaricons2_2", LangText::bicak},
    {"silahlaricons2_3", LangText::makinalitufek}, {"silahlaricons3_0", LangText::roketatar},
    {"silahlaricons3_1", LangText::minigun},       {"silahlaricons3_2", LangText::drone},
    {"silahlaricons3_3", LangText::thompsongun},   {"silahlaricons4_0", LangText::flamegun},
    {"silahlaricons4_1", LangText::webgun},        {"silahlaricons4_2", LangText::ucak},
    {"silahlaricons4_3", LangText::hafifmakineli},
}};

// The value has to be stored before Text runs, because Text copies the statics at the moment of
// the call.
std::string Title(LangText id, int upgrade) {
  Lang::Ozel_GorevUpgradeDeger = upgrade;
  return Lang::Get().Text(id);
}

}  // namespace

// An id outside the list makes at() throw std::out_of_range; a negative one becomes a huge index
// and throws too.
std::string_view LangTextName(LangText id) {
  return kNames.at(static_cast<std::size_t>(id));
}

// The language objects are built on the first call and live until the program ends, so the
// returned reference stays valid. The code is read anew on each call, so a changed language shows
// from the next text fetched.
const Lang& Lang::Get() {
  static const LangEN en;
  static const LangTR tr;
  static const LangES es;
  static const LangRU ru;
  static const LangPR pr;
  static const LangGR gr;
  static const LangIN in;
  static const LangUR ur;
  static const LangCH ch;
  static const LangFR fr;
  static const LangiT it;
  static const LangFLE fle;
  // In the order of the language codes 0 to 11.
  static const std::array<const Lang*, 12> byCode = {&en, &tr, &es, &ru, &pr, &gr,
                                                     &in, &ur, &ch, &fr, &it, &fle};
  const int code = GameManager::Language;
  // The test for a negative code must come before the cast to an unsigned index. With twelve
  // entries, 11 gives the last one, while 12 and -1 give English.
  if (code < 0 || code >= static_cast<int>(byCode.size())) return en;
  return *byCode[static_cast<std::size_t>(code)];
}

// The key must match exactly: "silahlaricons_3" gives the pistol text, while "silahlaricons_9"
// runs through the list and falls out.
std::string Lang::GetText(std::string_view key) {
  for (const auto& icon : kIconNames) {
    if (icon.key == key) return Get().Text(icon.text);
  }
  // This fallback is fixed text and is not translated.
  return "Rifle";
}

std::string Lang::Text(LangText id) const {
  return table().Text(id, {Ozel_Gorevisim, Ozel_GorevUpgradeDeger, Ozel_GorevNum});
}

// The name stays stored after the call, so reading this title again later shows the same area
// until another call replaces it.
std::string Lang::Ozel_GorevTitleGirUpgrade(int upgrade, std::string bolgeisim) {
  Ozel_Gorevisim = std::move(bolgeisim);
  return Title(LangText::GorevUpgradeTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirKasiyer(int upgrade, int kasiyernum) {
  Ozel_GorevNum = kasiyernum;
  return Title(LangText::GorevKasiyerTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirSatis(int upgrade) {
  return Title(LangText::GorevSatisTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirOtopark(int upgrade) {
  return Title(LangText::GorevOtoparkTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirKristal(int upgrade) {
  return Title(LangText::GorevKristalTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirOrder(int upgrade) {
  return Title(LangText::GorevOrderTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirCalisan(int upgrade) {
  return Title(LangText::GorevCalisanAlTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirPromosyon(int upgrade) {
  return Title(LangText::GorevPromosyonTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirKutuAcilim(int upgrade) {
  return Title(LangText::GorevKutuTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirKazi(int upgrade) {
  return Title(LangText::GorevKaziTitle, upgrade);
}

std::string Lang::Ozel_GorevTitleGirOperasyon(int upgrade) {
  return Title(LangText::GorevOperasyonTitle, upgrade);
}

void Lang::ResetStatics() {
  Ozel_GorevUpgradeDeger = 0;
  Ozel_Gorevisim.clear();
  Ozel_GorevNum = 0;
}
