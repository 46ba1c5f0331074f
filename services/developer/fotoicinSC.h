#pragma once

#include "engine/Engine.h"
#include "engine/ui/Animator.h"

// Developer builds only: on a character in a screenshot scene, freezes its animation at a random
// moment and gives it a random hat, carried object, weapon and colour, so that a crowd looks
// varied in a screenshot. The animation controller's name says what it poses for: "fotobak"
// waits up to 6 s before freezing, "fototasi" carries one of two objects, "fotosilah" holds one
// of seven weapons. The colour is the cell of the 7 x 4 skin of a customer.
class fotoicinSC : public engine::Component {
 public:
  engine::Handle<engine::Animator> _anim;
  engine::Handle<engine::Object> sapkalar;   // the hats
  bool dusman = false;                       // an enemy wears the first hat
  engine::Handle<engine::Object> _tasidigi;  // the carried objects
  engine::Handle<engine::Object> _silah;     // the weapons

  void Start() override;
  // Shows a hat from the second on, at random, and hides the others.
  void SapkaAyarla();

 private:
  engine::Routine Pose();
  std::string Controller() const;
};
