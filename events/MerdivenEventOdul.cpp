/*
 * Looks up the reward's kind name for Give; out-of-range numbers are ignored.
 */
#include "events/MerdivenEventOdul.h"

void MerdivenEventOdul::VerOdulu(int odul, int adet) {
  if (odul >= 0 && odul < static_cast<int>(kKinds.size()))
    Give(kKinds[static_cast<std::size_t>(odul)], adet);
}
