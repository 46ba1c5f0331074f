#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/PageFile.h"

class OfisAlani;

// One piece of office furniture. It is bought and then upgraded with crystals, and gives the
// squad in operations one bonus percentage of its kind: 5 when bought and 5 more each level. Its
// number is its sibling index, which its save keys carry ("EsyaAlinmis", "EsyaLevel"); child i
// of its object is its stage i in the world.
class OfisEsya : public engine::Component {
 public:
  enum class Ozellik { str = 0, hp = 1, stun = 2, combo = 3, regen = 4, kazanc = 5 };

  int EsyaNum = 0;
  bool esyaacik = false;
  int Levelesya = 0;
  int maxLevel = 1;
  int CrystalStartFiyat = 1;
  Ozellik ozellik = Ozellik::str;
  // The kind's place on the page: attack 0, health 1, combo 2, regeneration 3, stun 4, luck 5.
  int ozelliknum = 0;
  int artanyuzde = 5;
  // The piece's share of the office totals; only the field of its kind is set.
  float Ofis_Strbonus = 0, Ofis_Hpbonus = 0, Ofis_Stunbonus = 0, Ofis_Combobonus = 0,
        Ofis_Regenbonus = 0, Ofis_Kazancbonus = 0;
  std::string _esyaisim, _esyaaciklama;
  // The piece's pictures on the office page, one for each level.
  std::vector<engine::ImageDef> _objimages;
  engine::Handle<OfisAlani> _ofisalan;

  void Start() override;

  // The crystals of the next step: the buy, or the next level.
  int CrystalFiyat() const;
  // Sets the kind's place, the bonus per level, the description and, once bought, the bonus.
  void GetOzellik();
  // Shows the stage of a bought piece.
  void EsyaObjAc();
  // Buys or upgrades the piece, when it is not at its highest level and the crystals suffice;
  // the crystals are saved with the step they bought.
  void EsyaUpgrade();
  // The piece's bonus of its own kind.
  float KindBonus() const;
  bool AtMax() const { return Levelesya >= maxLevel; }

 private:
  std::string Key(const char* stem) const { return stem + std::to_string(EsyaNum); }
};
