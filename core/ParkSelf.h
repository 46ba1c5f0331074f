#pragma once

#include "engine/Engine.h"

// A bought parking place (child 1 of its place): each time it shows, it registers itself as free
// with the car spawner and hides the place's not-bought look.
class ParkSelf : public engine::Component {
 public:
  void OnEnable() override;
};
