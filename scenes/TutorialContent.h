#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"
#include "progression/GuideManagerNew.h"

struct PageContent;

// content/tutorial.json: where the first shop's tutorial sits in the scene. A target is a page
// element path ("EklentiUpgPage/Build/BuildButton"), or an object of the shop, "world:station0"
// (the first station), "world:parking", "world:staff", "world:orders", "world:office" or
// "world:rental" (the first rental station). "{tutorialCard}" in a path stands for the number of
// the card the tutorial's first chest gives (its tile and its row are copies numbered by card).
//   {"speech": {"box", "text", "buttons": [12 paths], "missionRewardButton": index},
//    "handTemplate": path, "lockTemplate": path,
//    "relays": [{"kind": step kind name, "on": target, "hold": bool}],
//    "hands": {hand name: [targets, the one to tap first first]},
//    "lockers": [5 paths], "bottomButtons": [5 paths], "cameraRefs": [7 world targets],
//    "hud": {"eventsButton": path, head-up name: path, ...},
//    "advertLesson": {"offerHand": [targets], "tip", "tipText", "watchHand": [targets],
//                     "noAdsArea", "noAdsButton", "slider"}}
// A hand is a copy of the hand template laid over each of its targets; a locker is a copy of the
// lock template stretched over its element.
struct TutorialContent {
  struct Relay {
    GuideKind kind{};
    std::string on;
    bool hold = false;
  };
  static constexpr std::size_t kSpeechButtons = 12;
  static constexpr std::size_t kLockers = 5;
  static constexpr std::size_t kBottomButtons = 5;
  static constexpr std::size_t kCameraRefs = 7;

  std::string speechBox, speechText;
  std::array<std::string, kSpeechButtons> speechButtons;
  int missionRewardButton = 10;
  std::string handTemplate, lockTemplate;
  std::vector<Relay> relays;
  std::array<std::vector<std::string>, kGuideHandCount> hands;
  std::array<std::string, kLockers> lockers;
  std::array<std::string, kBottomButtons> bottomButtons;
  std::array<std::string, kCameraRefs> cameraRefs;
  std::string eventsButton;
  // The head-up objects the tutorial hides and shows, by their names in GuideManagerNew.
  std::vector<std::pair<std::string, std::string>> hud;
  std::vector<std::string> offerHand, watchHand;
  std::string tip, tipText, noAdsArea, noAdsButton, slider;
};

// The names of the step kinds and of the hands, in their enumerations' order.
const std::array<const char*, kGuideKindCount>& GuideKindNames();
const std::array<const char*, kGuideHandCount>& GuideHandNames();
// The head-up objects a tutorial can name in "hud".
const std::vector<std::string>& TutorialHudNames();

// A world target's name ("station0"), or nullopt for a page element path.
std::optional<std::string> TutorialWorldTarget(const std::string& target);
// The path with "{tutorialCard}" replaced by `card`.
std::string TutorialPath(std::string path, int card);

std::optional<TutorialContent> LoadTutorialContent(const std::filesystem::path& contentDir,
                                                   engine::ContentErrors& errors);
// Every page path named must be an element of a page file (a card's copies are checked as the
// authored first one); every world target must be one the shop has.
void CheckTutorialTargets(const TutorialContent& tutorial, const PageContent& pages,
                          engine::ContentErrors& errors);
