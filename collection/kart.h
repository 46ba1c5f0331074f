#pragma once

#include <array>
#include <string>

#include "collection/CardFormulas.h"
#include "engine/Engine.h"

class kartlar;

// One commander card, a child of the card collection (kartlar); its number is its place among
// the collection's children, which is the suffix of its save keys. Its card level (0 = not
// owned, up to 10) is bought with copies and special coins and feeds one of the twelve shop
// multipliers GameManager::Kart_*; its operation level (from 1) is bought with badge coins and
// scales five battle stats. Only the levels, the copies and the squad flag are saved; the rest is
// authored.
class kart : public engine::Component {
 public:
  enum class Kalite { rare = 0, epic = 1, legendery = 2, eventer = 3 };
  enum class Ozellik {
    otopark = 0,
    kasalar = 1,
    kazanc = 2,
    orderalani = 3,
    promosyon = 4,
    offlinekazanc = 5,
    musterikosma = 6,
    durakotobushiz = 7,
    calisanlarhiz = 8,
    reklambonus = 9,
    kristalbankasi = 10,
    aracci = 11,
  };

  std::string KarakteName;
  float KacxArtiyor = 0;
  Kalite kalite = Kalite::rare;
  Ozellik ozellik = Ozellik::otopark;
  int OzellikNum = 0;
  std::string _kaliteLang;
  std::string OzellikNedirString;
  // Icons are sprite names.
  std::string _Bonusicon;
  int Level = 0;
  std::string _icon;
  std::string _iconClosed;
  std::array<std::string, card_formulas::kBonusKinds> _BonusiconSet{};
  // The commander's figure, shown while the card is owned.
  engine::Handle<engine::Object> _obj;
  int KartSayisi = 0;
  int BulunabilecegiBolum = 1;
  int kartNum = 0;
  int kaliteNum = 0;
  bool choosenforOperation = false;
  std::string _silah_icon;
  int Operasyon_Level = 1;
  int Start_Hp = 0;
  int Start_Str = 0;
  float Start_Stun = 0;
  float Start_Combo = 0;
  float Start_Regen = 0;

  int MaxExp() const { return card_formulas::MaxExp(Level); }
  int Mcoin() const { return card_formulas::McoinCost(kaliteNum, Level); }
  int Rozet() const { return card_formulas::RozetCost(Operasyon_Level, kaliteNum); }
  float VerdigiBonusToplami() const { return KacxArtiyor * static_cast<float>(Level); }
  int Hp() const { return Start_Hp * Operasyon_Level; }
  int Str() const { return Start_Str * Operasyon_Level; }
  float Stun() const { return Start_Stun * static_cast<float>(Operasyon_Level); }
  float Combo() const { return Start_Combo * static_cast<float>(Operasyon_Level); }
  float Regen() const { return Start_Regen * static_cast<float>(Operasyon_Level); }
  // The copies and the special coins the next card level asks are there (the level cap aside).
  bool CanAffordNextLevel() const;

  // One more copy, or x more; the level is not changed (a copy never unlocks a card by itself).
  void kartChestlendi();
  void kartChestlendiXli(int x);
  // One card level for copies and special coins; refused (nothing changes) when either is short
  // or the card is at level 10.
  void Upgradeit();
  // One operation level for badge coins; refused when they are short or at level 100.
  void UpgradeOperasyon();
  // Writes the levels, the copies and the badge coins for the next age's save.
  void AgeGecildi();

  // Reads the card's state when the scene starts (called by the collection, in child order).
  void Load();

 private:
  std::string Key(const char* stem) const { return stem + std::to_string(kartNum); }
  kartlar* Collection() const;
};
