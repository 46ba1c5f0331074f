#pragma once

// The conquest event's counters that the rest of the game reads and writes.
class ConquestEvent {
 public:
  static inline int ConquestKazanilanSavas = 0;
  static inline int ConquestMedal = 0;
  static inline int TamamlananConquest = 0;
  // Packs still buyable in the current window ("ConquestAlimHakki").
  static inline int adetinapp = 0;
  // The exclusive card's number, set by the conquest page when it starts; -1 until then. The
  // pack grants the card by this number; copies bought while it is unknown are owed.
  static inline int EventKartNumarasi = -1;
  static inline int BekleyenPaketKarti = 0;

  static void ResetStatics() {
    ConquestKazanilanSavas = 0;
    ConquestMedal = 0;
    TamamlananConquest = 0;
    adetinapp = 0;
    EventKartNumarasi = -1;
    BekleyenPaketKarti = 0;
  }
};
