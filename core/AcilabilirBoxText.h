#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

// A label that shows the word for "new" in the current language.
class AcilabilirBoxText : public engine::Component {
 public:
  engine::Handle<engine::Label> _text;

  void Start() override;
};
