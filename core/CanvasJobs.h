#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// The head-up display: the wallet, the crystal bank and the chest stocks, each redrawn only when
// its value changed since it was last shown, and the labels of the bottom buttons.
class CanvasJobs : public engine::Component {
 public:
  engine::Handle<engine::Label> _para, _crystal, _mcoin, _rozetcoin, _reklamkupon;
  engine::Handle<engine::Animator> _crystaliconanim;
  engine::Handle<engine::Slider> _piggyslider;
  engine::Handle<engine::Label> _piggytext;
  engine::Handle<engine::Object> _ChestNormal, _ChestGolden, _ChestKartCommon, _ChestKartRare,
      _ChestKartEpic, _ChestKartLegend;
  engine::Handle<engine::Label> _normaladet, _goldenadet, _kartcommonadet, _kartrareadet,
      _kartepicadet, _kartlegendadet;
  engine::Handle<engine::Object> _balonChestinapp, _balonChestinappicerisi;
  engine::Handle<engine::Object> _agegectimyukarda;
  engine::Handle<engine::Label> _agetitle, _agesubtitle;
  std::array<engine::Handle<engine::Label>, 5> _bottombtntexts;
  engine::Handle<engine::Label> _kaynakyokminitext, _minigorevcollect, _income2xsup;

  // The values last shown; -1 until the first frame draws everything.
  double oldpara = -1;
  int oldcrystal = -1, oldmcoin = -1, oldrozet = -1, oldreklamkupon = -1, oldpiggy = -1;
  int normal = -1, golden = -1, commonkartchest = -1, rarekartchest = -1, epickartchest = -1,
      legendkartchest = -1;

  void Start() override;
  void Update() override;
};
