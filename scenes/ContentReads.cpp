/*
 * Reads JSON nodes into engine values for the content loaders. A fault is reported on the node and
 * reading goes on with a fallback value, so one pass can gather many faults. A returned value
 * therefore does not prove that its node was valid: callers have to look at the collected errors.
 */
#include "scenes/ContentReads.h"

#include <nlohmann/json.hpp>

namespace content_reads {

bool ReadPoint(const engine::ContentNode& node, engine::Vec3* out) {
  const auto& j = node.raw();
  // The size test comes before the element tests, so j[0] to j[2] are looked at only in an array
  // of exactly three. On failure *out is left untouched.
  if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() ||
      !j[2].is_number()) {
    node.Error("must be [x, y, z]");
    return false;
  }
  *out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

std::vector<engine::Vec3> ReadPoints(engine::ContentNode& node, std::string_view key) {
  std::vector<engine::Vec3> points;
  for (engine::ContentNode p : node.Array(key)) {
    engine::Vec3 v;
    if (ReadPoint(p, &v)) points.push_back(v);
  }
  return points;
}

engine::Color ReadColor(engine::ContentNode& node, std::string_view key) {
  const std::string text = node.String(key);
  auto color = engine::ParseHexColor(text);
  if (!color) node.Error(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  // White lets the caller carry on after a bad colour; the error is already reported.
  return color.value_or(engine::Color::White());
}

engine::ImageDef ReadImage(engine::ContentNode node) {
  engine::ImageDef image;
  image.sprite = node.String("sprite");
  image.color = ReadColor(node, "color");
  node.Finish();
  return image;
}

std::vector<engine::NavRect> ReadNavRects(engine::ContentNode& node, std::string_view key) {
  std::vector<engine::NavRect> rects;
  for (engine::ContentNode r : node.Array(key)) {
    engine::NavRect rect{r.Vector("min"), r.Vector("max")};
    // Both comparisons are strict, so a rectangle without area is a fault; y is not compared. The
    // rectangle is kept even when faulty.
    r.Check(rect.min.x < rect.max.x && rect.min.z < rect.max.z, "max",
            "must lie beyond min in x and z");
    r.Finish();
    rects.push_back(rect);
  }
  return rects;
}

engine::NavFloor ReadNavFloor(engine::ContentNode& node) {
  engine::NavFloor nav;
  nav.walkable = ReadNavRects(node, "walkable");
  if (nav.walkable.empty()) node.Error("walkable", "must list at least one rectangle");
  for (engine::ContentNode o : node.Array("obstacles")) {
    engine::NavBox box{o.Vector("center"), o.Vector("size"), o.Float("yaw", 0)};
    o.Check(box.size.x > 0 && box.size.z > 0, "size", "must be positive in x and z");
    o.Finish();
    nav.obstacles.push_back(box);
  }
  nav.agentRadius = node.Float("agentRadius");
  // Both ends are excluded: 0 and 2 are faults, 0.3 passes.
  node.Check(nav.agentRadius > 0 && nav.agentRadius < 2, "agentRadius",
             "must be between 0 and 2 metres");
  return nav;
}

int ReadNameIndex(engine::ContentNode& node, std::string_view key,
                  std::span<const std::string_view> names) {
  const std::string text = node.String(key);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return static_cast<int>(i);
  std::string all;
  // Joins the choices for the message: Kafa, Don and El become "Kafa, Don, El".
  for (std::string_view n : names)
    all += (all.empty() ? "" : ", ") + std::string(n);
  node.Error(key, "must be one of " + all + ", not \"" + text + "\"");
  return 0;
}

}  // namespace content_reads
