#include "events/ChallangeEventManager.h"

#include "core/GameManager.h"

std::array<ChallangeEventManager::Counter, 11> ChallangeEventManager::TaskCounters() {
  return {{
      {"Event_UpgradedManager", &Event_UpgradedManager},
      {"Event_HizmetEdileninsan", &Event_HizmetEdileninsan},
      {"Event_ChestAcilimi", &Event_ChestAcilimi},
      {"Event_OyunOynamaSuresi", &Event_OyunOynamaSuresi},
      {"Event_AlanUpgradeEt", &Event_AlanUpgradeEt},
      {"Event_KaziYap", &Event_KaziYap},
      {"Event_Reklamizle", &Event_Reklamizle},
      {"Event_EkipmanGelistir", &Event_EkipmanGelistir},
      {"Event_YeniBolumeGec", &Event_YeniBolumeGec},
      {"Event_GorevTamamla", &Event_GorevTamamla},
      {"Event_OrderYap", &Event_OrderYap},
  }};
}

void ChallangeEventManager::EkleEventValue(int kim, int value) {
  if (!GameManager::RadarEventAktif) return;
  const auto kind = static_cast<RadarTaskKind>(kim);
  if (kim < 0 || kind > RadarTaskKind::Event_OrderYap) return;
  Counter c = TaskCounters()[static_cast<std::size_t>(kim)];
  *c.value += value;
  // Customers served and station upgrades come many a second; the shop's saver keeps them.
  if (kind == RadarTaskKind::Event_HizmetEdileninsan || kind == RadarTaskKind::Event_AlanUpgradeEt)
    return;
  engine::SaveFile().Set(c.key, *c.value);
}

void ChallangeEventManager::ResetStatics() {
  for (Counter c : TaskCounters())
    *c.value = 0;
  Event_Materyali = 0;
  Event_ListOdulKacta = 0;
  satinalimyapildi = false;
}
