#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "events/CoinEvent.h"

class CoinEventRow;
class PageReferences;

// The page of a coin event (the ladder's or the police's): material collected from the coins in
// the shop is spent one unit at a time as experience; each level unlocks the next row of the
// reward list, and rows are collected strictly in order, four of them bought in the market.
class CoinEventPage : public engine::Component {
 public:
  explicit CoinEventPage(const CoinEvent& event) : event_(event) {}
  const CoinEvent& event() const { return event_; }

  // The reward rows' images by reward kind (index = the kind's number).
  std::vector<std::string> Odulicons;
  engine::Handle<engine::Label> _kalanzaman, _headtitle, _odullertitle;
  // The list whose children are the reward rows, in order, and the view that scrolls it.
  engine::Handle<engine::Object> _odullercontent;
  engine::Handle<engine::ScrollView> _scroll;
  engine::Handle<engine::Slider> _lvlslider;
  engine::Handle<engine::Label> _kacakac, _level, _materyal;
  // The message box's text; the box is its parent.
  engine::Handle<engine::Label> _kaynakyok;
  engine::Handle<engine::ParticleSystem> _upgeff, _milestoneeff, _btnupgeff;
  // The numbers of the event's two special cards.
  int hediye_1_EventKart = 0, hediye_2_EventKart = 0;
  // This page object already granted paid row k.
  std::array<bool, 4> satinalimcheck{};
  // The paid rows for products 1 to 4.
  std::array<engine::Handle<CoinEventRow>, 4> _SatinAlimlilar;
  engine::Handle<engine::Button> _closebtn;
  float timer = 0;
  bool saved = false;
  engine::Handle<PageReferences> _pageRef;

  // A row's place in the list: an uncollected row's height and the spacing after it.
  static constexpr float kRowStep = 166;
  static constexpr float kRowSpacing = 6;
  static constexpr float kSaveDelay = 0.22f;

  void Openit();
  void OpenitEventten(engine::Object* gameobj);
  void Closeit();
  // Spends one unit of material as experience.
  void UpgradeMe();
  void LevelUp();
  void DataUpdate();
  int GuncelMilestone() const;
  void RebuildSizeContent();
  int RowCount() const;
  // The row numbered `odulNum` (1-based), or null.
  CoinEventRow* Row(int odulNum) const;
  // Writes `text` into the message box and shows it.
  void ShowMessage(const std::string& text);

  void OnEnable() override;
  void Update() override;

 private:
  void GrantBoughtRows();
  engine::Routine CloseLater();
  const CoinEvent& event_;
};
