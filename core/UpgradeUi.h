#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"

class Eklenti;
class PageReferences;

// The station page, shared by every station: a station binds itself as the page's subject
// before it opens the page. An unbuilt station shows the build area; a built one the upgrade
// area, where the player raises its level and speed level and, at a milestone, evolves it.
class UpgradeUi : public engine::Component {
 public:
  engine::Handle<Eklenti> _bagli;

  // Upgrade area.
  engine::Handle<engine::Label> _topheadtitle, _title, _titleupg, _subtitleupg, _titlecd,
      _subtitlecd, upgtext, upgtext2, seviyearaligi, _gelirtext, _cdtext, _gelir, _cd, _fiyat,
      _fiyatCD, _upgsayisi, _evolveittext;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Button> _btn, _btnCD, _evolveBtn;
  // Build area.
  engine::Handle<engine::Label> _buyheadtitle, _buyisim, _buildtext, _buyfiyat;
  engine::Handle<engine::Image> _buyicon;
  engine::Handle<engine::Button> _buybtn;
  // [0] the upgrade area, [1] the build area.
  std::array<engine::Handle<engine::Object>, 2> UpgBuyAreas;
  engine::Handle<engine::Object> _promoted;
  engine::Handle<engine::Object> _evolvedinfo;
  engine::Handle<engine::Label> _evolvedtext, _evolvingtext;
  engine::Handle<engine::ParticleSystem> _upgparticle, _cdupgparticle, _milestoneparticle,
      _buyparticle;
  engine::Handle<engine::Animator> _anim;
  engine::Handle<PageReferences> _pageRef;

  int oldmilestone = 0;
  bool saved = false;
  bool upgraded = false;
  // The level and speed level last written to the labels.
  int oldupgsayi = -1, oldcdupgsayi = -1;
  // The income and time labels are current.
  bool dataupdate = false;
  // Seconds since the last upgrade.
  float savetime = 0;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void GuncelData();
  void SatinAl();
  void UpgradeMe();
  void UpgradeMeCD();
  void Evolveit();
  void Evolving();
  void CloseMe();
  void CloseMeBuyukUpg();
  void Saveit();
  void Milestonecheck();

 private:
  engine::Routine Kapaniyor();
};
