/*
 * Installs a counter and lends its waiting spots to the parent station. The first activation only
 * finds the station and hides; a later one starts Baslangic, which restores a saved installation
 * or makes a new one. Either way AcilanTezgahLog rises once, and a counter already installed only
 * offers its spots again.
 */
#include "core/Tezgah.h"

#include <algorithm>

#include "core/Eklenti.h"
#include "core/SoundManager.h"

void Tezgah::OnEnable() {
  if (!hazir) {
    // The first activation comes with the zone's: the counter only finds its station and hides.
    engine::Object* station = gameObject()->parent();
    _myparent = station ? station->GetComponent<Eklenti>() : nullptr;
    kurulu = false;
    hazir = true;
    gameObject()->SetActive(false);
    return;
  }
  StartCoroutine(Baslangic());
}

// Counter 1 of station 4 is saved as "TezgahEklentiNo4Tezgah1". The number is the sibling index,
// so reordering the counters would attach saves to the wrong ones.
std::string Tezgah::Key() const {
  return "TezgahEklentiNo" + std::to_string(_myparent->EklentiNumarasi) + "Tezgah" +
         std::to_string(tezgahno);
}

engine::Routine Tezgah::Baslangic() {
  co_await engine::WaitSeconds(0.03);
  tezgahno = gameObject()->GetSiblingIndex();
  if (!_myparent) {
    engine::Log::Error(DebugName() + ": a counter outside a station");
    co_return;
  }
  if (kurulu) {
    BeklemeAlanlariniEkle();
  } else if (engine::SaveFile().Exists(Key())) {
    kurulu = true;
    ++_myparent->AcilanTezgahLog;
    BeklemeAlanlariniEkle();
  } else {
    KurulumYap();
  }
}

void Tezgah::KurulumYap() {
  if (kurulu || !_myparent) return;
  engine::SaveFile().Set(Key(), 1);
  BeklemeAlanlariniEkle();
  ++_myparent->AcilanTezgahLog;
  SoundManager::Sfx(SoundManager::_buble);
  kurulu = true;
}

void Tezgah::BeklemeAlanlariniEkle() {
  if (!_myparent || !_aramaPozParent) return;
  auto& spots = _myparent->BeklemeAlanlari;
  for (int i = 0; i < _aramaPozParent->childCount(); ++i) {
    engine::Object* slot = _aramaPozParent->GetChild(i);
    if (slot->childCount() == 0) continue;
    engine::Object* spot = slot->GetChild(0);
    // Spots are offered on each later activation, so those already listed are skipped.
    if (std::find(spots.begin(), spots.end(), spot) == spots.end()) spots.emplace_back(spot);
  }
}
