/*
 * Adds opened chests to a saved total, held within 0 and save_reads::kMostCount, and to an
 * unclamped per-run count.
 */
#include "collection/ChestTally.h"

#include <algorithm>

#include "core/SaveReads.h"
#include "engine/Engine.h"

void ChestTally::KutuToplam(int i) {
  const int total =
      std::clamp(save_reads::Count("AcilmisToplamKutu", 0) + i, 0, save_reads::kMostCount);
  engine::SaveFile().Set("AcilmisToplamKutu", total);
  openedThisRun += i;
}
