#pragma once

#include "engine/Engine.h"

class Eklenti;

// One rental vehicle, a counter of a rental station: it knows its station and whether the
// station's counter rule has put it on the free list in this scene.
class AracKiralama : public engine::Component {
 public:
  bool helikopter = false;
  engine::Handle<Eklenti> _bagliEklendi;
  bool kuruldu = false;

  void Awake() override;
};
