/*
 * Maps each product id to a function that credits the purchase, with an ownership test and display
 * settings beside it. FindPurchaseGrant only looks up the row: the caller runs the ownership test
 * and then the grant, inside its own save transaction. The grants change shared statics, mostly on
 * GameManager, and write the new values under their save keys. Packs for the event pages are only
 * marked as pending here.
 */
#include "monetization/PurchaseGrants.h"

#include <algorithm>
#include <array>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/OwnedProducts.h"
#include "monetization/PendingPacks.h"
#include "monetization/inPurchase.h"

namespace {

using GM = GameManager;
using P = inPurchase;
using BP = BuyukParticle;
using engine::SaveFile;
using namespace owned_products;

// Saves the new total and not the amount, so the field must already hold the player's current
// value: 30 plus 15 is stored as 45.
void Add(int& field, int amount, const char* key) {
  field += amount;
  SaveFile().Set(key, field);
}
void Add(float& field, float amount, const char* key) {
  field += amount;
  SaveFile().Set(key, field);
}
void Flag(const char* key) {
  SaveFile().Set(key, 1);
}
// The kind is both the index into KartChest and the end of the save key, so kind 3 is stored under
// "KartChest3". The temporary string lives until Add returns.
void AddChests(std::size_t kind, int amount) {
  Add(GM::KartChest[kind], amount, ("KartChest" + std::to_string(kind)).c_str());
}

// The first crystal pack of a save file gives twice its face amount.
template <int kFace>
void Crystals() {
  // The marker is read before Flag writes it below; the other way round, no pack would be doubled.
  // It is shared by all the sizes: a first Crystals<600> gives 1200, and a later Crystals<100>
  // gives 100.
  const int amount = SaveFile().Exists("kristalpromoted") ? kFace : 2 * kFace;
  Add(GM::Crystal, amount, "CRYSTAL");
  P::Crystaltoplandi(amount);
  Flag("kristalpromoted");
}

// Pays out the saved-up balance instead of a fixed amount. The balance is copied before it is
// zeroed, and the first-pack doubling is neither applied nor used up.
void CrystalBank() {
  const int amount = GM::BankadaBirikenCrystal;
  Add(GM::Crystal, amount, "CRYSTAL");
  P::Crystaltoplandi(amount);
  GM::BankadaBirikenCrystal = 0;
  SaveFile().Set("BankadaBirikenCrystal", 0);
  P::bankpurchased = true;
  P::getforUi = true;
}

void ChestPack1() {
  AddChests(1, 4);
  AddChests(2, 5);
}
void ChestPack2() {
  AddChests(2, 6);
  AddChests(3, 4);
}
void Bundle() {
  Add(GM::Rozetcoin, 1500, "Rozetcoin");
  Add(GM::Mcoin, 2000, "Mcoin");
  Add(GM::Crystal, 400, "CRYSTAL");
  Add(GM::LootHakki, 100, "LootHakki");
}
void Coupons() {
  Add(GM::ReklamKuponu, 15, "ReklamKuponu");
}
template <int kAmount>
void Mcoin() {
  Add(GM::Mcoin, kAmount, "Mcoin");
}
template <int kAmount>
void Rozet() {
  Add(GM::Rozetcoin, kAmount, "Rozetcoin");
}

// The event pages grant the paid rows; until they do, the pack waits in the save file.
template <bool* kFlag>
void Pending() {
  // The flag's address is a template argument, so each row has its own plain function that fits
  // the table's void (*)() and still knows which pack to mark.
  pending_packs::Mark(kFlag);
}

// The earnings part is added and so stacks with the income managers: this pack and both of them
// add 2 + 2 + 3 = 7. The order speed is assigned, so it is 2 whatever it was before.
void Vip() {
  Add(GM::vippackkazanc, 2.0f, "vippackkazanc");
  GM::vippackorderhizi = 2.0f;
  SaveFile().Set("vippackorderhizi", GM::vippackorderhizi);
  Flag("NoAds");
}
// The hours are added, so they stack with the offline managers: 5 here and 2, 4 and 8 there make
// 19 in all.
void OfflineBundle() {
  Add(GM::offlinepackkazanc, 2.0f, "offlinepackkazanc");
  Add(GM::offlinepacksaat, 5.0f, "offlinepacksaat");
  Add(GM::Crystal, 400, "CRYSTAL");
  P::Crystaltoplandi(400);
  Flag("OfflinePack");
}
void Starter() {
  Add(GM::Rozetcoin, 200, "Rozetcoin");
  Add(GM::Mcoin, 250, "Mcoin");
  Add(GM::Crystal, 300, "CRYSTAL");
  Add(GM::LootHakki, 20, "LootHakki");
  Add(GM::ReklamKuponu, 4, "ReklamKuponu");
  Add(GM::Chest_Normal, 2, "ChestNormal");
  AddChests(1, 2);
  AddChests(0, 2);
  Flag("StarterPack");
}
// The row passes the same key constant here and to Owns, so the flag written is the one the
// ownership test looks for. Keep the two equal when adding a row.
template <int kAmount, const char* kKey>
void IncomeManager() {
  Add(GM::vippackkazanc, static_cast<float>(kAmount), "vippackkazanc");
  Flag(kKey);
}
template <int kHours, const char* kKey>
void OfflineManager() {
  Add(GM::offlinepacksaat, static_cast<float>(kHours), "offlinepacksaat");
  Flag(kKey);
}
// Sets the level instead of adding to it, so the caller must ask PassHeld first or a lower pass
// would replace a higher one. At level 3 the silver pass counts as held, since 3 >= 2; at level 2
// the golden one does not, and is granted.
template <int kLevel>
void Pass() {
  GM::OperasyonPremium = kLevel;
  SaveFile().Set("OperasyonPremium", kLevel);
}
template <int kLevel>
bool PassHeld() {
  return GM::OperasyonPremium >= kLevel;
}
// The ticket count is reached through a getter and a setter, so Add, which needs a reference to a
// field, cannot be used.
void Tickets() {
  GM::OperasyonBileti(GM::OperasyonBileti() + 20);
  SaveFile().Set("OperasyonBileti", GM::OperasyonBileti());
}

// The exclusive card gets its two copies as the card of that number; bought before the conquest
// page has named it, the copies are owed until it does.
void Conquest() {
  Add(ConquestEvent::ConquestMedal, 800, "ConquestMedal");
  Add(GM::Mcoin, 1000, "Mcoin");
  Add(GM::LootHakki, 80, "LootHakki");
  if (kart* card = kartlar::Numarali(ConquestEvent::EventKartNumarasi)) {
    card->kartChestlendiXli(2);
  } else {
    Add(ConquestEvent::BekleyenPaketKarti, 2, "ConquestPaketKartBekleyen");
  }
  // The saved count is the truth: a delivery may come before the conquest page has loaded it.
  ConquestEvent::adetinapp = std::max(0, SaveFile().Load("ConquestAlimHakki", 2) - 1);
  // With no saved count the load gives 2, so the first purchase leaves 1 and the second 0; further
  // ones stay at 0.
  SaveFile().Set("ConquestAlimHakki", ConquestEvent::adetinapp);
}

using ME = MerdivenEventManager;
using PE = PoliceEventManager;

// Built once, on the first call, and kept for the whole run, so pointers to its rows stay valid.
// The size must match the number of rows: a spare entry would have a null id, which the search
// dereferences.
const std::array<PurchaseGrant, 37>& Grants() {
  static const std::array<PurchaseGrant, 37> grants = {{
      {&P::CRYSTAL_100, &Crystals<100>, nullptr, &BP::Crystal_Particle, true, true},
      {&P::CRYSTAL_250, &Crystals<250>, nullptr, &BP::Crystal_Particle, true, true},
      {&P::CRYSTAL_600, &Crystals<600>, nullptr, &BP::Crystal_Particle, true, true},
      {&P::CRYSTAL_1000, &Crystals<1000>, nullptr, &BP::Crystal_Particle, true, true},
      {&P::CRYSTAL_2000, &Crystals<2000>, nullptr, &BP::Crystal_Particle, true, true},
      {&P::CRYSTAL_5000, &Crystals<5000>, nullptr, &BP::Crystal_Particle, true, true},
      {&P::CRYSTAL_BANK, &CrystalBank, nullptr, &BP::Crystal_Particle, false, false},
      {&P::CHESTPACK1, &ChestPack1, nullptr, &BP::Chest3_Particle, true, true},
      {&P::CHESTPACK2, &ChestPack2, nullptr, &BP::Chest4_Particle, true, true},
      {&P::BUNDLEPACK, &Bundle, nullptr, &BP::Crystal_Particle, true, true},
      {&P::REKLAMKUPON, &Coupons, nullptr, &BP::Reklam_Particle, true, true},
      {&P::MCOiN, &Mcoin<2500>, nullptr, &BP::Mcoin_Particle, true, true},
      {&P::ROZETCOiN, &Rozet<2000>, nullptr, &BP::Rozet_Particle, true, true},
      {&P::MERDiVEN_1, &Pending<&ME::SatinAlim1Tamamlandi>, nullptr, nullptr, false, true},
      {&P::MERDiVEN_2, &Pending<&ME::SatinAlim2Tamamlandi>, nullptr, nullptr, false, true},
      {&P::MERDiVEN_3, &Pending<&ME::SatinAlim3Tamamlandi>, nullptr, nullptr, false, true},
      {&P::MERDiVEN_4, &Pending<&ME::SatinAlim4Tamamlandi>, nullptr, nullptr, false, true},
      {&P::POLiS_1, &Pending<&PE::SatinAlim1Tamamlandi>, nullptr, nullptr, false, true},
      {&P::POLiS_2, &Pending<&PE::SatinAlim2Tamamlandi>, nullptr, nullptr, false, true},
      {&P::POLiS_3, &Pending<&PE::SatinAlim3Tamamlandi>, nullptr, nullptr, false, true},
      {&P::POLiS_4, &Pending<&PE::SatinAlim4Tamamlandi>, nullptr, nullptr, false, true},
      {&P::ViPPACK, &Vip, &Owns<kNoAds>, &BP::_kazanc, true, true},
      {&P::OFFPACK, &OfflineBundle, &Owns<kOfflinePack>, &BP::Crystal_Particle, true, true},
      {&P::STARTPACK, &Starter, &Owns<kStarterPack>, &BP::Crystal_Particle, true, true},
      {&P::GELiRYONETiCi_1, &IncomeManager<2, kGelir1>, &Owns<kGelir1>, &BP::_kazanc, true, true},
      {&P::GELiRYONETiCi_2, &IncomeManager<3, kGelir2>, &Owns<kGelir2>, &BP::_kazanc, true, true},
      {&P::OFFLiNEYONETiCi_1, &OfflineManager<2, kOffline1>, &Owns<kOffline1>, &BP::_konfeti, true,
       true},
      {&P::OFFLiNEYONETiCi_2, &OfflineManager<4, kOffline2>, &Owns<kOffline2>, &BP::_konfeti, true,
       true},
      {&P::OFFLiNEYONETiCi_3, &OfflineManager<8, kOffline3>, &Owns<kOffline3>, &BP::_konfeti, true,
       true},
      {&P::OPERASYONPASS_Silver, &Pass<2>, &PassHeld<2>, nullptr, false, true},
      {&P::OPERASYONPASS_Golden, &Pass<3>, &PassHeld<3>, nullptr, false, true},
      {&P::OPERASYONPASS_SilvertoGolden, &Pass<3>, &PassHeld<3>, nullptr, false, true},
      {&P::OPERASYONBiLET, &Tickets, nullptr, &BP::OperasyonBilet, true, true},
      {&P::MCOiN_BiG, &Mcoin<25000>, nullptr, &BP::Mcoin_Particle, true, true},
      {&P::ROZETCOiN_BiG, &Rozet<20000>, nullptr, &BP::Rozet_Particle, true, true},
      {&P::CONQUESTPACK24hour, &Conquest, nullptr, &BP::_eventConquestParticle, false, true},
      {&P::RADAREVENTPACK, &Pending<&ChallangeEventManager::satinalimyapildi>, nullptr, nullptr,
       false, true},
  }};
  return grants;
}

}  // namespace

// Searches in table order, and an unknown id gives nullptr, which the caller must check before
// using the row.
const PurchaseGrant* FindPurchaseGrant(std::string_view productId) {
  for (const PurchaseGrant& g : Grants())
    if (*g.id == productId) return &g;
  return nullptr;
}
