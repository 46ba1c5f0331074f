#pragma once

#include "engine/Engine.h"

// The tip pop-ups of the shop floor: a fixed pool (the children of the spawner's object), each
// with an amount label and a title label, shown where a tip was paid and hidden again after a
// while by its own timer.
class TipSpawner : public engine::Component {
 public:
  static inline engine::Handle<engine::Object> _pool{};

  // Shows a tip of `fiyat` at `_target`; with every pop-up in use nothing is shown (the tip is
  // paid all the same).
  static void MesajVer(engine::Vec3 _target, double fiyat);
  // Writes the title of every pop-up in the current language.
  static void TextGuncelle();

  void Start() override;

  static void ResetStatics() { _pool.reset(); }
};
