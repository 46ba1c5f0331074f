/*
 * Holds one piece's progress and keeps it in step with the save file and the shared lists of
 * itemler. Load must run first, since it sets the number that the save keys end in. Later changes
 * come as grants or as fusion; both alter the fields in memory, then write them. Burning resets
 * the piece here, while itemler::Fuse takes it out of its slot list.
 */
#include "collection/item.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "collection/itemler.h"
#include "core/Lang.h"
#include "engine/text/NumberText.h"
#include "events/ChallangeEventManager.h"

using engine::SaveFile;

// The names are part of the save keys, so changing one would cut pieces off from their stored
// values. A slot out of range is clamped: 7 gives "El".
const char* item::SlotName(int slot) {
  static constexpr const char* kNames[item_formulas::kSlots] = {"Kafa", "Don", "El"};
  return kNames[std::clamp(slot, 0, item_formulas::kSlots - 1)];
}

void item::SaveLevel() const {
  SaveFile().Batch([&] {
    SaveFile().Set(Key("itemLevel"), Level);
    SaveFile().Set(Key("itemLevelExp"), Exp);
  });
}

void item::itemChestlendi() {
  if (Level < INT_MAX) ++Level;
  SaveLevel();
  ListesineEkle();
}

// Safe to repeat for a piece already listed, because AddtoList skips duplicates.
void item::ListesineEkle() {
  if (Level <= 0) return;
  NerelikSiralamasi = Slot();
  itemler::AddtoList(itemler::SlotList(Slot()), this);
  if (giyiliyor) itemler::Giyilen(Slot()) = this;
  itemler::AddtoList(itemler::Tumitemler, this);
}

void item::LevelUp() {
  // With no step gained nothing is saved here, so Fuse calls SaveLevel itself to keep the leftover
  // experience. A rise from level 3 to 5 reports two upgrades.
  const item_formulas::Levelled after = item_formulas::ApplyExp(Level, Exp);
  if (after.steps == 0) return;
  Level = after.level;
  Exp = after.exp;
  BasilanExp = 0;
  SaveFile().Batch([&] {
    SaveLevel();
    for (int i = 0; i < after.steps; ++i)
      ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_EkipmanGelistir, 1);
  });
}

// The caller must read VerdigiExp first, as it is computed from the level cleared here.
void item::Yakildi() {
  Level = 0;
  Exp = 0;
  SaveLevel();
}

void item::AgeGecildi() {
  SaveLevel();
  // A piece that is not worn leaves the key alone, or it would overwrite the number of the slot's
  // worn piece.
  if (giyiliyor) SaveFile().Set("Giyilen" + std::string(SlotName(Slot())), itemNum);
}

void item::OzellikYazdir() {
  const Lang& lang = Lang::Get();
  auto line = [](std::string& out, const std::string& text, float percent) {
    if (percent != 0) out = text + " +" + engine::FormatGeneral(percent) + "%";
  };
  switch (nerelik) {
    case Nerelik::Kafa:
      line(Ozellik1, lang.ozellik_calisanhizi(), TumCalisanlarKosuHiziYuzdesi);
      line(Ozellik2, lang.ozellik_calisanyemeksuresi(), TumCalisanlarWorkingSpeedYuzdesi);
      break;
    case Nerelik::Don:
      line(Ozellik1, lang.ozellik_yoneticiteksefer(), KasiyerTekSeferdeisTamamlamaYuzdesi);
      line(Ozellik2, lang.ozellik_yoneticiyemekyapimhizi(), KasiyerWorkingSpeedYuzdesi);
      break;
    case Nerelik::El:
      line(Ozellik1, lang.ozellik_calisanteksefer(), TumCalisanlarTekSeferdeisTamamlamaYuzdesi);
      line(Ozellik2, lang.ozellik_mukemmelyemek(), MukemmelSilahYuzdesi);
      break;
  }
}

void item::Load() {
  // Set before any key is built. Reordering the children would hand saved levels to other pieces.
  itemNum = gameObject()->GetSiblingIndex();
  Level = 0;
  Exp = 0;
  BasilanExp = 0;
  giyiliyor = false;
  // Numbers from the save are kept within the piece's ranges.
  if (SaveFile().Exists(Key("itemLevel"))) {
    Level = std::max(SaveFile().Load(Key("itemLevel"), 0), 0);
    const float exp = SaveFile().Load(Key("itemLevelExp"), 0.f);
    // Clamping does not remove a NaN, hence the separate test for finite values.
    Exp = std::isfinite(exp) ? std::clamp(exp, 0.f, item_formulas::kMostExp) : 0.f;
  }
  KaliteSiralamasi = static_cast<int>(kalite);
  KaliteDegeri = item_formulas::KaliteDegeri(KaliteSiralamasi);
  if (!scrollitem) itemler::AddtoList(itemler::Pool(KaliteSiralamasi), this);
  const Lang& lang = Lang::Get();
  switch (kalite) {
    case Kalite::common:
      _kaliteLang = lang.kalite_common();
      break;
    case Kalite::rare:
      _kaliteLang = lang.kalite_rare();
      break;
    case Kalite::epic:
      _kaliteLang = lang.kalite_epic();
      break;
    case Kalite::legendery:
      _kaliteLang = lang.kalite_legendery();
      break;
  }
  ListesineEkle();
  // Only an owned piece that is not scrap can be worn, whatever a damaged save says.
  const std::string worn = "Giyilen" + std::string(SlotName(Slot()));
  // The default -1, also stored by Cikar, matches no piece because child numbers start at 0.
  if (Level > 0 && !scrollitem && SaveFile().Exists(worn) && SaveFile().Load(worn, -1) == itemNum) {
    giyiliyor = true;
    itemler::Giyilen(Slot()) = this;
  }
}
