/*
 * Runs the equipment page: worn pieces with their summed profit, one list per slot, the detail of
 * one piece, and an upgrade page that fuses other pieces into it. OneCikanAcildi sets
 * OneCikanitem, the piece that the detail and upgrade steps work on. AddtoList and RemovetoList
 * only edit Secilenitemler; SecimDegisti has to follow to rebuild Level and Exp and redraw the
 * preview. Upgradeitem passes the chosen pieces to itemler::Fuse, then refills the list and the
 * upgrade page.
 */
#include "collection/KiyafetlerGenelUi.h"

#include <algorithm>

#include "collection/item.h"
#include "collection/itemUi.h"
#include "collection/itemler.h"
#include "collection/itemlerContent.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

using GM = GameManager;
namespace itf = item_formulas;

namespace {

constexpr engine::Color kChosenIcon = {27 / 255.f, 30 / 255.f, 55 / 255.f, 1};
// The detail's title colour by quality: common, rare, epic, legendary.
constexpr const char* kQualityColours[] = {"6A6A6A", "26974C", "862ADB", "FFAD0F"};
// The names of the qualities as the upgrade page shows them.
constexpr const char* kQualityNames[] = {"common", "rare", "epic", "legendery"};

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Click() {
  SoundManager::Sfx(SoundManager::_click);
}

std::string ProfitText(float profit) {
  return "+" + ShortScaleString::parseYuzde(profit, 3, 1000000) + "% " + Lang::Get().profit();
}

float TotalProfit() {
  return GM::KafalikProfit() + GM::EllikProfit() + GM::GoguslukProfit();
}

}  // namespace

void KiyafetlerGenelUi::OnEnable() {
  PageReferences::tamsayfa = true;
  Secilenitemler.clear();
  engine::SetText(_upgLevelFark, "");
  engine::SetText(_upgProfitFark, "");
  UstitemleriYaz();
  OpenList(0);
  engine::SetText(_title, Lang::Get().Magazadonanimlari());
  ToplamKazanc();
}

// Eases the slider towards Exp, covering about 8% of the way left per frame at 60 frames a second
// (5 / 60); the clamp keeps a long frame from overshooting. Exp is what remains after previewed
// level-ups, so the bar may run backwards when a level is gained.
void KiyafetlerGenelUi::Update() {
  if (!OneCikanitem || !_upgSlider) return;
  const float step = std::clamp(5 * static_cast<float>(engine::Time::deltaTime()), 0.f, 1.f);
  const float value = _upgSlider->value();
  _upgSlider->set_value(value + (Exp - value) * step);
}

void KiyafetlerGenelUi::UstitemleriYaz() {
  for (int slot = 0; slot < itf::kSlots; ++slot) {
    itemUi* tile = Ustitemler[static_cast<std::size_t>(slot)].get();
    if (!tile) continue;
    item* worn = itemler::Giyilen(slot).get();
    if (worn)
      tile->DataGir(worn);
    else
      tile->gameObject()->SetActive(false);
  }
}

void KiyafetlerGenelUi::ToplamKazanc() {
  engine::SetText(_toplamkazanc, "+" + engine::FormatFixed(TotalProfit(), 1) + "%");
}

void KiyafetlerGenelUi::OpenList(int k) {
  // An index outside the slots leaves the current list showing and makes no sound.
  if (k < 0 || k >= itf::kSlots) return;
  for (int slot = 0; slot < itf::kSlots; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    const bool chosen = slot == k;
    Show(btnSecilenGosterge[at], chosen);
    if (btnicons[at]) btnicons[at]->color = chosen ? kChosenIcon : engine::Color::White();
    Show(Lists[at], chosen);
  }
  Click();
}

void KiyafetlerGenelUi::OpenProfitArea() {
  const Lang& lang = Lang::Get();
  engine::SetText(_profitTitle, lang.Bonuslar());
  engine::SetText(_profitSubtitle, lang.Ekstraozellikler());
  engine::SetText(_profitToplam,
                  "+" + engine::FormatFixed(TotalProfit(), 1) + "% " + lang.allprofit());
  struct Line {
    std::string text;
    float sum;
  };
  // Each line is written to the label at the same index of _ozelliklerAll, so a new bonus needs an
  // entry here and a higher kBonusLines.
  const Line lines[kBonusLines] = {
      {lang.ozellik_calisanhizi(), GM::Ozellik_TumCalisanlarKosuHiziYuzdesi()},
      {lang.ozellik_calisanyemeksuresi(), GM::Ozellik_TumCalisanlarWorkingSpeedYuzdesi()},
      {lang.ozellik_yoneticiteksefer(), GM::Ozellik_ManagerTekSeferdeisTamamlamaYuzdesi()},
      {lang.ozellik_yoneticiyemekyapimhizi(), GM::Ozellik_ManagerWorkingSpeedYuzdesi()},
      {lang.ozellik_calisanteksefer(), GM::Ozellik_TumCalisanlarTekSeferdeisTamamlamaYuzdesi()},
      {lang.ozellik_mukemmelyemek(), GM::Ozellik_MukemmelYemekYapimYuzdesi()},
  };
  for (int i = 0; i < kBonusLines; ++i) {
    engine::Label* label = _ozelliklerAll[static_cast<std::size_t>(i)].get();
    if (!label) continue;
    label->text =
        lines[i].text + " <color=#FF4592>+" + engine::FormatGeneral(lines[i].sum) + "%</color>";
    // A bonus that sums to 0 hides its line; the label is switched on again once the sum is
    // anything else.
    label->gameObject()->SetActive(lines[i].sum != 0);
  }
  Show(_profitArea, true);
  Click();
}

void KiyafetlerGenelUi::CloseProfitArea() {
  Show(_profitArea, false);
  Click();
}

void KiyafetlerGenelUi::OneCikanAcildi(item* piece, itemlerContent* list, itemUi* tile) {
  // A piece flagged scrollitem does not open the detail, and the current selection stays as it
  // was.
  if (!piece || piece->scrollitem) return;
  OneCikanitem = piece;
  _acilancontent = list;
  _acilanui = tile;
  // Comes after the three handles are stored, because the fill reads the piece and takes its frame
  // from _acilancontent.
  FillOneCikan();
  Show(_oneCikan, true);
}

void KiyafetlerGenelUi::FillOneCikan() {
  item* piece = OneCikanitem.get();
  if (!piece) return;
  const Lang& lang = Lang::Get();
  const auto quality = static_cast<std::size_t>(piece->KaliteSiralamasi);
  if (_oneCikanFrame && _acilancontent) {
    const engine::ImageDef& frame = _acilancontent->_BuyukitemTypeimages[quality];
    _oneCikanFrame->sprite = frame.sprite;
    _oneCikanFrame->color = frame.color;
  }
  // Both texts start empty, so one that OzellikYazdir leaves unwritten shows as lang.none() below
  // and not as text from an earlier fill.
  piece->Ozellik1.clear();
  piece->Ozellik2.clear();
  piece->OzellikYazdir();
  engine::SetText(_oneCikanLevel, std::to_string(piece->Level));
  engine::SetText(_oneCikanProfit, ProfitText(piece->Profit()));
  const std::string* lines[2] = {&piece->Ozellik1, &piece->Ozellik2};
  for (std::size_t i = 0; i < 2; ++i)
    engine::SetText(_oneCikanOzellikler[i], lines[i]->empty() ? lang.none() : *lines[i]);
  engine::SetText(_oneCikanTitle, "<color=#" + std::string(kQualityColours[quality]) + ">" +
                                      piece->_kaliteLang + "</color>");
  engine::SetText(_oneCikanUpgradeText, lang.gelistir());
  if (_oneCikanIcon) _oneCikanIcon->sprite = piece->_icon;
  // One of the two buttons shows at a time: index 0 to put the piece on, index 1 to take it off.
  Show(_OneCikanGiyCikanBtns[0], !piece->giyiliyor);
  Show(_OneCikanGiyCikanBtns[1], piece->giyiliyor);
}

void KiyafetlerGenelUi::itemGiy() {
  item* piece = OneCikanitem.get();
  if (!piece) return;
  // Wearing comes first, because the list, the buttons, the top tiles and the total below are all
  // redrawn from the state it changes.
  itemler::Giy(*piece);
  // The list puts the worn piece first, with the marker.
  if (_acilancontent) _acilancontent->Doldur();
  // Reads giyiliyor again after Giy, so the buttons follow the piece's actual state.
  Show(_OneCikanGiyCikanBtns[0], !piece->giyiliyor);
  Show(_OneCikanGiyCikanBtns[1], piece->giyiliyor);
  UstitemleriYaz();
  ToplamKazanc();
  Click();
}

void KiyafetlerGenelUi::itemCikar() {
  item* piece = OneCikanitem.get();
  if (!piece) return;
  itemler::Cikar(*piece);
  // Only the worn marker is hidden. The list is not refilled, so its tiles keep their places until
  // the next Doldur.
  if (_acilancontent) Show(_acilancontent->_giyiliyorUiimage, false);
  Show(_OneCikanGiyCikanBtns[0], true);
  Show(_OneCikanGiyCikanBtns[1], false);
  UstitemleriYaz();
  ToplamKazanc();
  Click();
}

void KiyafetlerGenelUi::UpgradeTiklandi() {
  FillUpgradePage();
  Click();
}

void KiyafetlerGenelUi::FillUpgradePage() {
  item* piece = OneCikanitem.get();
  if (!piece) return;
  // Earlier picks are dropped, so opening the page, or refilling it after a fusion, starts with
  // nothing chosen and with the piece's own level and experience.
  Secilenitemler.clear();
  Level = piece->Level;
  Exp = piece->Exp;
  BasilanExp = 0;
  // ListNum has to be set before the refill or the activation below, so that the content works on
  // this piece's slot. Doldur is called here only when the page is already active, as showing it
  // again would then change nothing.
  if (_UpgradePageContent) _UpgradePageContent->ListNum = piece->Slot();
  if (_UpgradePage && _UpgradePage->activeSelf() && _UpgradePageContent)
    _UpgradePageContent->Doldur();
  Show(_UpgradePage, true);
  const Lang& lang = Lang::Get();
  const std::string titles[itf::kSlots] = {lang.sapka(), lang.simit(), lang.spatula()};
  engine::SetText(_upgTitle, titles[piece->Slot()]);
  engine::SetText(_upgLevel, std::to_string(piece->Level));
  const auto quality = static_cast<std::size_t>(piece->KaliteSiralamasi);
  engine::SetText(_upgKalite, kQualityNames[quality]);
  if (_upgFrame && _UpgradePageContent) {
    const engine::ImageDef& frame = _UpgradePageContent->_itemTypeimages[quality];
    _upgFrame->sprite = frame.sprite;
    _upgFrame->color = frame.color;
  }
  if (_upgIcon) _upgIcon->sprite = piece->_icon;
  engine::SetText(_upgButtonText, lang.gelistir());
  Onizleme();
}

bool KiyafetlerGenelUi::AddtoList(item* piece) {
  // A worn piece and the piece being upgraded cannot be chosen as material, and a piece can be
  // chosen only once, so its experience is not counted twice. False tells the caller that nothing
  // was added.
  if (!piece || piece->giyiliyor || piece == OneCikanitem.get()) return false;
  if (std::find(Secilenitemler.begin(), Secilenitemler.end(), piece) != Secilenitemler.end())
    return false;
  Secilenitemler.emplace_back(piece);
  return true;
}

void KiyafetlerGenelUi::RemovetoList(item* piece) {
  // Compares the objects behind the handles; a piece that was not chosen leaves the list as it is.
  std::erase_if(Secilenitemler,
                [piece](const engine::Handle<item>& h) { return h.get() == piece; });
}

void KiyafetlerGenelUi::SecimDegisti() {
  const item* piece = OneCikanitem.get();
  if (!piece) return;
  // Onizleme leaves the previewed level and leftover experience in these two fields. Without this
  // reset, each change of selection would add to the last preview instead of starting from the
  // piece.
  Level = piece->Level;
  Exp = piece->Exp;
  Topla();
  Onizleme();
}

// Adds to whatever Exp holds, so it has to run once per reset. Empty handles are skipped, and
// AddExp keeps the sum within 0 to 1,000,000.
void KiyafetlerGenelUi::Topla() {
  BasilanExp = 0;
  for (const engine::Handle<item>& f : Secilenitemler)
    if (f) BasilanExp += static_cast<float>(f->VerdigiExp());
  Exp = itf::AddExp(Exp, BasilanExp);
}

// Exactly what the fusion will give: the level-up rule on the gathered experience.
void KiyafetlerGenelUi::Onizleme() {
  const item* piece = OneCikanitem.get();
  if (!piece) return;
  const Lang& lang = Lang::Get();
  const int count = static_cast<int>(Secilenitemler.size());
  engine::SetText(_upgSecilen,
                  count == 0 ? lang.itemsec() : std::to_string(count) + " " + lang.itemsecildi());
  if (_upgButton) _upgButton->interactable = count > 0;
  // A piece at level 3 with 4 experience that gathers 22 has 26: more than 9, so level 4 with 17
  // left; more than 16, so level 5 with 1 left. As 1 does not exceed 25, it stops there.
  const itf::Levelled after = itf::ApplyExp(Level, Exp);
  Level = after.level;
  Exp = after.exp;
  // The bar's maximum follows the previewed level, not the piece's own: 25 for level 5. Update
  // then moves the bar towards the leftover Exp on that scale.
  if (_upgSlider) _upgSlider->set_maxValue(itf::MaxExp(Level));
  engine::SetText(_upgOnizlemeLevel, std::to_string(Level) + " " + lang.seviye());
  const float profit = itf::Profit(Level, piece->KaliteDegeri);
  engine::SetText(_upgOnizlemeProfit, ProfitText(profit));
  // Differences show only when a level is gained. Otherwise both labels are emptied, so that
  // figures from a larger selection do not stay after pieces are removed.
  if (Level != piece->Level) {
    engine::SetText(_upgLevelFark,
                    "+" + std::to_string(Level - piece->Level) + " " + lang.seviye());
    engine::SetText(_upgProfitFark,
                    "+" + ShortScaleString::parseYuzde(profit - piece->Profit(), 3, 1000000) + "%");
  } else {
    engine::SetText(_upgLevelFark, "");
    engine::SetText(_upgProfitFark, "");
  }
}

void KiyafetlerGenelUi::Upgradeitem() {
  item* piece = OneCikanitem.get();
  if (!piece || Secilenitemler.empty()) return;
  itemler::Fuse(*piece, Secilenitemler);
  // Cleared straight after the fusion and before the refills, so that they start without the picks
  // just handed to Fuse.
  Secilenitemler.clear();
  if (_acilancontent) _acilancontent->Doldur();
  // The same page is filled again for the raised piece: its level, its content if the page is
  // active, and a preview with no pieces chosen.
  FillUpgradePage();
  Click();
}

void KiyafetlerGenelUi::CloseUpgradePage() {
  Show(_UpgradePage, false);
  // Opening the same piece again rewrites the detail, whose level and profit a fusion may have
  // changed. With no piece left the call returns at once.
  OneCikanAcildi(OneCikanitem.get(), _acilancontent.get(), _acilanui.get());
  ToplamKazanc();
  Click();
}

void KiyafetlerGenelUi::CloseOneCikan() {
  Show(_oneCikan, false);
  // With no piece selected, Update leaves the slider alone, and wearing, removing and upgrading
  // change nothing until another piece is opened.
  OneCikanitem.reset();
  ToplamKazanc();
  Click();
}

void KiyafetlerGenelUi::CloseKiyafet() {
  if (_pageRef) _pageRef->A_PageKapat();
  gameObject()->SetActive(false);
  GM::PageAcildi = false;
}
