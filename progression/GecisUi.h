#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class GameManager;
class PageReferences;

// The age page: the sales made against the sales the zone needs, the move button that takes the
// player to the next zone's shop through the scene "Gecis", and the notice that no further zone
// exists yet.
class GecisUi : public engine::Component {
 public:
  engine::Handle<engine::Label> _Headtitle, _Headsubtitle, _title, _subtitle, _profit,
      _btnustutasin, _rewards, _adet;
  engine::Handle<engine::Button> _tasinbtn;
  engine::Handle<engine::Object> _yenibolumyok, _loadingshow;
  engine::Handle<GameManager> _gm;
  engine::Handle<PageReferences> _pageRef;

  void BuyAge();
  void CloseMe();

  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine waitforit();
  engine::Routine Kapaniyor();
  // A second press while the move is on its way does nothing.
  bool tasiniyor_ = false;
};
