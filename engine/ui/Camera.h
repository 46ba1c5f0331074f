#pragma once

#include <cstdint>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceList.h"

namespace engine {

class World;

struct Ray {
  Vec3 origin;
  Vec3 direction;
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The orthographic camera that shows the 3D world: it looks along its object's forward axis,
// orthographicSize is half the height of the view in world units, the width follows the screen's
// aspect. Only objects whose layer bit is set in cullingMask are drawn and can be tapped.
// Screen points are pixels from the lower-left corner of the screen.
class Camera : public Component {
 public:
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
  }

  float orthographicSize = 5;
  std::uint32_t cullingMask = kEverything;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  bool Sees(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }
  float aspect() const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // x, y in screen pixels; z the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  // The enabled camera on an active object tagged "MainCamera", else the first enabled camera;
  // nullptr when there is none.
  static Camera* main();
  static Camera* main(const World& world);

 private:
  // The main camera is asked for every frame.
  InstanceList<Camera> listed_{this};
};

}  // namespace engine
