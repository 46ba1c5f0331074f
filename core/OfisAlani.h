#pragma once

#include "engine/Engine.h"
#include "engine/ui/Collider.h"

// The office area of the shop: it sums the bonuses of its furniture into the six
// GameManager::Ofis_* totals (1 s after it starts and after every buy or upgrade), and a tap on
// it flies the camera to the office and opens the office page, as long as the click guard allows.
class OfisAlani : public engine::Component, public engine::WorldPointerHandler {
 public:
  // The parent of the furniture, in save order.
  engine::Handle<engine::Object> esyalar;
  engine::Handle<engine::Object> _ofiscanvas;
  engine::Handle<engine::Object> _ofisustuhand;

  void Start() override;
  void OnMouseUpAsButton() override;
  void ToplamData();

 private:
  engine::Routine FirstTotals();
  engine::Routine OpenAfterTap();
};
