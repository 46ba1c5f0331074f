#pragma once

#include "engine/Engine.h"
#include "engine/ui/Collider.h"

namespace engine {
class NavAgent;
}
class KristalReklami;

// The crystal walker: a customer who wants to pay in crystals. Sent out by its page's timer, it
// walks to its age's spot in the shop, turns to face the camera with a crystal over its head, and
// a tap on it opens its page.
class ReklamAdam : public engine::Component, public engine::WorldPointerHandler {
 public:
  // It has arrived and turned round.
  static inline bool vardim = false;
  static constexpr float kArrived = 3;

  engine::Handle<engine::Object> _target;
  engine::Handle<engine::NavAgent> _nav;
  engine::Handle<KristalReklami> _reklamCanvas;
  engine::Handle<engine::Object> _kristalicon;
  engine::Vec3 startpos{};
  // One spot per age, child (age - 1) for the current age.
  engine::Handle<engine::Object> _TargetParent;

  // Sends it to its spot.
  void Git();

  void Start() override;
  void Update() override;
  void OnMouseUpAsButton() override;

  static void ResetStatics() { vardim = false; }

 private:
  engine::Routine Tapped();
};
