#pragma once

#include "engine/Engine.h"

// Moves its object with a dragging pointer, in the object's own axes: the pointer's way since
// the press, in fractions of the screen, times `dragSpeed`. (The shop camera is moved by
// CameraHandler, not by this.)
class CameraDrag : public engine::Component {
 public:
  float dragSpeed = 1;
  engine::Vec3 dragOrigin{};

  void Update() override;
};
