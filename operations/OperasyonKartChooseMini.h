#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class BalikTut;
class OperasyonCharacters;
class kart;

// One row of the seats' choose page: an owned card with what it would bring to the squad. A tap
// seats it in the seat being edited (in place of that seat's card), or empties the seat when the
// card already sits there; a card seated elsewhere must first be taken out of its seat.
class OperasyonKartChooseMini : public engine::Component {
 public:
  engine::Handle<kart> _kart;
  engine::Handle<OperasyonCharacters> _operasyon;
  engine::Handle<BalikTut> _baliktut;
  // Seconds since this row's last pick (2 when it first shows, counted up to 2).
  float delaytimer = 0;
  engine::Handle<engine::Object> _choosingshowyellow;
  engine::Handle<engine::Image> _back;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Object> _seated;
  engine::Handle<engine::Label> _str, _hp, _stun, _combo, _regen;

  void ChooseAkartforOperation();

  void Start() override;
  void Update() override;
};
