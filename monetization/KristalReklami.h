#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

class ReklamAdam;

// The crystal walker's page and timer, on the scene object "KristalReklami" whose first child is
// the page. From the third age on, every 140 s that no walker is out, it sends the walker out
// with an offer of crystals; the page pays them.
class KristalReklami : public engine::Component {
 public:
  static constexpr float kWait = 140;
  static constexpr int kFirstAge = 3;
  // A walker is out: the timer stands still.
  static inline bool gitti = false;

  float timer = 0;
  engine::Handle<ReklamAdam> _kristalAdam;
  engine::Handle<engine::Label> _kristal, _reklamizle, _title;

  // The page's claim: the crystals are paid.
  void Reklamizlendi();
  void Closeit();

  void Start() override;
  void Update() override;

  static void ResetStatics() { gitti = false; }

 private:
  void Hide();
};
