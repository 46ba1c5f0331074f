#pragma once

#include <array>
#include <string_view>

#include "events/RadarTaskKind.h"

// The radar challenge's counters, fed by every part of the game while the event is live.
class ChallangeEventManager {
 public:
  static inline int Event_UpgradedManager = 0;
  static inline int Event_HizmetEdileninsan = 0;
  static inline int Event_ChestAcilimi = 0;
  static inline int Event_OyunOynamaSuresi = 0;
  static inline int Event_AlanUpgradeEt = 0;
  static inline int Event_KaziYap = 0;
  static inline int Event_Reklamizle = 0;
  static inline int Event_EkipmanGelistir = 0;
  static inline int Event_YeniBolumeGec = 0;
  static inline int Event_GorevTamamla = 0;
  static inline int Event_OrderYap = 0;
  static inline int Event_Materyali = 0;
  static inline int Event_ListOdulKacta = 0;
  // The radar pack was bought and its step waits for the page (kept in the save file until then).
  static inline bool satinalimyapildi = false;

  // Adds `value` to the counter of kind `kim` while the radar event is live. Kinds 1 and 4 are
  // counted in memory only (the shop's challenge saver keeps them); the others are saved at once.
  static void EkleEventValue(int kim, int value);
  static void EkleEventValue(RadarTaskKind kim, int value) {
    EkleEventValue(static_cast<int>(kim), value);
  }

  // The eleven task counters in kind order, with their save keys.
  struct Counter {
    std::string_view key;
    int* value;
  };
  static std::array<Counter, 11> TaskCounters();

  static void ResetStatics();
};
