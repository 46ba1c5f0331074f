#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Button;
class Label;
class Slider;
}  // namespace engine
class Eklenti;
class GorevlerUi;
class KasiyerCalistir;

// One row of the mission board: its mission's count against the target, the collect button and
// the "GO" shortcut to where the count is raised.
class GorevTekli : public engine::Component {
 public:
  engine::Handle<engine::Object> _icon;
  engine::Handle<engine::Label> _title, _kactakac, _topla;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Button> _btn;
  engine::Handle<engine::Object> _gobtn;
  engine::Handle<engine::Label> _gotext;
  engine::Handle<engine::Animator> _anim;
  engine::Handle<GorevlerUi> _gorevlerUi;

  int mynum = 0;
  int gorevsirasi = 0;
  int maksimumupgsayisi = 0;
  double odulpara = 0;
  engine::Handle<Eklenti> connectEklenti;
  engine::Handle<KasiyerCalistir> connectKasiyer;
  bool readygo = false;

  void Collect();
  void Goit();
  void DataVer(int gorevsira, int upgradekaclazim, int departmannum, double kazanc);
  int suankiupgsayisi() const;
  // The mission is reached and the row is shown.
  bool GetMyDataToCheckDone() const;
  void iconAyarla(int kac);
  // Whether the kind's "GO" shortcut may show while the mission is incomplete.
  bool GoAllowed() const;

  void OnEnable() override;
  void Update() override;
};
