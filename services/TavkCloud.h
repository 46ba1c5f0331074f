#pragma once

// The persistent timer of the cloud-backup check: the check runs when it passes 250 s; setting
// it close to 250 brings the check forward.
class TavkCloud {
 public:
  static inline float timer = 0;

  static void ResetStatics() { timer = 0; }
};
