#include "scenes/ZoneContent.h"

namespace {

AreaPlacement ReadArea(engine::ContentNode node) {
  AreaPlacement a{node.Vector("position"), node.Vector("rotation")};
  node.Finish();
  return a;
}

FloorLayout ReadFloor(const std::string& id, engine::ContentNode node) {
  FloorLayout f;
  f.id = id;
  f.entrance = node.Vector("entrance");
  f.exit = node.Vector("exit");
  std::vector<engine::ContentNode> deskNodes = node.Array("desks");
  if (deskNodes.size() != f.desks.size()) node.Error("desks", "must list exactly 4 desk positions");
  for (std::size_t i = 0; i < deskNodes.size() && i < f.desks.size(); ++i) {
    const auto& j = deskNodes[i].raw();
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() ||
        !j[2].is_number()) {
      deskNodes[i].Error("must be [x, y, z]");
      continue;
    }
    f.desks[i] = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  }
  f.orderArea = ReadArea(node.Child("orderArea"));
  f.officeArea = ReadArea(node.Child("officeArea"));
  engine::ContentNode cam = node.Child("camera");
  f.cameraMinX = cam.Float("minX");
  f.cameraMaxX = cam.Float("maxX");
  f.cameraMinZ = cam.Float("minZ");
  f.cameraMaxZ = cam.Float("maxZ");
  cam.Check(f.cameraMinX < f.cameraMaxX, "maxX", "must be greater than minX");
  cam.Check(f.cameraMinZ < f.cameraMaxZ, "maxZ", "must be greater than minZ");
  cam.Finish();
  node.Finish();
  return f;
}

ZoneInfo ReadZone(engine::ContentNode node, const std::map<std::string, FloorLayout>& floors) {
  ZoneInfo z;
  z.name = node.String("name");
  z.floorId = node.String("floor");
  z.StageKacaBagli = node.Int("StageKacaBagli");
  z.MaxSatisSayisi = node.Int("MaxSatisSayisi");
  z.EklentiCooldownDegisken = node.Float("EklentiCooldownDegisken", 1.3f);
  z.EsyaAcilim_Milestone = node.IntArray("EsyaAcilim_Milestone");
  node.Check(!z.name.empty(), "name", "must not be empty");
  node.Check(floors.contains(z.floorId), "floor", "names no floor \"" + z.floorId + "\"");
  node.Check(z.StageKacaBagli > 0, "StageKacaBagli", "must be at least 1");
  node.Check(z.MaxSatisSayisi > 0, "MaxSatisSayisi", "must be at least 1");
  node.Check(z.EklentiCooldownDegisken > 1.f, "EklentiCooldownDegisken", "must be above 1");
  const auto& m = z.EsyaAcilim_Milestone;
  node.Check(m.size() == ZoneContent::kMaxCounters, "EsyaAcilim_Milestone",
             "must hold one milestone for each of the 20 counters a station can have");
  for (std::size_t i = 0; i < m.size(); ++i) {
    node.Check(m[i] >= 0 && (i == 0 || m[i] >= m[i - 1]), "EsyaAcilim_Milestone",
               "must be non-negative and never decrease");
  }
  node.Finish();
  return z;
}

}  // namespace

std::optional<ZoneContent> LoadZoneContent(const std::filesystem::path& dir,
                                           engine::ContentErrors& errors) {
  const std::string name = "zones.json";
  std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  ZoneContent out;
  engine::ContentNode floors = root.Child("floors");
  if (floors.raw().is_object()) {
    for (auto it = floors.raw().begin(); it != floors.raw().end(); ++it) {
      out.floors.emplace(it.key(), ReadFloor(it.key(), floors.Child(it.key())));
    }
  }
  for (engine::ContentNode z : root.Array("zones"))
    out.zones.push_back(ReadZone(z, out.floors));
  if (out.zones.empty()) root.Error("zones", "must list at least one zone");
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
