#pragma once

// The product promotion: the station number of the product last promoted, -1 for none.
class Promosyon {
 public:
  static inline int PromosyonluUrunKendiNumarasi = 0;

  static void ResetStatics() { PromosyonluUrunKendiNumarasi = 0; }
};
