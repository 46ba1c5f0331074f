#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "app/Options.h"
#include "engine/platform/Settings.h"

// A deployment setting the game knows: its key (also its path in the configuration file:
// "cloud.host" is the member "host" of the object "cloud"), the flag that overrides it, whether
// it is a web address (checked against the engine's address rule at start-up), and the values it
// may take ("done|unavailable"; nullptr: any text).
struct SettingKey {
  const char* key;
  const char* flag;
  const char* help;
  bool address;
  const char* choices = nullptr;
};

std::span<const SettingKey> SettingKeys();

// The configuration file looked for in the data folder when --config is not given.
inline constexpr const char* kDefaultConfigFile = "config.json";

// The settings of this run: the configuration file (--config FILE, else config.json in the data
// folder when there is one), then each flag over its key. nullopt, with a message naming the
// file and the key path, for a file that cannot be read or parsed, an unknown key, a value that
// is not text, or an address the engine would refuse.
std::optional<engine::Settings> LoadSettings(const Options& options,
                                             const std::filesystem::path& dataDir,
                                             std::string* error);
