#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/content/ContentReader.h"
#include "progression/GorevlerUi.h"
#include "progression/MiniGorevList.h"

struct ZoneContent;

// content/missions.json: the mission board's table and the missions it starts with, and each
// zone's mini-quest chain, one per zone in age order.
//   {"missions": [{"turu": 1, "hedef": 10, "deger": 0}, ...], "startList": [0, 1, ...],
//    "miniQuests": [{"zone": "Roadside Stall",
//                    "steps": [{"turu": 0, "nereyi": 0, "odul": 0, "hedef": 5}, ...]}, ...]}
// `deger` names a station (kind 1) of every stocked zone or a cash desk (kind 5), and is -1 for
// the other kinds; `nereyi` names a station (kind 0) of its own zone or a cash desk (kind 2).
struct MissionContent {
  std::vector<GorevlerUi::GorevKur> missions;
  std::vector<int> startList;
  std::vector<std::vector<MiniGorevList::MiniGorevKur>> miniQuests;
};

std::optional<MissionContent> LoadMissionContent(const std::filesystem::path& contentDir,
                                                 const ZoneContent& zones,
                                                 engine::ContentErrors& errors);
