#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"

// Where an area of the shop is placed in a zone.
struct AreaPlacement {
  engine::Vec3 position;
  engine::Vec3 rotation;
};

// The floor of a shop: the customers' entry and exit, the four cash desks, where the order and
// office areas stand, and how far the camera may pan.
struct FloorLayout {
  std::string id;
  engine::Vec3 entrance;
  engine::Vec3 exit;
  std::array<engine::Vec3, 4> desks;
  AreaPlacement orderArea;
  AreaPlacement officeArea;
  float cameraMinX = 0, cameraMaxX = 0, cameraMinZ = 0, cameraMaxZ = 0;
};

// One age's shop: its tuning and the floor it stands on.
struct ZoneInfo {
  std::string name;
  std::string floorId;
  int StageKacaBagli = 0;
  int MaxSatisSayisi = 0;
  float EklentiCooldownDegisken = 1.3f;
  std::vector<int> EsyaAcilim_Milestone;
};

// content/zones.json: the zone of every age, in age order.
struct ZoneContent {
  static constexpr std::size_t kMaxCounters = 20;
  std::map<std::string, FloorLayout> floors;
  std::vector<ZoneInfo> zones;

  const FloorLayout& FloorOf(const ZoneInfo& zone) const { return floors.at(zone.floorId); }
};

// Reads and checks zones.json; on any error nullopt, with the errors in `errors`.
std::optional<ZoneContent> LoadZoneContent(const std::filesystem::path& contentDir,
                                           engine::ContentErrors& errors);
