/*
 * Answers device questions from the environment, the build and the system's interface list.
 * Language and network state are read afresh at each call, so a change shows at the next one.
 */
#include "engine/platform/SystemInfo.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <string>

#include "engine/BuildInfo.h"

namespace engine {

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // "pt_BR.UTF-8" gives base "pt_BR", lang "pt" and rest "BR"; a name without separators stays
  // whole.
  std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  std::string_view lang = base.substr(0, base.find_first_of("_-"));
  // The size test is needed: with no separator, substr would start past the end and throw.
  std::string_view rest = lang.size() < base.size() ? base.substr(lang.size() + 1) : "";
  struct Pair {
    std::string_view code;
    SystemLanguage value;
  };
  static constexpr Pair kCodes[] = {
      {"en", SystemLanguage::English},    {"tr", SystemLanguage::Turkish},
      {"es", SystemLanguage::Spanish},    {"ru", SystemLanguage::Russian},
      {"pt", SystemLanguage::Portuguese}, {"de", SystemLanguage::German},
      {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
      {"fr", SystemLanguage::French},     {"it", SystemLanguage::Italian},
      {"nl", SystemLanguage::Dutch},      {"ur", SystemLanguage::Urdu},
      {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"ar", SystemLanguage::Arabic},     {"hi", SystemLanguage::Hindi},
      {"pl", SystemLanguage::Polish},
  };
  if (lang == "zh") {
    if (rest.empty()) return SystemLanguage::Chinese;
    // The script may be followed by a region, as in "Hant_HK", hence the prefix test.
    if (rest == "TW" || rest == "HK" || rest == "MO" || rest.starts_with("Hant")) {
      return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
  }
  for (const auto& p : kCodes) {
    if (p.code == lang) return p.value;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DesktopSystemInfo::language() const {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first variable with text decides, even when its language turns out Unknown; the later
    // ones are then not consulted.
    if (v && *v) return LanguageFromLocale(v);
  }
  return SystemLanguage::Unknown;
}

std::string DesktopSystemInfo::appVersion() const {
  return kAppVersion;
}

bool DesktopSystemInfo::networkReachable() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // An interface may carry no address, so ifa_addr can be null.
    up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
         !(i->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

}  // namespace engine
