/*
 * Keeps one upgrade row in step with its save and with the GameManager value it feeds. The first
 * activation loads or creates the row, and later ones just redraw it. Upgrade spends the crystals,
 * raises the level, saves the row, copies the new percentage to the game value and redraws. The
 * table from Kinds joins each kind to its value and its description.
 */
#include "progression/PermanentUpgrades.h"

#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "progression/PermanentFormulas.h"

using GM = GameManager;
using engine::SaveFile;

// Each field is the address of a GameManager value, so writing through it changes the game
// directly. Rows are looked up by kind or name, not by position.
const std::array<PermanentUpgrades::KindInfo, 8>& PermanentUpgrades::Kinds() {
  static const std::array<KindInfo, 8> kinds = {{
      {Kind::BankaYuzdesi, "Banka", &GM::Permanent_BankaYuzdesi, LangText::PermanentBanka},
      {Kind::TipAlmaYuzdesi, "TipAlma", &GM::Permanent_TipAlmaYuzdesi, LangText::PermanentTipAlma},
      {Kind::ReklamKazanciArtisi, "ReklamKazanci", &GM::Permanent_ReklamKazanciArtisi,
       LangText::PermanentReklamKazanc},
      {Kind::OfflineKazancArtisi, "OfflineKazanc", &GM::Permanent_OfflineKazancArtisi,
       LangText::PermanentOfflineKazanc},
      {Kind::TipKazancYuzdeArtisi, "TipKazanc", &GM::Permanent_TipKazancYuzdeArtisi,
       LangText::PermanentTipKazanc},
      {Kind::OfflineRewardSaati, "OfflineSaat", &GM::Permanent_OfflineRewardSaati,
       LangText::PermanentOfflineSaat},
      {Kind::ReklamSaniyesiUzatma, "ReklamSaniyesi", &GM::Permanent_ReklamSaniyesiUzatma,
       LangText::PermanentReklamSaniyesi},
      {Kind::MusteriHiziYuzdesi, "MusteriHizi", &GM::Permanent_MusteriHiziYuzdesi,
       LangText::PermanentMusteriHizi},
  }};
  return kinds;
}

std::optional<PermanentUpgrades::Kind> PermanentUpgrades::KindOf(std::string_view name) {
  for (const KindInfo& k : Kinds())
    if (name == k.name) return k.kind;
  return std::nullopt;
}

// The row name sits between the prefix and the part: "Banka" with "level" gives
// "PermanentBankalevel". Changing VariableName would point the row at other saved data.
std::string PermanentUpgrades::Key(std::string_view what) const {
  return "Permanent" + VariableName + std::string(what);
}

bool PermanentUpgrades::AtMaximum() const {
  return permanent_formulas::AtMaximum(EklenecekYuzde, level, MaxYuzde);
}

void PermanentUpgrades::OnEnable() {
  if (checked_) {
    StartChecker();
    return;
  }
  checked_ = true;
  AwakeChecker();
}

void PermanentUpgrades::AwakeChecker() {
  using save_reads::InRange;
  using save_reads::kMostCount;
  using save_reads::Required;
  const std::string price = Key("CRYSTALprice"), levels = Key("level"), percent = Key("yuzde");
  // The price key alone decides whether the row has been saved before; the three keys are created
  // in one batch, so they appear together.
  if (SaveFile().Exists(price)) {
    GuncelCrystalPrice = InRange(price, Required(price, StartCrystalPrice), 0, kMostCount);
    level = InRange(levels, Required(levels, 0), 0, kMostCount);
    yuzde = Required(percent, 0.0f);
  } else {
    SaveFile().Batch([&] {
      SaveFile().Set(price, StartCrystalPrice);
      SaveFile().Set(levels, 0);
      SaveFile().Set(percent, 0.0f);
    });
    GuncelCrystalPrice = StartCrystalPrice;
  }
  // Loading fills this row and its labels but does not write the GameManager value;
  // UpgradeYuzdeEkle does that after a purchase.
  StartChecker();
}

void PermanentUpgrades::StartChecker() {
  if (_subtitle) {
    for (const KindInfo& k : Kinds())
      if (k.kind == kind) _subtitle->text = Lang::Get().Text(k.description);
  }
  GlobalVariables();
}

void PermanentUpgrades::GlobalVariables() {
  if (_nowyuzde) _nowyuzde->text = permanent_formulas::PercentText(EklenecekYuzde, level);
  const bool max = AtMaximum();
  if (_price) _price->text = max ? "MAX" : "<sprite=1>" + std::to_string(GuncelCrystalPrice);
  // The button is switched off here at the maximum and never switched back on by this class.
  if (max && upgradebtn) upgradebtn->interactable = false;
}

void PermanentUpgrades::Update() {
  // Repeated every frame, so a button enabled elsewhere at the maximum goes off again.
  if (upgradebtn && AtMaximum()) upgradebtn->interactable = false;
}

void PermanentUpgrades::Upgrade() {
  // Too few crystals lead to the _pageref page, with nothing spent or changed.
  if (GM::Crystal < GuncelCrystalPrice) {
    if (_pageref) _pageref->KaynakAc();
    return;
  }
  if (AtMaximum()) return;
  const std::string percent = Key("yuzde");
  level += 1;
  // Adds to the saved percentage instead of multiplying by the level, so the stored total is what
  // carries forward.
  yuzde = EklenecekYuzde + SaveFile().Load(percent, 0.0f);
  // The old price must be taken before the next line replaces it with the price of the following
  // level.
  GM::Crystal -= GuncelCrystalPrice;
  GuncelCrystalPrice = permanent_formulas::Price(StartCrystalPrice, level);
  // The crystals are saved with what they bought.
  SaveFile().Batch([&] {
    SaveFile().Set("CRYSTAL", GM::Crystal);
    SaveFile().Set(Key("CRYSTALprice"), GuncelCrystalPrice);
    SaveFile().Set(Key("level"), level);
    SaveFile().Set(percent, yuzde);
  });
  UpgradeYuzdeEkle();
  GlobalVariables();
  SoundManager::Sfx(SoundManager::_click);
}

// Assigns the row's whole total and does not add to the value, so calling it twice has no further
// effect.
void PermanentUpgrades::UpgradeYuzdeEkle() {
  for (const KindInfo& k : Kinds())
    if (k.kind == kind) *k.field = yuzde;
}
