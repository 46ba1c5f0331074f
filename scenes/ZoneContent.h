#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "engine/nav/NavFloor.h"

// Where an area of the shop is placed in a zone.
struct AreaPlacement {
  engine::Vec3 position;
  engine::Vec3 rotation;
};

// The floor of a shop: where agents may walk and what they walk around, the customers' entry
// and exit, the four cash desks, where the order and office areas stand, and how far the camera
// may pan.
struct FloorLayout {
  std::string id;
  engine::NavFloor nav;
  engine::Vec3 entrance;
  engine::Vec3 exit;
  std::array<engine::Vec3, 4> desks;
  AreaPlacement orderArea;
  AreaPlacement officeArea;
  float cameraMinX = 0, cameraMaxX = 0, cameraMinZ = 0, cameraMaxZ = 0;
};

// One counter of a station (for a rental station, one rental vehicle with its counter):
// positions are local to the station.
struct CounterInfo {
  engine::Vec3 position;
  std::vector<engine::Vec3> waitingSpots;
  bool helikopter = false;  // rental vehicles only
};

// One product station as authored: its look, place, prices, base values and counters. Child
// order is the save format: stations and counters are only ever appended.
struct StationInfo {
  std::string icon;
  engine::Vec3 position;
  float yaw = 0;
  engine::Vec3 footprint;  // size in x and z of the block agents walk around
  double SatinAlmaFiyati = 0;
  double BaslangicCooldownFiyati = 0;
  double BaslangicKazandirdigiPara = 0;
  float MinimumCooldown = 1;
  bool Kiralama = false;
  engine::Vec3 office;  // where an employee prepares a rental (rental stations only)
  std::vector<std::string> kutular;
  std::vector<CounterInfo> counters;
};

// A point given in the station's own space (turned by its yaw, in degrees) in the world's.
engine::Vec3 StationToWorld(const StationInfo& station, engine::Vec3 local);

// One age's shop: its tuning, the floor it stands on and its stations in start order.
struct ZoneInfo {
  std::string name;
  std::string floorId;
  int StageKacaBagli = 0;
  int MaxSatisSayisi = 0;
  float EklentiCooldownDegisken = 1.3f;
  std::vector<int> EsyaAcilim_Milestone;
  // The zone's start arms the rating prompt.
  bool ratingPrompt = false;
  std::string stationsFile;  // empty: the shop has no stations authored yet
  std::vector<StationInfo> stations;
};

struct CustomerLooks;

// How many customers the shop starts with in its pool, how many hats they choose from and how
// many faces their speech bubble has, and the looks of all that (none: customers without shapes,
// as the tests build them). The hats and faces are the looks' own when the content is loaded.
struct CustomerLook {
  int pooled = 0;
  int hats = 0;
  int faces = 0;
  const CustomerLooks* looks = nullptr;
};

// content/zones.json: the zone of every age, in age order; each zone's stations come from the
// file under content/zones/ that it names.
struct ZoneContent {
  static constexpr std::size_t kMaxCounters = 20;
  CustomerLook customers;
  std::map<std::string, FloorLayout> floors;
  std::vector<ZoneInfo> zones;

  const FloorLayout& FloorOf(const ZoneInfo& zone) const { return floors.at(zone.floorId); }
};

// Reads and checks zones.json; on any error nullopt, with the errors in `errors`.
std::optional<ZoneContent> LoadZoneContent(const std::filesystem::path& contentDir,
                                           engine::ContentErrors& errors);
