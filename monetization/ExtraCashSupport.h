#pragma once

// The extra-cash pop-up. `readytoshow` is armed by the process-wide 30-second timer.
class ExtraCashSupport {
 public:
  static inline bool readytoshow = false;

  static void ResetStatics() { readytoshow = false; }
};
