/*
 * Loads the missions, the start list that refers to them by index, and the mini-quest chains,
 * checking every row against the zones and the game's limits. The zone content must be loaded
 * first, because it bounds the station numbers and fixes the number and order of the chains.
 * Problems gather in `errors`, and content is returned only if this load added none.
 */
#include "scenes/MissionContent.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "scenes/ZoneContent.h"

namespace {

constexpr int kMostTarget = 1'000'000;
// Taken from the manager's own array, so the desk check follows when that array changes size.
constexpr int kDesks = static_cast<int>(std::tuple_size_v<decltype(GameManager::kasiyerler)>);

// The index a row names must be one the game has; kinds that name nothing carry -1.
void CheckIndex(engine::ContentNode& n, const char* key, int value, bool station, bool desk,
                int stations) {
  // Indices count from 0: with 6 stations, 0 to 5 pass and 6 is an error.
  if (station)
    n.Check(value >= 0 && value < stations, key,
            "names station " + std::to_string(value) + ", but the shop has " +
                std::to_string(stations));
  else if (desk)
    n.Check(
        value >= 0 && value < kDesks, key,
        "names cash desk " + std::to_string(value) + ", but there are " + std::to_string(kDesks));
  else
    n.Check(value == -1, key, "must be -1 for this kind");
}

}  // namespace

std::optional<MissionContent> LoadMissionContent(const std::filesystem::path& dir,
                                                 const ZoneContent& zones,
                                                 engine::ContentErrors& errors) {
  const std::string name = "missions.json";
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  MissionContent out;
  // A station mission must be playable in every zone whose shop is stocked.
  int fewestStations = INT_MAX;
  // A mission is tied to no zone, so its station must exist in the smallest stocked shop: for
  // shops of 6, 0 and 4 stations the bound is 4, the empty one being skipped.
  for (const ZoneInfo& z : zones.zones)
    if (!z.stations.empty())
      fewestStations = std::min(fewestStations, static_cast<int>(z.stations.size()));
  // With no stocked zone the bound becomes 0, which rejects every station mission instead of
  // accepting nearly any index.
  if (fewestStations == INT_MAX) fewestStations = 0;

  for (engine::ContentNode n : root.Array("missions")) {
    GorevlerUi::GorevKur g;
    g.turu = n.Int("turu");
    g.hedef = n.Int("hedef");
    g.deger = n.Int("deger");
    n.Check(g.turu >= 0 && g.turu < GorevlerUi::kKindCount, "turu",
            "must be a mission kind from 0 to " + std::to_string(GorevlerUi::kKindCount - 1));
    n.Check(g.hedef >= 1 && g.hedef <= kMostTarget, "hedef",
            "must be from 1 to " + std::to_string(kMostTarget));
    CheckIndex(n, "deger", g.deger, g.turu == GorevlerUi::UpgradeYap,
               g.turu == GorevlerUi::KasiyerGelistir, fewestStations);
    n.Finish();
    // A row is kept even when a check failed, so positions match the file and the start list is
    // checked against the full table.
    out.missions.push_back(g);
  }
  out.startList = root.IntArray("startList");
  std::set<int> listed;
  for (std::size_t i = 0; i < out.startList.size(); ++i) {
    const int m = out.startList[i];
    const std::string key = "startList[" + std::to_string(i) + "]";
    root.Check(m >= 0 && m < static_cast<int>(out.missions.size()), key,
               "names mission " + std::to_string(m) + ", but the table has " +
                   std::to_string(out.missions.size()));
    // `insert` yields false for a value already in the set, so a list of 2, 5, 2 is reported at
    // startList[2].
    root.Check(listed.insert(m).second, key, "lists mission " + std::to_string(m) + " twice");
  }

  std::vector<engine::ContentNode> chains = root.Array("miniQuests");
  root.Check(chains.size() == zones.zones.size(), "miniQuests",
             "must hold one chain per zone (" + std::to_string(zones.zones.size()) + ")");
  for (std::size_t z = 0; z < chains.size(); ++z) {
    engine::ContentNode& chain = chains[z];
    const std::string zone = chain.String("zone");
    // Chains and zones are paired by position. A chain past the last zone gets a null `info`,
    // which fails the name check below and leaves it with 0 stations.
    const ZoneInfo* info = z < zones.zones.size() ? &zones.zones[z] : nullptr;
    chain.Check(
        info && info->name == zone, "zone",
        "must name zone " + std::to_string(z + 1) + (info ? " \"" + info->name + "\"" : ""));
    const int stations = info ? static_cast<int>(info->stations.size()) : 0;
    std::vector<MiniGorevList::MiniGorevKur> steps;
    for (engine::ContentNode n : chain.Array("steps")) {
      MiniGorevList::MiniGorevKur s;
      s.turu = n.Int("turu");
      s.nereyi = n.Int("nereyi");
      s.odul = n.Int("odul");
      s.hedef = n.Int("hedef");
      // The message states the range as fixed text, so it has to be edited by hand if CalisanAl
      // stops being the last kind.
      n.Check(s.turu >= 0 && s.turu <= MiniGorevList::CalisanAl, "turu",
              "must be a mini-quest kind from 0 to 3");
      n.Check(s.odul == MiniGorevList::Para || s.odul == MiniGorevList::Kristal, "odul",
              "must be 0 (money) or 1 (crystals)");
      // Unlike a mission's target, a step's may be 0.
      n.Check(s.hedef >= 0 && s.hedef <= kMostTarget, "hedef",
              "must be from 0 to " + std::to_string(kMostTarget));
      // The bound is the station count of the chain's own zone, not the smallest shop used for
      // missions.
      CheckIndex(n, "nereyi", s.nereyi, s.turu == MiniGorevList::UpgradeYap,
                 s.turu == MiniGorevList::KasiyerGelistir, stations);
      n.Finish();
      steps.push_back(s);
    }
    chain.Finish();
    out.miniQuests.push_back(std::move(steps));
  }
  // Must come before the comparison below, so that an error it adds still makes the load fail.
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
