/*
 * Keeps one piece's level and ownership, loaded from the save file, and derives its bonus, texts
 * and visible stage from them. Start loads the state first and then calls GetOzellik and
 * EsyaObjAc, which read it. EsyaUpgrade changes and saves the state, runs the same two methods
 * again and then has OfisAlani sum all pieces anew.
 */
#include "core/OfisEsya.h"

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/OfficeFormulas.h"
#include "core/OfisAlani.h"
#include "core/SaveReads.h"

namespace off = office_formulas;
using GM = GameManager;
using engine::SaveFile;

namespace {

// The names of pieces 0 to 7, and the descriptions and page places of the kinds.
constexpr LangText kNames[] = {LangText::koltuk,   LangText::teklikoltuk, LangText::vendingmachine,
                               LangText::masaustu, LangText::isik,        LangText::bitki,
                               LangText::hali,     LangText::tablo};

struct Kind {
  int place;
  LangText description;
};
// By OfisEsya::Ozellik: str, hp, stun, combo, regen, kazanc.
constexpr Kind kKinds[] = {{0, LangText::mobilya_atk},   {1, LangText::mobilya_hp},
                           {4, LangText::mobilya_stun},  {2, LangText::mobilya_combo},
                           {3, LangText::mobilya_regen}, {5, LangText::mobilya_kazanc}};

// The piece's bonus field of its own kind.
template <class Piece>
auto& KindField(Piece& p) {
  using K = OfisEsya::Ozellik;
  // Returning a reference lets GetOzellik write the field through the same lookup that KindBonus
  // reads it with.
  switch (p.ozellik) {
    case K::str:
      return p.Ofis_Strbonus;
    case K::hp:
      return p.Ofis_Hpbonus;
    case K::stun:
      return p.Ofis_Stunbonus;
    case K::combo:
      return p.Ofis_Combobonus;
    case K::regen:
      return p.Ofis_Regenbonus;
    case K::kazanc:
      return p.Ofis_Kazancbonus;
  }
  return p.Ofis_Strbonus;
}

}  // namespace

void OfisEsya::Start() {
  // The number comes first because Key builds the save keys from it.
  EsyaNum = gameObject()->GetSiblingIndex();
  Levelesya = save_reads::IntInRange(Key("EsyaLevel"), 0, 0, maxLevel);
  esyaacik = SaveFile().Load(Key("EsyaAlinmis"), false);
  GetOzellik();
  EsyaObjAc();
  _esyaisim = EsyaNum >= 0 && EsyaNum < static_cast<int>(std::size(kNames))
                  ? Lang::Get().Text(kNames[EsyaNum])
                  : gameObject()->name();
}

int OfisEsya::CrystalFiyat() const {
  // For example, level 2, base 10 and piece 3 give 40 + 6 + 10 + 2 = 58, where 10 is 10^1.02 cut
  // down.
  return off::Price(Levelesya, CrystalStartFiyat, EsyaNum);
}

float OfisEsya::KindBonus() const {
  return KindField(*this);
}

void OfisEsya::GetOzellik() {
  // The kind's value is the index, so the rows of kKinds must keep the order of Ozellik.
  const Kind& kind = kKinds[static_cast<int>(ozellik)];
  ozelliknum = kind.place;
  artanyuzde = off::kBonusPerLevel;
  _esyaaciklama = Lang::Get().Text(kind.description);
  // A piece at level 2 gets 5 × 3 = 15; an unbought one keeps 0 and adds nothing to the totals.
  if (esyaacik) KindField(*this) = off::Bonus(Levelesya, artanyuzde);
}

void OfisEsya::EsyaObjAc() {
  if (!esyaacik) return;
  // Stages run one ahead of levels: a piece just bought, at level 0, shows child 1. With maxLevel
  // 3, levels 2 and 3 both show child 3.
  const int shown = off::Stage(Levelesya + 1, maxLevel);
  engine::Object* self = gameObject();
  for (int i = 0; i <= maxLevel && i < self->childCount(); ++i)
    self->GetChild(i)->SetActive(i == shown);
}

void OfisEsya::EsyaUpgrade() {
  if (AtMax()) return;
  const int price = CrystalFiyat();
  if (GM::Crystal < price) return;
  SaveFile().Batch([&] {
    GM::Crystal -= price;
    SaveFile().Set("CRYSTAL", GM::Crystal);
    // The buy leaves the level at 0, so the first upgrade after it saves level 1.
    if (esyaacik) {
      ++Levelesya;
      SaveFile().Set(Key("EsyaLevel"), Levelesya);
    } else {
      esyaacik = true;
      SaveFile().Set(Key("EsyaAlinmis"), true);
    }
  });
  EsyaObjAc();
  // The bonus must be refreshed before ToplamData, which adds up the stored fields.
  GetOzellik();
  if (_ofisalan) _ofisalan->ToplamData();
}
