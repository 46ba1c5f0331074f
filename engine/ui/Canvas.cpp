/*
 * Finds the outermost canvas above a canvas and works out the screen pixels per canvas unit from
 * that root's settings, so nested canvases share its scale.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {

std::vector<Canvas*> Canvas::ActiveIn(const World& world) {
  return InstanceList<Canvas>::ActiveIn(world);
}

const Canvas* Canvas::root() const {
  const Canvas* found = this;
  // The walk goes on to the top, so the last canvas found is the outermost.
  for (const Object* o = gameObject()->parent(); o; o = o->parent()) {
    if (const Canvas* c = o->GetComponent<Canvas>()) found = c;
  }
  return found;
}

float Canvas::scaleFactor() const {
  const Canvas* r = root();
  if (r->renderMode == RenderMode::WorldSpace) return 1;
  Vec2 screen = Ui::screenSize();
  if (r->referenceResolution.x <= 0 || r->referenceResolution.y <= 0 || screen.x <= 0 ||
      screen.y <= 0)
    return 1;
  // A blend in log space, so that halving the width and doubling the height cancel out.
  float m = r->matchWidthOrHeight;
  float lw = std::log2(screen.x / r->referenceResolution.x);
  float lh = std::log2(screen.y / r->referenceResolution.y);
  // With reference 1080 x 1920, screen 2160 x 1920 and a blend of 0.5, lw is 1 and lh 0, giving
  // about 1.41.
  return std::exp2(lw + (lh - lw) * m);
}

}  // namespace engine
