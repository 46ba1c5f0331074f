/*
 * Manages one card's copies, level and operation level, and writes each change to the save file.
 * Load restores the state and enters the card in the lists of kartlar. Chests add copies,
 * Upgradeit spends copies and coins on a level, and UpgradeOperasyon spends Rozetcoin on the
 * operation level. The balances live in GameManager and are shared by all cards, so they are saved
 * along with the card that spent them.
 */
#include "collection/kart.h"

#include <algorithm>
#include <climits>

#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "events/ChallangeEventManager.h"

using GM = GameManager;
using engine::SaveFile;

bool kart::CanAffordNextLevel() const {
  // Compares copies and coins alone; the level cap is tested in Upgradeit.
  return KartSayisi >= MaxExp() && GM::Mcoin >= Mcoin();
}

void kart::kartChestlendi() {
  kartChestlendiXli(1);
}

void kart::kartChestlendiXli(int x) {
  if (x <= 0) return;
  // The sum is made in long long so that it cannot overflow: INT_MAX - 1 copies plus 5 ends at
  // INT_MAX.
  KartSayisi =
      static_cast<int>(std::min<long long>(static_cast<long long>(KartSayisi) + x, INT_MAX));
  SaveFile().Set(Key("KartSayisi"), KartSayisi);
}

void kart::Upgradeit() {
  // Both prices are read once, before the level changes, so the check and the payment use the same
  // numbers.
  const int copies = MaxExp();
  const int coins = Mcoin();
  if (KartSayisi < copies || Level > card_formulas::kMaxLevel - 1 || GM::Mcoin < coins) return;
  KartSayisi -= copies;
  GM::Mcoin -= coins;
  ++Level;
  // The level, the copies it took and the coins it cost are one change of the save file.
  SaveFile().Batch([&] {
    SaveFile().Set(Key("kartLevel"), Level);
    SaveFile().Set(Key("KartSayisi"), KartSayisi);
    SaveFile().Set("Mcoin", GM::Mcoin);
  });
  // Going from 0 to 1 unlocks the card: it joins the active list and its object appears. Only
  // later levels count for the challenge.
  if (Level == 1) {
    kartlar::AddtoList(kartlar::AktifKartlar, this);
    if (_obj) _obj->SetActive(true);
  } else {
    ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_UpgradedManager, 1);
  }
  if (kartlar* collection = Collection()) collection->StartKartAyarlari();
}

void kart::UpgradeOperasyon() {
  const int cost = Rozet();
  // At the cap or short of Rozetcoin the call returns before anything is spent or saved.
  if (GM::Rozetcoin < cost || Operasyon_Level >= card_formulas::kMaxOperationLevel) return;
  GM::Rozetcoin -= cost;
  ++Operasyon_Level;
  SaveFile().Batch([&] {
    SaveFile().Set(Key("kartOperasyonLevel"), Operasyon_Level);
    SaveFile().Set("Rozetcoin", GM::Rozetcoin);
  });
}

void kart::AgeGecildi() {
  SaveFile().Set(Key("kartLevel"), Level);
  SaveFile().Set(Key("KartSayisi"), KartSayisi);
  SaveFile().Set(Key("kartOperasyonLevel"), Operasyon_Level);
  // This balance is common to all cards, so writing it again for another card stores the same
  // value.
  SaveFile().Set("Rozetcoin", GM::Rozetcoin);
}

void kart::Load() {
  OzellikNum = static_cast<int>(ozellik);
  // The text is found by offset, so the language entries from KomutanOzellik1 on must follow the
  // order of the ozellik values. Value 2 takes the second entry after it.
  OzellikNedirString = Lang::Get().Text(
      static_cast<LangText>(static_cast<int>(LangText::KomutanOzellik1) + OzellikNum));
  _Bonusicon = _BonusiconSet[static_cast<std::size_t>(OzellikNum)];

  // The keys below depend on this number, so moving a card among its siblings would give it
  // another card's saved state.
  kartNum = gameObject()->GetSiblingIndex();
  Level = 0;
  KartSayisi = 0;
  Operasyon_Level = 1;
  choosenforOperation = false;
  // Numbers from the save are kept within the card's ranges.
  if (SaveFile().Exists(Key("KartSayisi"))) {
    // The copies key decides whether the rest is read. A first copy creates it, and Upgradeit and
    // AgeGecildi write it together with the level.
    Level = std::clamp(SaveFile().Load(Key("kartLevel"), 0), 0, card_formulas::kMaxLevel);
    KartSayisi = std::max(SaveFile().Load(Key("KartSayisi"), 0), 0);
    Operasyon_Level = std::clamp(SaveFile().Load(Key("kartOperasyonLevel"), 1), 1,
                                 card_formulas::kMaxOperationLevel);
    choosenforOperation = SaveFile().Load(Key("kartOperasyonChoosen"), false);
  }

  kaliteNum = static_cast<int>(kalite);
  _kaliteLang.clear();
  // Before the required section is reached, the card stays out of the quality lists and its
  // quality text stays empty. It still enters Tumkartlar, and AktifKartlar if it has a level. An
  // eventer card joins no quality list at any point.
  if (GM::BulunduguBolum >= BulunabilecegiBolum) {
    const Lang& lang = Lang::Get();
    switch (kalite) {
      case Kalite::rare:
        kartlar::AddtoList(kartlar::All_rare_karts, this);
        _kaliteLang = lang.kalite_rare();
        break;
      case Kalite::epic:
        kartlar::AddtoList(kartlar::All_epic_karts, this);
        _kaliteLang = lang.kalite_epic();
        break;
      case Kalite::legendery:
        kartlar::AddtoList(kartlar::All_legend_karts, this);
        _kaliteLang = lang.kalite_legendery();
        break;
      case Kalite::eventer:
        break;
    }
  }
  if (Level > 0) kartlar::AddtoList(kartlar::AktifKartlar, this);
  if (_obj) _obj->SetActive(Level > 0);
  kartlar::AddtoList(kartlar::Tumkartlar, this);
}

kartlar* kart::Collection() const {
  engine::Object* parent = gameObject()->parent();
  // Null when the card has no parent or the parent holds no kartlar, so callers must test the
  // result.
  return parent ? parent->GetComponent<kartlar>() : nullptr;
}
