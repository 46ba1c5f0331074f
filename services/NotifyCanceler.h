#pragma once

#include "engine/Engine.h"

// Clears the local notifications when its scene starts: the loading scene, so a player who opens
// the game finds no reminder left waiting or showing.
class NotifyCanceler : public engine::Component {
 public:
  void Start() override;
};
