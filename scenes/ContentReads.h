#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "engine/nav/NavFloor.h"
#include "engine/ui/Color.h"
#include "engine/ui/PageFile.h"

// Readers the shop's content files share: positions, colours and the rectangles and boxes a
// navigation floor is built from. Each reports its faults on the node it reads.
namespace content_reads {

// A position written as [x, y, z]; false (with the error reported) for anything else.
bool ReadPoint(const engine::ContentNode& node, engine::Vec3* out);
// A list of such positions under `key`; the faulty ones are reported and left out.
std::vector<engine::Vec3> ReadPoints(engine::ContentNode& node, std::string_view key);
// A colour "#RRGGBB" or "#RRGGBBAA" under `key`.
engine::Color ReadColor(engine::ContentNode& node, std::string_view key);
// An image as pages draw it, {"sprite", "color"}: an icon tinted by a colour.
engine::ImageDef ReadImage(engine::ContentNode node);
// Rectangles {"min": [x, y, z], "max": [x, y, z]} under `key`, each max beyond its min.
std::vector<engine::NavRect> ReadNavRects(engine::ContentNode& node, std::string_view key);
// A navigation floor's "walkable" rectangles (at least one), "obstacles" boxes and
// "agentRadius"; the node's other keys are the caller's.
engine::NavFloor ReadNavFloor(engine::ContentNode& node);
// The index in `names` of the name under `key`; 0, with the error naming every choice, for a
// name not in the list.
int ReadNameIndex(engine::ContentNode& node, std::string_view key,
                  std::span<const std::string_view> names);

}  // namespace content_reads
