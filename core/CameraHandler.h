#pragma once

#include "engine/scene/Component.h"

// The shop camera. Its statics are the click guard that every tap on the world and every page
// opening consults: no drag in progress, no area just clicked, and more than 0.2 s since the last
// page close or area click.
class CameraHandler : public engine::Component {
 public:
  static inline bool flag = false;
  static inline bool BolgeTiklandi = false;
  static inline float lokasyonclicktimer = 0;

  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;

  static void ResetStatics() {
    flag = false;
    BolgeTiklandi = false;
    lokasyonclicktimer = 0;
  }
};
