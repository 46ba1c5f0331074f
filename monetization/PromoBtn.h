#pragma once

#include "engine/Engine.h"

class Promosyon;

// The promote button of one row of the promotion page's product list.
class PromoBtn : public engine::Component {
 public:
  int urunNum = 0;  // the product's place in the list of built products
  int ListedeKacinciSirada = 0;
  engine::Handle<Promosyon> _promosyon;

  void PromosyonYap();
};
