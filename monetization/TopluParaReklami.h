#pragma once

#include "engine/Engine.h"
#include "engine/ui/Collider.h"

namespace engine {
class Animator;
}
class Reklamlar;

// The cash box in the store: brought out by the head-up display's cash offer, it plays its entry
// animation and may then be tapped once, which opens the offers panel at the cash offer. The
// component sits on the box, which is hidden while it is not out.
class TopluParaReklami : public engine::Component, public engine::WorldPointerHandler {
 public:
  bool ready = false;
  bool clicked = false;
  engine::Handle<engine::Object> _box;
  engine::Handle<engine::Animator> _anim;
  engine::Handle<Reklamlar> _reklamlar;

  static constexpr const char* kEntryState = "Base Layer.Reklamtoplupara";

  // Brings the box out.
  void Started();
  // The end of the entry animation.
  void AnimOver();
  void OnMouseUpAsButton() override;
};
