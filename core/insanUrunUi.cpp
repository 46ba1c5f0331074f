/*
 * UrunBalon fills in the icon and shows the balloon; UrunSayisiAyarla only ever hides it, so a new
 * order needs UrunBalon again.
 */
#include "core/insanUrunUi.h"

#include "core/Eklenti.h"
#include "core/insan.h"
#include "engine/ui/Image.h"

void insanUrunUi::UrunBalon() {
  if (!_insan) return;
  if (_Urun1icon && _insan->_istedigimUrun) _Urun1icon->sprite = _insan->_istedigimUrun->icon;
  if (_Urun1Balon) _Urun1Balon->SetActive(true);
}

void insanUrunUi::UrunSayisiAyarla() {
  if (_insan && _insan->_istedigimUrunSayisi <= 0 && _Urun1Balon) _Urun1Balon->SetActive(false);
}
