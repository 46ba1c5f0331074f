#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Label;
class Slider;
}  // namespace engine
class Eklenti;
class KasiyerCalistir;
class MiniGorevList;
class OpenPageButton;

// The zone's mini-quest banner: one step of the zone's chain at a time, its count against a
// target that grows with the zone, and a reward of money or 3 crystals.
class MiniGorevManager : public engine::Component {
 public:
  int sirakac = 0;
  engine::Handle<MiniGorevList> _miniGorev;
  int turunedir = 0;
  int hedefkac = 0;
  double odulpara = 0;
  bool ready = false;
  engine::Handle<Eklenti> _connecteklenti;
  engine::Handle<KasiyerCalistir> _connectkasiyer;

  engine::Handle<engine::Label> _title, _levelkacakac;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Object> _oduliconparent;
  engine::Handle<engine::Object> _collectbtn;
  engine::Handle<engine::Animator> _collectanim;
  engine::Handle<engine::Object> _guideArrow;
  engine::Handle<OpenPageButton> _otopark, _kasiyer;

  void GetData();
  void Collect();
  void GoToPos();
  void SetGorev();
  void OdulverGorev();
  int suankac() const;
  static void Crystaltoplandi(int i);
  // The banner of the running scene refreshes, if there is one (the closing pages call this).
  static void Refresh();

  void Start() override;

 private:
  engine::Routine Baslat();
  bool Complete() const { return suankac() >= hedefkac; }
};
