/*
 * Keeps the shared lists of pieces and the worn piece of each slot, and changes them together with
 * the pieces' own flags and the save file. Awake empties the statics and lets the pieces enter
 * themselves again through item::Load. After that, Giy, Cikar and Fuse are the operations that
 * keep flag, slot and save key in agreement.
 */
#include "collection/itemler.h"

#include <algorithm>

using engine::SaveFile;

// Returns the shared list itself, so sorting or erasing through the reference is seen by every
// user of it.
itemler::Items& itemler::SlotList(int slot) {
  static Items* const kLists[item_formulas::kSlots] = {&Kafalik, &Gogusluk, &Ellik};
  return *kLists[std::clamp(slot, 0, item_formulas::kSlots - 1)];
}

engine::Handle<item>& itemler::Giyilen(int slot) {
  static engine::Handle<item>* const kWorn[item_formulas::kSlots] = {
      &GiyilenKafalik, &GiyilenGogusluk, &GiyilenEllik};
  return *kWorn[std::clamp(slot, 0, item_formulas::kSlots - 1)];
}

itemler::Items& itemler::Pool(int quality) {
  static Items* const kPools[item_formulas::kQualities] = {&All_commons, &All_rares, &All_epics,
                                                           &All_legends};
  return *kPools[std::clamp(quality, 0, item_formulas::kQualities - 1)];
}

void itemler::AddtoList(Items& list, item* piece) {
  if (piece && std::find(list.begin(), list.end(), piece) == list.end()) list.emplace_back(piece);
}

void itemler::RemovetoList(Items& list, item* piece) {
  std::erase_if(list, [piece](const engine::Handle<item>& h) { return h.get() == piece; });
}

void itemler::KaliteyeGoreDiz(Items& list) {
  // Dead handles go first because the comparison dereferences both sides.
  std::erase_if(list, [](const engine::Handle<item>& h) { return !h; });
  std::sort(list.begin(), list.end(),
            [](const engine::Handle<item>& a, const engine::Handle<item>& b) {
              // The comparison has to stay strict: std::sort requires that equal values do not
              // order before each other.
              return a->KaliteDegeri > b->KaliteDegeri;
            });
}

void itemler::Giy(item& piece) {
  if (piece.Level <= 0 || piece.scrollitem) return;
  const int slot = piece.Slot();
  engine::Handle<item>& worn = Giyilen(slot);
  // Wearing the same piece again skips this, and one key per slot means the new number replaces
  // the old one.
  if (item* previous = worn.get(); previous && previous != &piece) previous->giyiliyor = false;
  piece.giyiliyor = true;
  worn = &piece;
  SaveFile().Set("Giyilen" + std::string(item::SlotName(slot)), piece.itemNum);
}

void itemler::Cikar(item& piece) {
  if (!piece.giyiliyor) return;
  const int slot = piece.Slot();
  piece.giyiliyor = false;
  // The slot is emptied only if it still holds this piece, so another piece worn there is kept.
  if (Giyilen(slot) == &piece) Giyilen(slot).reset();
  SaveFile().Set("Giyilen" + std::string(item::SlotName(slot)), -1);
}

// The fodder must not be the slot list itself, since RemovetoList erases from that list during the
// loop. A piece named twice is burnt once: its level is 0 by the second pass.
void itemler::Fuse(item& target, const Items& fodder) {
  SaveFile().Batch([&] {
    for (const engine::Handle<item>& handle : fodder) {
      item* f = handle.get();
      if (!f || f == &target || f->giyiliyor || f->Level <= 0 || f->Slot() != target.Slot())
        continue;
      target.BasilanExp += static_cast<float>(f->VerdigiExp());
      f->Yakildi();
      RemovetoList(SlotList(f->Slot()), f);
    }
    target.Exp = item_formulas::AddExp(target.Exp, target.BasilanExp);
    target.LevelUp();
    target.BasilanExp = 0;
    // LevelUp saves nothing when no level is gained, so the new experience is written here in any
    // case.
    target.SaveLevel();
  });
}

void itemler::Awake() {
  // Statics outlive the scene, so without this the lists would keep entries from the previous one.
  ResetStatics();
  engine::Object* self = gameObject();
  for (int i = 0; i < self->childCount(); ++i) {
    if (item* piece = self->GetChild(i)->GetComponent<item>()) piece->Load();
  }
}

void itemler::ResetStatics() {
  for (Items* list : {&Tumitemler, &All_commons, &All_rares, &All_epics, &All_legends, &Kafalik,
                      &Gogusluk, &Ellik})
    list->clear();
  for (int slot = 0; slot < item_formulas::kSlots; ++slot)
    Giyilen(slot).reset();
}
