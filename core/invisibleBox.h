#pragma once

#include "engine/Engine.h"
#include "engine/render/Shape.h"

// A short-lived box that is not drawn (it only blocks or marks for a moment): its look is taken
// away when it starts and the object is destroyed after 5 s.
class invisibleBox : public engine::Component {
 public:
  engine::Handle<engine::Shape> _renderer;
  float timer = 0;

  void Start() override;
  void Update() override;
};
