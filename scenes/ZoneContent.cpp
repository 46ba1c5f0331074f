/*
 * Turns zones.json and the station files it names into a checked ZoneContent. Floors are read
 * first, because each zone must name one of them; station files come last, because their waiting
 * spots are tested against the zone's floor. The readers carry on after a bad value and add the
 * problem to the shared error list, so one run can report many, and what they return then may be
 * unusable. LoadZoneContent therefore hands the content out only if that list has not grown.
 */
#include "scenes/ZoneContent.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "core/OrderFormulas.h"
#include "scenes/ContentReads.h"
#include "scenes/FloorChecks.h"

namespace {

using namespace content_reads;

AreaPlacement ReadArea(engine::ContentNode node) {
  AreaPlacement a{node.Vector("position"), node.Vector("rotation")};
  node.Finish();
  return a;
}

// The walkable floor's own fields lie in the same node as the entrance, desks and camera, so
// ReadNavFloor gets the node itself, not a child.
FloorLayout ReadFloor(const std::string& id, engine::ContentNode node) {
  FloorLayout f;
  f.id = id;
  f.nav = ReadNavFloor(node);
  f.entrance = node.Vector("entrance");
  f.exit = node.Vector("exit");
  std::vector<engine::ContentNode> deskNodes = node.Array("desks");
  if (deskNodes.size() != f.desks.size()) node.Error("desks", "must list exactly 4 desk positions");
  // Bounded by both sizes, since a wrong count is reported but reading goes on: of five desks the
  // fifth is ignored, and of three the last place keeps its default.
  for (std::size_t i = 0; i < deskNodes.size() && i < f.desks.size(); ++i)
    ReadPoint(deskNodes[i], &f.desks[i]);
  f.orderArea = ReadArea(node.Child("orderArea"));
  f.officeArea = ReadArea(node.Child("officeArea"));
  engine::ContentNode cam = node.Child("camera");
  f.cameraMinX = cam.Float("minX");
  f.cameraMaxX = cam.Float("maxX");
  f.cameraMinZ = cam.Float("minZ");
  f.cameraMaxZ = cam.Float("maxZ");
  // Equal limits are refused too: minX 2 with maxX 2 fails.
  cam.Check(f.cameraMinX < f.cameraMaxX, "maxX", "must be greater than minX");
  cam.Check(f.cameraMinZ < f.cameraMaxZ, "maxZ", "must be greater than minZ");
  cam.Finish();
  node.Finish();
  return f;
}

// The helicopter flag is read for rental stations only; on any other counter it stays false.
CounterInfo ReadCounter(engine::ContentNode node, bool rental) {
  CounterInfo c;
  c.position = node.Vector("position");
  for (engine::ContentNode spot : node.Array("waitingSpots")) {
    engine::Vec3 p;
    // A spot that ReadPoint refuses is left out, so a list with nothing but refused spots also
    // counts as empty below.
    if (ReadPoint(spot, &p)) c.waitingSpots.push_back(p);
  }
  if (c.waitingSpots.empty())
    node.Error("waitingSpots", "must hold at least one spot: customers wait at a counter's spots");
  if (rental) c.helikopter = node.Bool("helikopter", false);
  node.Finish();
  return c;
}

// Kiralama has to be read before the office and the counters: it decides whether an office is read
// at all and which fields ReadCounter takes.
StationInfo ReadStation(engine::ContentNode node) {
  StationInfo s;
  s.icon = node.String("icon");
  node.Check(!s.icon.empty(), "icon", "must not be empty");
  s.position = node.Vector("position");
  s.yaw = node.Float("yaw", 0);
  s.footprint = node.Vector("footprint");
  node.Check(s.footprint.x > 0 && s.footprint.z > 0, "footprint", "must be positive in x and z");
  s.SatinAlmaFiyati = node.Number("SatinAlmaFiyati");
  s.BaslangicKazandirdigiPara = node.Number("BaslangicKazandirdigiPara");
  s.BaslangicCooldownFiyati = node.Number("BaslangicCooldownFiyati");
  s.MinimumCooldown = node.Float("MinimumCooldown", 1.f);
  s.Kiralama = node.Bool("Kiralama", false);
  if (s.Kiralama) s.office = node.Vector("office");
  node.Check(s.SatinAlmaFiyati > 0, "SatinAlmaFiyati", "must be positive");
  node.Check(s.BaslangicKazandirdigiPara > 0, "BaslangicKazandirdigiPara", "must be positive");
  node.Check(s.BaslangicCooldownFiyati > 0, "BaslangicCooldownFiyati", "must be positive");
  // The preparation time never falls below 1 s before the boosters, so a lower floor would leave
  // the speed upgrade on sale for ever.
  node.Check(s.MinimumCooldown >= 1.f, "MinimumCooldown", "must be at least 1 second");
  s.kutular = node.StringArray("kutular");
  node.Check(!s.kutular.empty(), "kutular", "must name at least one box an employee can carry");
  for (engine::ContentNode c : node.Array("counters"))
    s.counters.push_back(ReadCounter(c, s.Kiralama));
  node.Check(!s.counters.empty() && s.counters.size() <= ZoneContent::kMaxCounters, "counters",
             "must hold 1 to 20 counters");
  node.Finish();
  return s;
}

// Holds the checks that need the whole zone, so it runs after all its stations are read. The
// blocks are the floor's obstacles plus every station's footprint, the tested station's own
// included: a waiting spot inside its own station fails just as one inside a neighbour does.
void CheckStations(ZoneInfo& z, const FloorLayout& floor, engine::ContentNode& file) {
  std::vector<engine::NavBox> blocks = floor.nav.obstacles;
  for (const StationInfo& s : z.stations)
    blocks.push_back({s.position, s.footprint, s.yaw});
  std::set<std::string> icons;
  std::size_t most = 0;
  for (std::size_t i = 0; i < z.stations.size(); ++i) {
    const StationInfo& s = z.stations[i];
    const std::string at = "stations[" + std::to_string(i) + "]";
    // insert gives false for an icon already in the set, so the first station keeps it and each
    // later one is reported.
    if (!icons.insert(s.icon).second) file.Error(at + ".icon", "is used by an earlier station");
    most = std::max(most, s.counters.size());
    // The first counter opens with the build; the order employee fetches from its second spot.
    if (!s.Kiralama && !s.counters.empty() &&
        s.counters[0].waitingSpots.size() < static_cast<std::size_t>(order_formulas::kSpotsNeeded))
      file.Error(at + ".counters[0].waitingSpots",
                 "must hold at least 2 spots: bulk orders fetch their units from the second");
    // Spots are authored in the station's space, so each is turned and moved into the world before
    // it is compared with the floor.
    for (std::size_t c = 0; c < s.counters.size(); ++c) {
      for (std::size_t k = 0; k < s.counters[c].waitingSpots.size(); ++k) {
        if (!Standable(floor.nav, blocks, StationToWorld(s, s.counters[c].waitingSpots[k])))
          file.Error(
              at + ".counters[" + std::to_string(c) + "].waitingSpots[" + std::to_string(k) + "]",
              "must stand on the floor, clear of every obstacle");
      }
    }
    if (s.Kiralama && !Standable(floor.nav, blocks, StationToWorld(s, s.office)))
      file.Error(at + ".office", "must stand on the floor, clear of every obstacle");
  }
  // Milestones are shared by the zone's stations, so only the largest station counts: with 3, 8
  // and 5 counters the list needs 8 entries, and a shorter one is reported once.
  if (z.EsyaAcilim_Milestone.size() < most)
    file.Error("stations", "a station has " + std::to_string(most) + " counters but zone \"" +
                               z.name + "\" lists only " +
                               std::to_string(z.EsyaAcilim_Milestone.size()) +
                               " counter milestones");
}

// Accepts lower-case letters, digits, '-' and '.', with no slash and no "..", so an accepted name
// has no directory part. "bank-2.json" passes; "Bank.json" and "a/b.json" do not.
bool PlainFileName(const std::string& name) {
  // The length test comes first because size() - 5 is unsigned and would wrap round on a shorter
  // name. Six characters also demand something before the ending.
  if (name.size() < 6 || name.substr(name.size() - 5) != ".json") return false;
  return std::all_of(name.begin(), name.end(),
                     [](char ch) {
                       return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                              ch == '.';
                     }) &&
         name.find("..") == std::string::npos;
}

// `floor` is null when the zone names an unknown floor. ReadZone has reported that already, so the
// stations are still read for their own errors and only the placement checks are skipped.
void LoadStations(const std::filesystem::path& dir, ZoneInfo& z, const FloorLayout* floor,
                  engine::ContentErrors& errors) {
  const std::string name = "zones/" + z.stationsFile;
  auto json = engine::LoadJsonFile(dir / "zones" / z.stationsFile, name, errors);
  if (!json) return;
  engine::ContentNode root(*json, name, "", errors);
  for (engine::ContentNode s : root.Array("stations"))
    z.stations.push_back(ReadStation(s));
  if (z.stations.empty()) root.Error("stations", "must list at least one station");
  root.Finish();
  if (floor) CheckStations(z, *floor, root);
}

// Reads the zone's own values only; `floors` serves just to check the floor's name. The stations
// list stays empty until LoadStations fills it.
ZoneInfo ReadZone(engine::ContentNode node, const std::map<std::string, FloorLayout>& floors) {
  ZoneInfo z;
  z.name = node.String("name");
  z.floorId = node.String("floor");
  z.StageKacaBagli = node.Int("StageKacaBagli");
  z.MaxSatisSayisi = node.Int("MaxSatisSayisi");
  z.EklentiCooldownDegisken = node.Float("EklentiCooldownDegisken", 1.3f);
  z.EsyaAcilim_Milestone = node.IntArray("EsyaAcilim_Milestone");
  z.stationsFile = node.String("stations", "");
  z.ratingPrompt = node.Bool("ratingPrompt", false);
  node.Check(!z.name.empty(), "name", "must not be empty");
  node.Check(floors.contains(z.floorId), "floor", "names no floor \"" + z.floorId + "\"");
  node.Check(z.StageKacaBagli > 0, "StageKacaBagli", "must be at least 1");
  node.Check(z.MaxSatisSayisi > 0, "MaxSatisSayisi", "must be at least 1");
  node.Check(z.EklentiCooldownDegisken > 1.f, "EklentiCooldownDegisken", "must be above 1");
  node.Check(z.stationsFile.empty() || PlainFileName(z.stationsFile), "stations",
             "must be a plain file name under zones/, ending in .json");
  // An empty list is reported by the first check alone; the next one lets it pass, which also
  // keeps m[0] from being read.
  const auto& m = z.EsyaAcilim_Milestone;
  node.Check(!m.empty() && m.size() <= ZoneContent::kMaxCounters, "EsyaAcilim_Milestone",
             "must hold 1 to 20 milestones, one for each counter a station can have");
  // A station opens its first counter when it is built, so that customers find a waiting spot.
  node.Check(m.empty() || m[0] == 0, "EsyaAcilim_Milestone", "must open the first counter at 0");
  // Each milestone is compared with the one before it, and equal neighbours are allowed: 0, 10,
  // 10, 25 passes, while 0, 25, 10 fails at the third.
  for (std::size_t i = 0; i < m.size(); ++i) {
    node.Check(m[i] >= 0 && (i == 0 || m[i] >= m[i - 1]), "EsyaAcilim_Milestone",
               "must be non-negative and never decrease");
  }
  node.Finish();
  return z;
}

}  // namespace

// Turns the point about the vertical axis, then adds the station's position; height is only
// shifted. For a station at (10, 0, 5) with yaw 90, the local point (0, 0, 2) becomes (12, 0, 5)
// and (1, 0, 0) becomes (10, 0, 4).
engine::Vec3 StationToWorld(const StationInfo& s, engine::Vec3 local) {
  const float rad = s.yaw * 3.14159265f / 180.f;
  const float c = std::cos(rad), sn = std::sin(rad);
  return {s.position.x + local.x * c + local.z * sn, s.position.y + local.y,
          s.position.z - local.x * sn + local.z * c};
}

std::optional<ZoneContent> LoadZoneContent(const std::filesystem::path& dir,
                                           engine::ContentErrors& errors) {
  const std::string name = "zones.json";
  // The caller's list may already hold errors from other content, so only those added from here on
  // make this load fail.
  std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  ZoneContent out;
  engine::ContentNode customers = root.Child("customers");
  // Only the pool size comes from this file; hats, faces and looks keep their defaults here.
  out.customers.pooled = customers.Int("pooled");
  customers.Check(out.customers.pooled >= 0 && out.customers.pooled <= 250, "pooled",
                  "must be 0 to 250, the most customers the shop holds");
  customers.Finish();
  engine::ContentNode floors = root.Child("floors");
  // Iterator keys exist only for JSON objects; asking for one on an array would throw.
  if (floors.raw().is_object()) {
    for (auto it = floors.raw().begin(); it != floors.raw().end(); ++it) {
      out.floors.emplace(it.key(), ReadFloor(it.key(), floors.Child(it.key())));
    }
  }
  for (engine::ContentNode z : root.Array("zones"))
    out.zones.push_back(ReadZone(z, out.floors));
  if (out.zones.empty()) root.Error("zones", "must list at least one zone");
  root.Finish();
  // By reference, because LoadStations adds the stations to the zone in place.
  for (ZoneInfo& z : out.zones) {
    // A zone without a station file is valid and simply has no stations.
    if (z.stationsFile.empty()) continue;
    auto floor = out.floors.find(z.floorId);
    LoadStations(dir, z, floor == out.floors.end() ? nullptr : &floor->second, errors);
  }
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
