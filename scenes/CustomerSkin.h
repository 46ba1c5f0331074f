#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/Shape.h"

class insan;
struct CustomerLooks;

// Paints a customer's body with the skin it drew when it first started (insan::skinOffset, an
// offset into a skin laid out as 7 columns of shirts by 4 rows of skin tones), and again
// whenever that skin changes.
class CustomerSkin : public engine::Component {
 public:
  engine::Handle<insan> customer;
  const CustomerLooks* looks = nullptr;
  std::vector<engine::Handle<engine::Shape>> shirt;
  std::vector<engine::Handle<engine::Shape>> skin;

  // The shirt column and the skin-tone row of a skin offset (a/7, b/4 for a in 1..7, b in 1..4;
  // the first of each before a skin is drawn).
  static std::size_t ShirtOf(engine::Vec2 offset);
  static std::size_t SkinOf(engine::Vec2 offset);

  void LateUpdate() override;

 private:
  bool painted_ = false;
  engine::Vec2 paintedOffset_{};
};
