/*
 * Keeps the bought but unpaid event packs in one table that ties each page's flag to its save key.
 * Mark sets both when a pack is bought, Load restores the flags from the keys, and Paid clears
 * both.
 */
#include "monetization/PendingPacks.h"

#include "engine/Engine.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"

namespace pending_packs {

const std::array<Pack, 9>& All() {
  using ME = MerdivenEventManager;
  using PE = PoliceEventManager;
  // The size must match the rows: a missing one would leave a null flag for Load to write through.
  static const std::array<Pack, 9> packs = {{
      {&ME::SatinAlim1Tamamlandi, "MerdivenSatinAlim1"},
      {&ME::SatinAlim2Tamamlandi, "MerdivenSatinAlim2"},
      {&ME::SatinAlim3Tamamlandi, "MerdivenSatinAlim3"},
      {&ME::SatinAlim4Tamamlandi, "MerdivenSatinAlim4"},
      {&PE::SatinAlim1Tamamlandi, "PolisSatinAlim1"},
      {&PE::SatinAlim2Tamamlandi, "PolisSatinAlim2"},
      {&PE::SatinAlim3Tamamlandi, "PolisSatinAlim3"},
      {&PE::SatinAlim4Tamamlandi, "PolisSatinAlim4"},
      {&ChallangeEventManager::satinalimyapildi, "RadarSatinAlim"},
  }};
  return packs;
}

void Mark(bool* flag) {
  for (const Pack& p : All()) {
    // Packs are matched by the flag's address, not its value; an address outside the table changes
    // nothing.
    if (p.flag != flag) continue;
    *flag = true;
    engine::SaveFile().Set(p.key, 1);
  }
}

void Load() {
  for (const Pack& p : All())
    *p.flag = engine::SaveFile().Exists(p.key);
  ConquestEvent::BekleyenPaketKarti = engine::SaveFile().Load("ConquestPaketKartBekleyen", 0);
}

void Paid(bool* flag) {
  for (const Pack& p : All()) {
    if (p.flag != flag) continue;
    *flag = false;
    engine::SaveFile().Delete(p.key);
  }
}

}  // namespace pending_packs
