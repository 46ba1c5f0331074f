/*
 * Turns the levels of the child cards into the shop's multipliers and looks after the shared card
 * lists. Awake empties the lists and has every child card load itself; Start then waits half a
 * second in a coroutine before the sum is made. The sum walks the children and not the lists, so a
 * card counts by its level whatever list it is in.
 */
#include "collection/kartlar.h"

#include <algorithm>

#include "collection/kart.h"
#include "core/GameManager.h"

using GM = GameManager;

namespace {

// The multiplier each bonus kind feeds, in kind order.
float* Multiplier(int kind) {
  // A card's OzellikNum indexes this table directly, so a changed order would send bonuses to the
  // wrong multiplier.
  static float* const kMultipliers[card_formulas::kBonusKinds] = {
      &GM::Kart_AracHizlandirma,       &GM::Kart_KasiyerHizlandirma,
      &GM::Kart_KazancArtisi,          &GM::Kart_OrderKazancArtisi,
      &GM::Kart_PromosyonSuresiUzatma, &GM::Kart_OfflineKazancArtisi,
      &GM::Kart_MusteriHiziYuzdesi,    &GM::Kart_OtobusSuresiArtisi,
      &GM::Kart_CalisanHiziYuzdesi,    &GM::Kart_ReklamKazanciArtisi,
      &GM::Kart_KristalBankasiArtisi,  &GM::Kart_KiralikAracHiziArtisi,
  };
  // A kind outside the table gives null, and StartKartAyarlari then skips that card's bonus.
  if (kind < 0 || kind >= card_formulas::kBonusKinds) return nullptr;
  return kMultipliers[kind];
}

}  // namespace

kart* kartlar::Numarali(int kartNum) {
  for (const engine::Handle<kart>& card : Tumkartlar)
    if (card && card->kartNum == kartNum) return card.get();
  return nullptr;
}

void kartlar::AddtoList(Cards& list, kart* card) {
  if (card && std::find(list.begin(), list.end(), card) == list.end()) list.emplace_back(card);
}

void kartlar::RemovetoList(Cards& list, kart* card) {
  std::erase_if(list, [card](const engine::Handle<kart>& h) { return h.get() == card; });
}

void kartlar::StartKartAyarlari() {
  // The bonuses are added onto the current values, so without this reset a second run would count
  // every card twice.
  GM::SetCardMultipliersNeutral();
  engine::Object* self = gameObject();
  for (int i = 0; i < self->childCount(); ++i) {
    const kart* card = self->GetChild(i)->GetComponent<kart>();
    if (!card) continue;
    // Bonuses of one kind add up and do not compound: steps 0.1 at level 3 and 0.2 at level 1 give
    // 1 + 0.3 + 0.2 = 1.5. A card at level 0 adds nothing.
    if (float* m = Multiplier(card->OzellikNum)) *m += card->VerdigiBonusToplami();
  }
}

// The lists are emptied before any card loads, then the cards load in child order.
void kartlar::Awake() {
  for (Cards* list :
       {&All_rare_karts, &All_epic_karts, &All_legend_karts, &AktifKartlar, &Tumkartlar})
    list->clear();
  engine::Object* self = gameObject();
  for (int i = 0; i < self->childCount(); ++i) {
    if (kart* card = self->GetChild(i)->GetComponent<kart>()) card->Load();
  }
}

void kartlar::Start() {
  StartCoroutine(startlater());
}

engine::Routine kartlar::startlater() {
  co_await engine::WaitSeconds(0.5);
  StartKartAyarlari();
}

void kartlar::ResetStatics() {
  for (Cards* list :
       {&Tumkartlar, &All_rare_karts, &All_epic_karts, &All_legend_karts, &AktifKartlar})
    list->clear();
}
