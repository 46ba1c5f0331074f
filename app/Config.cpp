/*
 * Holds the table of deployment settings and merges their values for one run. The JSON file is
 * flattened into dotted keys first, then the command line's flags replace values, and the address
 * and choice rules are tested on the merged result. Problems gather in one list, so a failed start
 * can report several at once. ParseOptions and Usage read the same table through SettingKeys,
 * which keeps flags, help text and file keys in step.
 */
#include "app/Config.h"

#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/content/ContentReader.h"
#include "engine/net/WebAddress.h"

namespace {

// A new row here is enough for the file reader, the flag parser and the help text to take the
// setting; the help lists the rows in this order.
constexpr SettingKey kKeys[] = {
    {"cloud.host", "--cloud-host", "web host of the cloud-backup script", true},
    {"cloud.apiKey", "--cloud-api-key", "API key of the cloud-backup script", false},
    {"schedule.host", "--schedule-host", "web host of the event schedule file", true},
    {"docdb.host", "--docdb-host", "web host of the document database of the player records", true},
    {"docdb.project", "--docdb-project", "project of the document database", false},
    {"links.market", "--link-market", "the game's page in the app market", true},
    {"links.support", "--link-support", "the maker's support page", true},
    {"links.website", "--link-website", "the maker's home page", true},
    {"links.photos", "--link-photos", "the maker's photo-sharing page", true},
    {"links.videos", "--link-videos", "the maker's video channel", true},
    {"links.privacy", "--link-privacy", "the maker's privacy policy", true},
    {"links.terms", "--link-terms", "the maker's terms of use", true},
    {"links.advertPrivacy1", "--link-advert-privacy-1", "advertising network 1's privacy policy",
     true},
    {"links.advertPrivacy2", "--link-advert-privacy-2", "advertising network 2's privacy policy",
     true},
    {"links.advertPrivacy3", "--link-advert-privacy-3", "advertising network 3's privacy policy",
     true},
    {"review.answer", "--review-answer", "what the desktop's stand-in in-app review answers", false,
     "done|unavailable"},
    {"webproto.host", "--webproto-host", "address of the player-list web prototype's script", true},
    {"webproto.privateKey", "--webproto-key", "key the player-list web prototype's script checks",
     false},
};

// Whether `value` is one of the `|`-separated choices.
bool OneOf(std::string_view value, std::string_view choices) {
  while (!choices.empty()) {
    // For "unavailable" in "done|unavailable", the first pass compares "done" and drops five
    // characters; the second finds no bar, so substr takes the whole remainder, which matches.
    const std::size_t bar = choices.find('|');
    if (choices.substr(0, bar) == value) return true;
    if (bar == std::string_view::npos) break;
    choices.remove_prefix(bar + 1);
  }
  return false;
}

const SettingKey* Known(std::string_view key) {
  for (const SettingKey& k : kKeys) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

// Every member of the file, nested objects as dotted paths; each must be a known key with text.
void ReadMembers(const nlohmann::json& object, const std::string& prefix, const std::string& file,
                 engine::Settings& settings, engine::ContentErrors& errors) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string path = prefix.empty() ? it.key() : prefix + "." + it.key();
    // Objects are entered before the key is looked up, so "cloud" needs no row of its own:
    // {"cloud": {"host": "x"}} is reached as the path "cloud.host".
    if (it.value().is_object()) {
      ReadMembers(it.value(), path, file, settings, errors);
    } else if (!Known(path)) {
      errors.Add(file, path, "is not a setting this game knows");
    } else if (!it.value().is_string()) {
      errors.Add(file, path, "must be text");
    } else {
      settings.Set(path, it.value().get<std::string>());
    }
  }
}

}  // namespace

std::span<const SettingKey> SettingKeys() {
  return kKeys;
}

std::optional<engine::Settings> LoadSettings(const Options& options,
                                             const std::filesystem::path& dataDir,
                                             std::string* error) {
  engine::Settings settings;
  engine::ContentErrors errors;
  std::optional<std::filesystem::path> file = options.configFile;
  std::error_code ec;
  // Only the default file is tested for existence, so its absence is no error, while a path from
  // --config goes to the loader regardless. With the error code, a failed lookup counts as no file
  // instead of throwing.
  if (!file && std::filesystem::exists(dataDir / kDefaultConfigFile, ec)) {
    file = dataDir / kDefaultConfigFile;
  }
  if (file) {
    const std::string name = file->string();
    if (auto json = engine::LoadJsonFile(*file, name, errors)) {
      if (json->is_object()) {
        ReadMembers(*json, "", name, settings, errors);
      } else {
        errors.Add(name, "", "must be a JSON object");
      }
    }
  }
  // Where each value came from, for the messages: the file, or the flag that replaced it.
  std::map<std::string, std::string, std::less<>> source;
  // Values exist here only if a file was read, so file holds a path whenever the loop body runs.
  for (const auto& [key, value] : settings.values())
    source[key] = file->string();
  for (const auto& [key, value] : options.settings) {
    settings.Set(key, value);
    // Known finds a row here as long as the keys come from ParseOptions, which copies them from
    // the table.
    source[key] = Known(key)->flag;
  }
  // After the merge, a bad address in the file goes unreported when a flag has replaced it; an
  // unknown key in the file still fails the load.
  for (const SettingKey& k : kKeys) {
    if (!settings.Has(k.key)) continue;
    if (k.address) {
      std::string problem = engine::CheckWebAddress(settings.Get(k.key));
      if (!problem.empty()) errors.Add(source[k.key], k.key, problem);
    }
    if (k.choices && !OneOf(settings.Get(k.key), k.choices)) {
      errors.Add(source[k.key], k.key, std::string("must be one of ") + k.choices);
    }
  }
  if (!errors.empty()) {
    *error = errors.Report();
    return std::nullopt;
  }
  return settings;
}
