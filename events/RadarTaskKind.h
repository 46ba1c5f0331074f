#pragma once

// The task counters of the radar challenge. Scoped: the counters themselves are statics of the
// same names on ChallangeEventManager.
enum class RadarTaskKind : int {
  Event_UpgradedManager = 0,
  Event_HizmetEdileninsan = 1,
  Event_ChestAcilimi = 2,
  Event_OyunOynamaSuresi = 3,
  Event_AlanUpgradeEt = 4,
  Event_KaziYap = 5,
  Event_Reklamizle = 6,
  Event_EkipmanGelistir = 7,
  Event_YeniBolumeGec = 8,
  Event_GorevTamamla = 9,
  Event_OrderYap = 10,
};
