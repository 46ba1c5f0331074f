/*
 * Hands out a police reward: Give gets the first try, and what it does not take is handled here as
 * tickets or cards.
 */
#include "events/PoliceEventOdul.h"

#include "core/GameManager.h"
#include "events/PoliceEventManager.h"

void PoliceEventOdul::VerOdulu(int odul, int adet) {
  using GM = GameManager;
  using K = OdulNedir;
  if (odul < 0 || odul >= static_cast<int>(kKinds.size()) ||
      Give(kKinds[static_cast<std::size_t>(odul)], adet))
    return;
  if (static_cast<K>(odul) == K::PvpBileti) {
    GM::OperasyonBileti(GM::OperasyonBileti() + adet);
    engine::SaveFile().Set("OperasyonBileti", GM::OperasyonBileti());
    BuyukParticle::Playit(BuyukParticle::OperasyonBilet);
    return;
  }
  const auto* page = dynamic_cast<const PoliceEventManager*>(_manager.get());
  // Counts from Kart1: Kart3 is 11 - 9 = 2, the third card number of the page.
  const int card = odul - static_cast<int>(K::Kart1);
  if (page && card >= 0 && card < static_cast<int>(page->_kartlar.size()))
    Cards(page->_kartlar[static_cast<std::size_t>(card)], adet);
}
