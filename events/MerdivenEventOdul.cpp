#include "events/MerdivenEventOdul.h"

#include "core/GameManager.h"
#include "events/CoinEventPage.h"

void MerdivenEventOdul::VerOdulu(int odul, int adet) {
  using GM = GameManager;
  using BP = BuyukParticle;
  using K = OdulNedir;
  const CoinEventPage* page = _manager.get();
  switch (static_cast<K>(odul)) {
    case K::Crystal:
      return Add(GM::Crystal, adet, "CRYSTAL", BP::Crystal_Particle);
    case K::Mcoin:
      return Add(GM::Mcoin, adet, "Mcoin", BP::Mcoin_Particle);
    case K::Rozetcoin:
      return Add(GM::Rozetcoin, adet, "Rozetcoin", BP::Rozet_Particle);
    case K::LootHakki:
      return Add(GM::LootHakki, adet, "LootHakki", BP::Kazi_Particle);
    case K::Token_2xEarningAdet:
      return Add(GM::Token_2xEarningAdet, adet, "Token_2xEarningAdet", BP::Token2x);
    case K::Token_5xEarningAdet:
      return Add(GM::Token_5xEarningAdet, adet, "Token_5xEarningAdet", BP::Token5x);
    case K::Token_ProccesAdet:
      return Add(GM::Token_ProccesAdet, adet, "Token_ProccesAdet", BP::Token30Per);
    case K::Token_TopluParaAdet:
      return Add(GM::Token_TopluParaAdet, adet, "Token_TopluParaAdet", BP::TokenTopluPara);
    case K::Chest_Normal:
      return Add(GM::Chest_Normal, adet, "ChestNormal", BP::Ekipman1_Particle);
    case K::Chest_Golden:
      return Add(GM::Chest_Golden, adet, "ChestGolden", BP::Ekipman2_Particle);
    case K::KartChest1:
      return Add(GM::KartChest[0], adet, "KartChest0", BP::Chest1_Particle);
    case K::KartChest2:
      return Add(GM::KartChest[1], adet, "KartChest1", BP::Chest2_Particle);
    case K::KartChest3:
      return Add(GM::KartChest[2], adet, "KartChest2", BP::Chest3_Particle);
    case K::KartChest4:
      return Add(GM::KartChest[3], adet, "KartChest3", BP::Chest4_Particle);
    case K::OzelHediye1:
      if (page) Cards(page->hediye_1_EventKart, adet);
      return;
    case K::OzelHediye2:
      if (page) Cards(page->hediye_2_EventKart, adet);
      return;
    case K::Yok:
      return;
  }
}
