/*
 * Shows a tip's amount on a hidden pop-up taken from the pool. Start records the pool and writes
 * the titles; while no pool is set, both static methods return without effect. Labels are found by
 * their object's name, so renaming one leaves its text unwritten.
 */
#include "core/TipSpawner.h"

#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "engine/ui/Label.h"

namespace {

// Each pop-up holds its amount label as "Tutar" and its title label as "Baslik".
engine::Label* LabelOf(engine::Object& popup, std::string_view name) {
  for (engine::Label* label : popup.GetComponentsInChildren<engine::Label>(true)) {
    if (label->gameObject()->name() == name) return label;
  }
  return nullptr;
}

}  // namespace

void TipSpawner::Start() {
  _pool = gameObject();
  TextGuncelle();
}

void TipSpawner::TextGuncelle() {
  engine::Object* pool = _pool.get();
  if (!pool) return;
  const std::string title = Lang::Get().tip();
  for (int i = 0; i < pool->childCount(); ++i) {
    if (engine::Label* label = LabelOf(*pool->GetChild(i), "Baslik")) label->text = title;
  }
}

void TipSpawner::MesajVer(engine::Vec3 _target, double fiyat) {
  engine::Object* pool = _pool.get();
  if (!pool) return;
  for (int i = 0; i < pool->childCount(); ++i) {
    engine::Object* popup = pool->GetChild(i);
    // An inactive pop-up counts as free, and activating it below marks it taken, after its place
    // and amount are set.
    if (popup->activeSelf()) continue;
    popup->transform().set_position(_target);
    if (engine::Label* amount = LabelOf(*popup, "Tutar")) amount->text = MoneyText(fiyat);
    popup->SetActive(true);
    return;
  }
}
