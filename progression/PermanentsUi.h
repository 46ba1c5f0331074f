#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

// The permanent-upgrades page, opened from its head-up display button. While it is open it
// keeps the page flag set.
class PermanentsUi : public engine::Component {
 public:
  engine::Handle<engine::Label> _title;

  // Opens the page when no page is open and the click guard lets a tap through.
  void Openit();
  void Closeit();

  void Start() override;
  void Update() override;
};
