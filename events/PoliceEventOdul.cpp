#include "events/PoliceEventOdul.h"

#include "core/GameManager.h"
#include "events/PoliceEventManager.h"

void PoliceEventOdul::VerOdulu(int odul, int adet) {
  using GM = GameManager;
  using BP = BuyukParticle;
  using K = OdulNedir;
  const auto* page = dynamic_cast<const PoliceEventManager*>(_manager.get());
  const K kind = static_cast<K>(odul);
  switch (kind) {
    case K::Crystal:
      return Add(GM::Crystal, adet, "CRYSTAL", BP::Crystal_Particle);
    case K::Mcoin:
      return Add(GM::Mcoin, adet, "Mcoin", BP::Mcoin_Particle);
    case K::Rozetcoin:
      return Add(GM::Rozetcoin, adet, "Rozetcoin", BP::Rozet_Particle);
    case K::LootHakki:
      return Add(GM::LootHakki, adet, "LootHakki", BP::Kazi_Particle);
    case K::KartChest1:
      return Add(GM::KartChest[0], adet, "KartChest0", BP::Chest1_Particle);
    case K::KartChest2:
      return Add(GM::KartChest[1], adet, "KartChest1", BP::Chest2_Particle);
    case K::KartChest3:
      return Add(GM::KartChest[2], adet, "KartChest2", BP::Chest3_Particle);
    case K::KartChest4:
      return Add(GM::KartChest[3], adet, "KartChest3", BP::Chest4_Particle);
    case K::PvpBileti:
      GM::OperasyonBileti(GM::OperasyonBileti() + adet);
      engine::SaveFile().Set("OperasyonBileti", GM::OperasyonBileti());
      BP::Playit(BP::OperasyonBilet);
      return;
    case K::OzelHediye1:
      if (page) Cards(page->hediye_1_EventKart, adet);
      return;
    case K::OzelHediye2:
      if (page) Cards(page->hediye_2_EventKart, adet);
      return;
    case K::Yok:
      return;
    default: {
      const int card = odul - static_cast<int>(K::Kart1);
      if (page && card >= 0 && card < static_cast<int>(page->_kartlar.size()))
        Cards(page->_kartlar[static_cast<std::size_t>(card)], adet);
      return;
    }
  }
}
