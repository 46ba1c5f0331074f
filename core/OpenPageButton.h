#pragma once

#include "engine/Engine.h"
#include "engine/ui/Collider.h"

// Opens a page from a tap on an object of the world (a station's area, the office), as long as
// the click guard allows it and the tutorial has not locked it. With a look point, the camera
// flies to the area while the page is open.
class OpenPageButton : public engine::Component, public engine::WorldPointerHandler {
 public:
  engine::Handle<engine::Object> _page;
  engine::Handle<engine::Object> _lookpos;
  // Set by the tutorial to lock the tap.
  bool kitle = false;

  void OnMouseUpAsButton() override;
  // Opens the page without asking the modal flag (the mission board and mini-quests call it).
  void Openit();

 private:
  engine::Routine OpenAfterTap();
};
