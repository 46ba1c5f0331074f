#pragma once

#include <array>
#include <string>

#include "core/BuyukParticle.h"

class Lang;

// What tells the ladder event and the police event apart: their saved state (the statics and
// their keys), their live flag and countdown, their four paid rows' products and price texts,
// their title and the scene objects of their coins. The page, its rows, the coins and the
// hold-to-repeat button are one implementation that reads one of the two.
struct CoinEvent {
  // "ladder" or "police", as content names the event.
  const char* name;
  int* materyal;
  int* seviye;
  int* upgsayisi;
  int* odulKacaKadarToplandi;
  int* tamamlandi;
  const char* materyalKey;
  const char* seviyeKey;
  const char* upgsayisiKey;
  const char* odulKacaKadarToplandiKey;
  const char* tamamlandiKey;
  // Paid row k bought and not yet granted.
  std::array<bool*, 4> satinAlim;
  const bool* aktif;
  const std::string* kalanZaman;
  std::array<const std::string*, 4> products;
  std::array<void (*)(), 4> buy;
  const std::array<std::string, 4>* fiyatlar;
  std::string (Lang::*title)() const;
  // The scene object whose children are the event's coins, and the burst a taken coin plays.
  const char* coinPool;
  BuyukParticle::Burst* coinParticle;
};
