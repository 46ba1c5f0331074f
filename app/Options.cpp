/*
 * Turns the command line into an Options value, builds the help text and picks the default save
 * folder. ParseOptions reads the arguments from left to right and stops with a message at the
 * first bad one. Rules about which options go together are tested after the loop, so the order of
 * the flags does not matter. Setting flags are matched against the table from SettingKeys and only
 * stored here; LoadSettings checks their values later.
 */
#include "app/Options.h"

#include <algorithm>
#include <cstdlib>

#include "app/Config.h"
#include "engine/text/NumberText.h"

std::string Usage() {
  std::string usage =
      "usage: brellik [--headless [--autoplay]] [--seconds N] [--data-dir DIR] [--seed N]\n"
      "               [--check-content] [--config FILE] [SETTING FLAGS] [--screenshot FILE]\n"
      "               [--market accept|cancel] [--start-time ISO8601]\n"
      "  (no flags)        open the game window\n"
      "  --headless        run without a window at fixed 1/60 s frames, as fast as possible,\n"
      "                    and print one JSON line of the game state at the end\n"
      "  --autoplay        with --headless: a simple greedy player taps the world and the pages,\n"
      "                    building the first station, then buying the cheapest thing it can\n"
      "                    afford each second\n"
      "  --seconds N       game seconds to run (required with --headless)\n"
      "  --data-dir DIR    folder of the save file (default: " +
      DefaultDataDir().string() +
      ")\n"
      "  --seed N          seed of the random draws\n"
      "  --check-content   load and check content/ and exit (non-zero on any error)\n"
      "  --config FILE     deployment settings (JSON; default: config.json in the data folder)\n"
      "  --screenshot FILE after --seconds N in the window, write it to FILE (PNG) and exit\n"
      "  --market A        with --headless: the sandbox market accepts or cancels every\n"
      "                    purchase (default: cancel)\n"
      "  --start-time T    with --headless: the game's clock starts at T, a UTC date-time such\n"
      "                    as 2026-12-27T15:00:00Z (default: now)\n";
  for (const SettingKey& k : SettingKeys()) {
    std::string flag = std::string("  ") + k.flag + " V";
    // Pads to column 20, where the fixed help text above also starts, but keeps at least one
    // space: "  --docdb-host V" has 16 characters and grows to 20, while "
    // --link-advert-privacy-1 V" has 27 and grows to 28.
    flag.resize(std::max<std::size_t>(flag.size() + 1, 20), ' ');
    usage += flag + k.help + " (setting " + k.key + ")\n";
  }
  return usage;
}

// An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/brellik; without it HOME is
// used, and without both the folder lies under the working directory.
std::filesystem::path DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    return std::filesystem::path(x) / "brellik";
  if (const char* h = std::getenv("HOME"); h && *h) {
    return std::filesystem::path(h) / ".local" / "share" / "brellik";
  }
  return std::filesystem::current_path() / "brellik-data";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  // Needed because marketAccepts is false both for "--market cancel" and for no --market at all;
  // the window must refuse the first and allow the second.
  bool marketGiven = false;
  // Takes the argument after the option and moves the caller's index onto it, so the loop does not
  // read it again as an option. The text is taken as it stands: in "--config --headless" the file
  // name is "--headless".
  auto value = [&](std::size_t& i) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      *error = args[i] + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  // Starts at 0, so the caller must leave out the program name, which would otherwise be rejected
  // as an unknown option.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--check-content") {
      o.checkContent = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seconds") {
      auto v = value(i);
      if (!v) return std::nullopt;
      auto n = engine::ParseDouble(*v);
      if (!n || *n <= 0 || *n > Options::kMostSeconds) {
        *error = "--seconds needs a positive number of at most 1000000000, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seconds = *n;
    } else if (a == "--data-dir") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--screenshot") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.screenshot = *v;
    } else if (a == "--seed") {
      auto v = value(i);
      if (!v) return std::nullopt;
      auto n = engine::ParseInt64(*v);
      // The range is tested in 64 bits before the cast, since 4294967296 would otherwise wrap to
      // seed 0 without a message.
      if (!n || *n < 0 || *n > 0xffffffffLL) {
        *error = "--seed needs a whole number from 0 to 4294967295";
        return std::nullopt;
      }
      o.seed = static_cast<std::uint32_t>(*n);
    } else if (a == "--market") {
      auto v = value(i);
      if (!v) return std::nullopt;
      if (*v != "accept" && *v != "cancel") {
        *error = "--market needs accept or cancel, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.marketAccepts = *v == "accept";
      marketGiven = true;
    } else if (a == "--start-time") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.startTime = engine::DateTime::ParseIso8601(*v);
      // The parsed optional is stored first and then tested, so past this point an empty startTime
      // means that the flag was not given.
      if (!o.startTime) {
        *error =
            "--start-time needs a UTC date-time such as 2026-12-27T15:00:00Z, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--config") {
      auto v = value(i);
      if (!v) return std::nullopt;
      o.configFile = *v;
    } else if (auto key = std::find_if(SettingKeys().begin(), SettingKeys().end(),
                                       [&](const SettingKey& k) { return a == k.flag; });
               key != SettingKeys().end()) {
      auto v = value(i);
      if (!v) return std::nullopt;
      // Each SettingKeys call returns a new span over the same static table, so the iterators of
      // separate calls can be compared. A repeated flag adds a second pair, and LoadSettings
      // applies the pairs in order, so the last one counts.
      o.settings.emplace_back(key->key, *v);
    } else {
      *error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // The loop rejects zero and negative values, so 0 here means that --seconds was not given.
  if (o.headless && o.seconds <= 0) {
    *error = "--headless needs --seconds N";
    return std::nullopt;
  }
  if (o.autoplay && !o.headless) {
    *error = "--autoplay needs --headless";
    return std::nullopt;
  }
  if (marketGiven && !o.headless) {
    *error = "--market needs --headless (the window asks the player)";
    return std::nullopt;
  }
  if (o.startTime && !o.headless) {
    *error = "--start-time needs --headless (the window keeps the device's clock)";
    return std::nullopt;
  }
  // The picture is taken of the window once the seconds have run, so it needs both a window and an
  // end time.
  if (o.screenshot && (o.headless || o.seconds <= 0)) {
    *error = "--screenshot needs --seconds N and the window (not --headless)";
    return std::nullopt;
  }
  return o;
}
