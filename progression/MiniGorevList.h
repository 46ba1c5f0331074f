#pragma once

#include <vector>

#include "engine/Engine.h"

// A zone's chain of mini-quests, in the order the banner offers them.
class MiniGorevList : public engine::Component {
 public:
  enum TuruNedir { UpgradeYap = 0, OtoparkKur = 1, KasiyerGelistir = 2, CalisanAl = 3 };
  enum Odul { Para = 0, Kristal = 1 };
  struct MiniGorevKur {
    int turu = 0;
    // The station (kind 0) or cash desk (kind 2) the step names; -1 when not needed.
    int nereyi = -1;
    int odul = Para;
    int hedef = 0;
  };
  std::vector<MiniGorevKur> MiniGorevler;
};
