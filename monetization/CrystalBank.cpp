/*
 * Works out how many crystals the bank can hold; a neutral card with a 50 % upgrade gives 600.
 */
#include "monetization/CrystalBank.h"

#include "core/GameManager.h"

float CrystalBankCapacity(float kartKristalBankasi, float permanentBankaYuzdesi) {
  return kartKristalBankasi * (permanentBankaYuzdesi * 400.f / 100.f + 400.f);
}

float CrystalBankCapacity() {
  return CrystalBankCapacity(GameManager::Kart_KristalBankasiArtisi,
                             GameManager::Permanent_BankaYuzdesi);
}
