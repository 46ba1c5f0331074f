#pragma once

#include "engine/Engine.h"

// Hides or destroys its effect object `second` seconds after it shows. With `transformToParent`
// the object waits hidden from the start and, each time it is hidden again, goes back under the
// parent it had; with `lookatcamera` it keeps facing the shop camera.
class FalseDestroyLater : public engine::Component {
 public:
  float second = 1;
  bool destroy = false;
  bool falseit = false;
  bool parentidafalseet = false;
  bool transformToParent = false;
  bool lookatcamera = false;
  float timer = 0;  // the battle view resets it when it shows the effect again
  engine::Handle<engine::Object> _parent;

  void Start() override;
  void Update() override;
};
