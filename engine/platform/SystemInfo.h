#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device languages the game can meet. Chinese comes three ways, as phones report it: the
// plain language and its simplified and traditional variants.
enum class SystemLanguage {
  Unknown,
  English,
  Turkish,
  Spanish,
  Russian,
  Portuguese,
  German,
  Indonesian,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  Italian,
  Dutch,
  Urdu,
  Japanese,
  Korean,
  Arabic,
  Hindi,
  Polish,
};

// Facts about the device the game asks: its language, the application's version text, and
// whether it can reach any network (carrier data or a local network).
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  virtual SystemLanguage language() const = 0;
  virtual std::string appVersion() const = 0;
  virtual bool networkReachable() const = 0;
};

// Desktop: the language from the locale variables (LC_ALL, LC_MESSAGES, LANG, in that order;
// "zh" alone is plain Chinese, "zh_CN"/"zh_SG"/"zh_Hans" simplified, "zh_TW"/"zh_HK"/"zh_Hant"
// traditional), the version from the build, a network while any interface besides the
// loopback is up.
class DesktopSystemInfo final : public SystemInfo {
 public:
  SystemLanguage language() const override;
  std::string appVersion() const override;
  bool networkReachable() const override;
};

// Test stand-in with settable answers.
class FakeSystemInfo final : public SystemInfo {
 public:
  SystemLanguage lang = SystemLanguage::English;
  std::string version = "1.0.0";
  bool network = true;
  SystemLanguage language() const override { return lang; }
  std::string appVersion() const override { return version; }
  bool networkReachable() const override { return network; }
};

// A locale name such as "pt_BR.UTF-8" as a device language.
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace engine
