/*
 * Draws one list row and passes a click on it to the page. DataGir stores a copy of the record and
 * fills the labels, GetKaybettinKazandin switches between fight button and result, and Chooseit
 * hands the whole row to SelectaEnemy, which reads the stored copy.
 */
#include "operations/OperationPvpDusmanTekli.h"

#include <cmath>

#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "operations/OperationPvp.h"

void OperationPvpDusmanTekli::OnEnable() {
  const Lang& lang = Lang::Get();
  // These captions depend on revange, so that flag has to be set before the first activation.
  if (firstActivation_) {
    firstActivation_ = false;
    if (revange) {
      engine::SetText(_btnttext, lang.revange());
      engine::SetText(_lose, lang.won());
    } else {
      engine::SetText(_btnttext, lang.fight());
    }
  }
  if (!revange) {
    // A fought attacker's row hides itself, while an opponent's row stays and shows the result.
    GetKaybettinKazandin();
  } else if (kaybettinkazandin == 1) {
    gameObject()->SetActive(false);
  }
}

// Zero means not fought yet: the button shows and the result is hidden. 1 shows the win text,
// other values the loss text.
void OperationPvpDusmanTekli::GetKaybettinKazandin() {
  const Lang& lang = Lang::Get();
  const bool fought = kaybettinkazandin != 0;
  if (_kaybettinkazandinobj) _kaybettinkazandinobj->SetActive(fought);
  if (_fightbtn) _fightbtn->gameObject()->SetActive(!fought);
  if (!_kaybettinkazandin || !fought) return;
  if (kaybettinkazandin == 1) {
    _kaybettinkazandin->text = lang.youwon() + "!";
    _kaybettinkazandin->color = {0.4117647f, 0.99215686f, 0.34901962f, 1};
  } else {
    _kaybettinkazandin->text = lang.youlose() + "!";
    _kaybettinkazandin->color = {1, 0, 0.09803922f, 1};
  }
}

void OperationPvpDusmanTekli::DataGir(int mysira, const pvp::Dusmanlar& record) {
  gameObject()->SetActive(true);
  MyNumSiralama = mysira;
  data = record;
  // The stored totals are truncated too, so the detail view starts from the same whole numbers as
  // this row.
  data.totalDamage = std::trunc(record.totalDamage);
  data.totalHp = std::trunc(record.totalHp);
  kaybettinkazandin = record.kazandinKaybettin;
  const Lang& lang = Lang::Get();
  OperationPvp* page = _operasyonpvp.get();
  if (_icon && page) _icon->sprite = page->CardIcon(record.komutanlar[0]);
  engine::SetText(_reputation, std::to_string(record.reputation));
  engine::SetText(_level, lang.lv() + " " + std::to_string(record.level));
  engine::SetText(_attack, ShortScaleString::ParseMini_int(data.totalDamage, 2, 1000));
  engine::SetText(_hp, ShortScaleString::ParseMini_int(data.totalHp, 2, 1000));
  if (_name) {
    // Another player's name is plain text: no tag in it is read.
    _name->richText = false;
    _name->text = revange ? record.namer + " " + lang.attackyouanddefeat() : record.namer;
  }
  if (!revange) GetKaybettinKazandin();
}

void OperationPvpDusmanTekli::Chooseit() {
  if (OperationPvp* page = _operasyonpvp.get()) page->SelectaEnemy(*this);
}
