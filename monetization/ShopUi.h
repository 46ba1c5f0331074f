#pragma once

#include <string>

#include "engine/scene/Handle.h"

namespace engine {
class Object;
}

// The shop page. Its advert rights for the normal equipment chest are loaded at start-up; the
// chest advert stamps its time; the purchase handler shows the page's thanks panel.
class ShopUi {
 public:
  static inline int normalchestreklamhakki = 0;
  // When the last chest advert was watched (the save file's date-time text, "ChestTimer").
  static inline std::string KutuTimerS{};
  // The thanks panel, empty until the shop page has started.
  static inline engine::Handle<engine::Object> _Thanks{};

  static void ResetStatics() {
    normalchestreklamhakki = 0;
    KutuTimerS.clear();
    _Thanks.reset();
  }
};
