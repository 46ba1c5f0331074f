#pragma once

// The conquest event's counters that the rest of the game reads and writes.
class ConquestEvent {
 public:
  static inline int ConquestKazanilanSavas = 0;
  static inline int ConquestMedal = 0;
  static inline int TamamlananConquest = 0;

  static void ResetStatics() {
    ConquestKazanilanSavas = 0;
    ConquestMedal = 0;
    TamamlananConquest = 0;
  }
};
