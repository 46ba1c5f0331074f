#pragma once

#include <cstdint>

// The cloud backup of the save file. The play counter (one count per 30-second period of play)
// versions the save file and gates features that open after some play time.
class VornikCloud {
 public:
  static inline std::int64_t OynadigiTumZamanSaniyesi = 0;

  static void ResetStatics() { OynadigiTumZamanSaniyesi = 0; }
};
