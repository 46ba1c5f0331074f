/*
 * Holds the table that gives each market product its type and the condition under which buying it
 * is refused. Consumables have no such condition; one-off products are refused by an ownership key
 * in the save file or, for the three pass products, by the value of `OperasyonPremium`.
 * FindCatalogueProduct searches the same table by id.
 */
#include "monetization/ProductCatalogue.h"

#include "core/GameManager.h"
#include "monetization/OwnedProducts.h"
#include "monetization/inPurchase.h"

namespace {

using engine::ProductType;
using P = inPurchase;
constexpr ProductType C = ProductType::Consumable;
constexpr ProductType N = ProductType::NonConsumable;

using namespace owned_products;

// The three pass guards work together: at 1 silver and golden can be bought, at 2 golden and the
// silver-to-golden step, at 3 none of them.
bool NotSilverTime() {
  return GameManager::OperasyonPremium != 1;
}
bool GoldenHeld() {
  return GameManager::OperasyonPremium == 3;
}
bool NotSilverHeld() {
  return GameManager::OperasyonPremium != 2;
}

}  // namespace

const std::array<CatalogueProduct, 37>& ProductCatalogue() {
  // Rows stay in registration order, and the size must match their number: a missing row would
  // leave a null id for the search to dereference.
  static const std::array<CatalogueProduct, 37> catalogue = {{
      {&P::CRYSTAL_100, C, nullptr},
      {&P::CRYSTAL_250, C, nullptr},
      {&P::CRYSTAL_600, C, nullptr},
      {&P::CRYSTAL_1000, C, nullptr},
      {&P::CRYSTAL_2000, C, nullptr},
      {&P::CRYSTAL_5000, C, nullptr},
      {&P::CRYSTAL_BANK, C, nullptr},
      {&P::CHESTPACK1, C, nullptr},
      {&P::CHESTPACK2, C, nullptr},
      {&P::BUNDLEPACK, C, nullptr},
      {&P::REKLAMKUPON, C, nullptr},
      {&P::MCOiN, C, nullptr},
      {&P::ROZETCOiN, C, nullptr},
      {&P::MERDiVEN_1, C, nullptr},
      {&P::MERDiVEN_2, C, nullptr},
      {&P::MERDiVEN_3, C, nullptr},
      {&P::MERDiVEN_4, C, nullptr},
      {&P::POLiS_1, C, nullptr},
      {&P::POLiS_2, C, nullptr},
      {&P::POLiS_3, C, nullptr},
      {&P::POLiS_4, C, nullptr},
      {&P::ViPPACK, N, &Owns<kNoAds>},
      {&P::OFFPACK, N, &Owns<kOfflinePack>},
      {&P::STARTPACK, N, &Owns<kStarterPack>},
      {&P::GELiRYONETiCi_1, N, &Owns<kGelir1>},
      {&P::GELiRYONETiCi_2, N, &Owns<kGelir2>},
      {&P::OFFLiNEYONETiCi_1, N, &Owns<kOffline1>},
      {&P::OFFLiNEYONETiCi_2, N, &Owns<kOffline2>},
      {&P::OFFLiNEYONETiCi_3, N, &Owns<kOffline3>},
      {&P::OPERASYONPASS_Silver, N, &NotSilverTime},
      {&P::OPERASYONPASS_Golden, N, &GoldenHeld},
      {&P::OPERASYONPASS_SilvertoGolden, N, &NotSilverHeld},
      {&P::OPERASYONBiLET, C, nullptr},
      {&P::MCOiN_BiG, C, nullptr},
      {&P::ROZETCOiN_BiG, C, nullptr},
      {&P::CONQUESTPACK24hour, C, nullptr},
      {&P::RADAREVENTPACK, C, nullptr},
  }};
  return catalogue;
}

// The returned pointer stays valid for the whole run, because it points into the static table.
const CatalogueProduct* FindCatalogueProduct(std::string_view id) {
  for (const CatalogueProduct& p : ProductCatalogue())
    if (*p.id == id) return &p;
  return nullptr;
}
