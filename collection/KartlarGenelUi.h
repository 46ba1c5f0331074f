#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"

class kart;
class KartUi;
class PageReferences;

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

// The full-screen commander page: a grid of card tiles (KartUi) and the detail of the selected
// card with two tabs, COMMANDER (the card level for copies and special coins, and the shop
// multiplier it gives) and OPERATION (the operation level for badge coins, and the five battle
// stats). A card level the card cannot afford shows the resources-missing panel and shakes the
// marker of what is short.
class KartlarGenelUi : public engine::Component {
 public:
  static constexpr int kStats = 5;  // power, health, stun, combo, regeneration

  engine::Handle<kart> secilenkart;
  engine::Handle<KartUi> _acilankartui;
  // By card level 0 to 10, the highest operation level the page lets a card reach.
  std::vector<int> OperasyonUpgradeGereksinim;
  engine::Handle<PageReferences> _pageRef;

  // Tab 0 (COMMANDER) and tab 1 (OPERATION): buttons, their texts and contents.
  std::array<engine::Handle<engine::Image>, 2> _tabbtns;
  std::array<engine::Handle<engine::Label>, 2> _tabtexts;
  std::array<engine::Handle<engine::Object>, 2> _tabcontents;
  // Fixed texts: the feature caption, title, subtitle, the card-bundle advert and its market
  // button; and the badge coins at the top.
  engine::Handle<engine::Label> _ozelliktext, _title, _subtitle, _reklamtitle, _reklamsubtitle,
      _markettext, _rozetcoin;
  // The detail panel.
  engine::Handle<engine::Object> _secilenPanel;
  engine::Handle<engine::Label> _name, _level, _ozellik, _suankiBonus, _sonrakiBonus, _kartsayisi,
      _mcoin, _upgradetext, _operasyonupgradetext;
  engine::Handle<engine::Image> _icon, _bonusicon, _kalitecolor, _upgradebtnimage;
  engine::Handle<engine::Button> _upgradebtn, _operasyonbtn;
  engine::Handle<engine::Object> _kaynakyokmini, _rozetinfo;
  engine::Handle<engine::Label> _kaynakyoktext;
  engine::Handle<engine::Animator> _kartsayisiyetersiz, _mcoinyetersiz;
  engine::Handle<engine::ParticleSystem> _mcoinupgeff, _operasyonupgeff;
  // The operation tab: level, each stat's caption, value and gain per level, badge coins.
  engine::Handle<engine::Label> _operasyonlevel, _rozetfiyat;
  std::array<engine::Handle<engine::Label>, kStats> _statcaptions, _statvalues, _statgains;

  void OnEnable() override;

  void OpenTab(int i);
  // Fills the detail for `kim` and remembers it and its tile.
  void OpenUpgrade(kart* kim, KartUi* acilan);
  void GetOperasyonData(const kart& kim);
  void UpgradeKart();
  void UpgradeOperation();
  void CloseSecilen();
  // The page's close button and its market button (which opens the shop).
  void CloseKarts();
  void OpenMarket();

 private:
  int OperationCap(const kart& kim) const;
  bool CanUpgradeOperation(const kart& kim) const;
  void OperationCaption();
  bool initialised_ = false;
};
