#pragma once

#include "engine/Engine.h"

class Eklenti;

// One counter of a station (for a rental station, the counter of one rental vehicle): hidden
// until the station's milestone opens it, then installed once for good, offering its waiting
// spots to the station.
class Tezgah : public engine::Component {
 public:
  bool kurulu = false;
  engine::Handle<Eklenti> _myparent;
  int tezgahno = 0;
  // Each child holds one waiting spot as its own child 0.
  engine::Handle<engine::Object> _aramaPozParent;
  bool hazir = false;

  engine::Routine Baslangic();
  void KurulumYap();
  void BeklemeAlanlariniEkle();

  void OnEnable() override;

 private:
  std::string Key() const;
};
