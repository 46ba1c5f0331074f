#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"

// Hides the filler of the screen's top safe area when its scene starts.
class androidisekapat : public engine::Component {
 public:
  engine::Handle<engine::Image> _safetop;

  void Start() override {
    if (_safetop) _safetop->set_enabled(false);
  }
};
