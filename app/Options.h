#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"

// The command line of `brellik`.
struct Options {
  bool headless = false;
  // A simple greedy player plays the headless run (see Autoplay).
  bool autoplay = false;
  bool checkContent = false;
  double seconds = 0;  // game time to run; 0 = until the window closes
  // The longest run --seconds may ask for (about 31 years of game time): the frame counter and
  // the game's calendar hold it with room to spare.
  static constexpr double kMostSeconds = 1e9;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::uint32_t> seed;
  std::optional<std::filesystem::path> configFile;
  // Deployment settings given as flags (key, value), applied over the configuration file.
  std::vector<std::pair<std::string, std::string>> settings;
  std::optional<std::filesystem::path> screenshot;  // PNG of the window after --seconds
  // How a headless run's sandbox market answers a purchase (the window asks the player).
  bool marketAccepts = false;
  // Where a headless run's clock starts (default: now).
  std::optional<engine::DateTime> startTime;
  bool help = false;
};

// Parses argv; nullopt with a message for a flag it does not know or a bad value.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
std::string Usage();
// Where the save file lives when --data-dir is not given.
std::filesystem::path DefaultDataDir();
