#pragma once

#include "engine/Engine.h"
#include "engine/ui/Collider.h"

namespace engine {
class Button;
}
class GuideManagerNew;

// A tutorial relay on a button or a world object: pressing it (a hold-to-upgrade button: letting
// it go; a world object: a tap that ends over it) calls the tutorial's step of its kind. It is
// live only in the first shop while the tutorial's relays are.
class GuideEventButtons : public engine::Component, public engine::WorldPointerHandler {
 public:
  struct GuideVer {
    int turu = 0;
  };

  engine::Handle<GuideManagerNew> _guidemanager;
  GuideVer _op;
  // The relay sits on an interface button; that button is a hold-to-upgrade button.
  bool buttonUi = false;
  bool BasiliTutupgBtn = false;
  engine::Handle<engine::Button> _btn;

  // Calls the tutorial's step of this relay's kind.
  void islem();

  void Start() override;
  void OnMouseUpAsButton() override;
};
