/*
 * Compares the customer's skin offset with the last one painted in each LateUpdate and recolours
 * the shirt and skin shapes only when it differs.
 */
#include "scenes/CustomerSkin.h"

#include <algorithm>
#include <cmath>

#include "core/insan.h"
#include "scenes/LookContent.h"

namespace {

std::size_t Cell(float fraction, std::size_t cells) {
  // Turns a fraction counted from 1 into an index from 0: 3/7 of 7 cells gives 3, then 2. Rounding
  // absorbs float error, and the clamp turns the -1 of an undrawn 0 into 0.
  const long i = std::lround(fraction * static_cast<float>(cells)) - 1;
  return static_cast<std::size_t>(std::clamp<long>(i, 0, static_cast<long>(cells) - 1));
}

}  // namespace

std::size_t CustomerSkin::ShirtOf(engine::Vec2 offset) {
  return Cell(offset.x, CustomerLooks::kShirts);
}

std::size_t CustomerSkin::SkinOf(engine::Vec2 offset) {
  return Cell(offset.y, CustomerLooks::kSkins);
}

void CustomerSkin::LateUpdate() {
  if (!customer || !looks) return;
  const engine::Vec2 offset = customer->skinOffset;
  // painted_ is needed for the first pass, when an offset of zero would equal the initial
  // paintedOffset_ and leave the body unpainted.
  if (painted_ && offset.x == paintedOffset_.x && offset.y == paintedOffset_.y) return;
  painted_ = true;
  paintedOffset_ = offset;
  for (auto& s : shirt) {
    if (s) s->color = looks->shirts[ShirtOf(offset)];
  }
  for (auto& s : skin) {
    if (s) s->color = looks->skins[SkinOf(offset)];
  }
}
