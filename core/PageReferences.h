#pragma once

// The page registry. `OperasyonBolgesindeyim` is set while the player is in the operation area.
class PageReferences {
 public:
  static inline bool OperasyonBolgesindeyim = false;

  static void ResetStatics() { OperasyonBolgesindeyim = false; }
};
