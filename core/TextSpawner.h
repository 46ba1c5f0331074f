#pragma once

#include "engine/Engine.h"

class insan;

// The speech bubbles of the first age's customers: one bubble in use at a time (child 0 of the
// spawner's object), at most one request in 10 s.
class TextSpawner : public engine::Component {
 public:
  static inline engine::Handle<engine::Object> _pool{};
  static inline float timer = 0;

  // Asks for bubble `type` (0 to 7) over `_target`, angry or not.
  static void MesajVer(insan* _target, bool kizdim, int type);

  void Awake() override;
  void Update() override;

  static void ResetStatics() {
    _pool.reset();
    timer = 0;
  }
};
