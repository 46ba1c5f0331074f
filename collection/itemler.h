#pragma once

#include "collection/item.h"
#include "engine/scene/Handle.h"

// The equipment collection's statics: the piece worn in each of the three slots (head, body,
// hand), empty while nothing is worn.
class itemler {
 public:
  static inline engine::Handle<item> GiyilenKafalik{};
  static inline engine::Handle<item> GiyilenGogusluk{};
  static inline engine::Handle<item> GiyilenEllik{};

  static void ResetStatics() {
    GiyilenKafalik.reset();
    GiyilenGogusluk.reset();
    GiyilenEllik.reset();
  }
};
