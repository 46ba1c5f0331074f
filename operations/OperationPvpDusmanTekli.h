#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operations/PvpRecords.h"

class OperationPvp;

// One row of the PvP page: a nearby opponent, or (on the revenge tab) a player who attacked the
// player. It shows the record's name, reputation, level, attack and health and, for an opponent
// already fought, the result; its button chooses the record on the page. Names come from other
// players and are shown as plain text.
class OperationPvpDusmanTekli : public engine::Component {
 public:
  bool revange = false;
  int kaybettinkazandin = 0;
  int MyNumSiralama = 0;
  pvp::Dusmanlar data;

  engine::Handle<engine::Label> _name, _reputation, _level, _attack, _hp, _lose, _btnttext,
      _kaybettinkazandin;
  engine::Handle<engine::Object> _kaybettinkazandinobj;
  engine::Handle<engine::Button> _fightbtn;
  engine::Handle<engine::Image> _icon;
  engine::Handle<OperationPvp> _operasyonpvp;

  void DataGir(int mysira, const pvp::Dusmanlar& record);
  void Chooseit();
  void GetKaybettinKazandin();

  void OnEnable() override;

 private:
  bool firstActivation_ = true;
};
