#pragma once

// The shop page. Its advert rights for the normal equipment chest are loaded at start-up.
class ShopUi {
 public:
  static inline int normalchestreklamhakki = 0;

  static void ResetStatics() { normalchestreklamhakki = 0; }
};
