#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Label.h"

class TopluParaReklami;

// The advert offer icons of the head-up display: each of the cash, x2-speed, crystal and bus
// icons comes out when its timer has run long enough, counted in 2-second steps while the shop
// sells, the tutorial is done and the game has been played for more than four 30-second
// periods. An icon whose reward the game does not grant yet never comes out. The x2-earnings
// icon (1) is not timed: at the same steps it is out while no advert earnings booster runs.
class ReklamGosterge : public engine::Component {
 public:
  std::array<engine::Handle<engine::Object>, 5> _objectssirayla;
  engine::Handle<engine::Label> _text_toplupara, _text_kazanc2x, _text_crystal;
  engine::Handle<TopluParaReklami> _topluPara;
  std::array<float, 5> _timer{};
  float geneltimer = 0;

  // Refreshes the labels of the cash, x2-earnings and crystal icons.
  void getdata();

  void Start() override;
  void Update() override;

 private:
  bool Shown(std::size_t i) const;
  // Icon i comes out: shown with fresh labels, its timer from 0.
  void Show(std::size_t i);
  void Step();
};
