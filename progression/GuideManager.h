#pragma once

#include <array>

#include "engine/Engine.h"

class Eklenti;

// The hint circle of the first two ages: one circle that moves to the next thing to use, and
// head-up buttons it reveals as the first station grows. In age 2 it hands out two normal
// equipment chests, once per save. No other component calls it.
class GuideManager : public engine::Component {
 public:
  // How many head-up items each list addresses by index.
  static constexpr std::size_t kItems = 7;
  using Items = std::array<engine::Handle<engine::Object>, kItems>;

  int guideNum = 0;
  float timer = 0;
  bool chestver = false;

  engine::Handle<engine::Object> bottomcanvas;
  engine::Handle<engine::Object> _genelupgbtn, _sliderbottom;
  engine::Handle<engine::Object> _guidecircle;
  engine::Handle<engine::Object> _yemeklerbolumubolum1;
  // The head-up items the hints name by index (the top canvas's second child, the top items and
  // the bottom items); an empty handle is an item this layout lacks. The general upgrade button
  // is bottom item 2 and the bottom slider bottom item 4.
  engine::Handle<engine::Object> _topcanvasikinci;
  Items topItems, bottomItems;

  void Start() override;
  void Update() override;

 private:
  engine::Routine BaslangicGuide();
  void Check();
  void CheckAge1(const Eklenti& first);
  void CheckAge2(const Eklenti& first);
  void GiveChestsOnce();
  void CircleOn(const engine::Handle<engine::Object>& target);
  void HideCircle();
  // Switches the guide off with its hint number.
  void Finish(int last);
};
