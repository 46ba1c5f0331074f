#pragma once

// The count of chests opened that both chest pages keep: "AcilmisToplamKutu" in the save file,
// which the missions read, and the chests opened since the process started.
class ChestTally {
 public:
  static inline int openedThisRun = 0;

  // "AcilmisToplamKutu" = its saved value (0 when missing) + i, saved.
  static void KutuToplam(int i);

  static void ResetStatics() { openedThisRun = 0; }
};
