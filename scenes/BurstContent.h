#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "engine/ui/PageFile.h"

struct PageContent;

// One reward burst: its particles, where it starts (canvas units from the screen's centre), the
// head-up display element it flies to ("TopCanvas/Wallet/Para/Icon"; none: it bursts in place)
// and how fast.
struct BurstInfo {
  std::string name;
  engine::ParticlesDef particles;
  engine::Vec2 start{};
  std::string target;
  float flightSpeed = 5;
};

// content/bursts.json: the 26 reward bursts in the registry's order, each named as its static.
struct BurstContent {
  std::vector<BurstInfo> bursts;
};

std::optional<BurstContent> LoadBurstContent(const std::filesystem::path& contentDir,
                                             engine::ContentErrors& errors);
// Every target must be an element of a page file.
void CheckBurstTargets(const BurstContent& bursts, const PageContent& pages,
                       engine::ContentErrors& errors);
