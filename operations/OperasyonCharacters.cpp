/*
 * Manages the operation squad: which card sits in which seat, the models in those seats and the
 * page where cards are chosen. The first enabling runs Startla, which restores the seats from the
 * save into kartchoosen and spawns a model for each valid card. Spawning, removing and opening the
 * page all end up in Dizilimyap, which rewrites the card rows, the list height and the squad
 * totals. SpawnKomutan reads kartchoosen, so a card must be stored there first; neither it nor
 * RemoveKomutan writes that array or the save.
 */
#include "operations/OperasyonCharacters.h"

#include <cmath>
#include <string>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "operations/BalikTut.h"
#include "operations/KomutanKontrol.h"
#include "operations/OperasyonKartChooseMini.h"

using engine::SaveFile;

namespace {

void Click() {
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({SoundManager::_click});
}

std::string SeatKey(int seat) {
  // Seat 0 is saved under "kartOperasyonSeat0"; changing this text would orphan the seats in
  // existing saves.
  return "kartOperasyonSeat" + std::to_string(seat);
}

void Holder(const engine::Handle<engine::Image>& icon, bool shown) {
  // Switches the icon's parent, so the frame around the icon appears and disappears with it.
  if (icon && icon->gameObject()->parent()) icon->gameObject()->parent()->SetActive(shown);
}

std::string Mini(float value) {
  return ShortScaleString::ParseMini_int(std::trunc(value), 2, 1000);
}

}  // namespace

void OperasyonCharacters::Awake() {
  // The array is static and outlives this object, so cards from an earlier scene must be dropped
  // before Startla fills it.
  kartchoosen = {};
}

void OperasyonCharacters::OnEnable() {
  // Startla must come before the seats are examined, or a saved second commander would look
  // missing and the hint would appear.
  if (!startlandi) Startla();
  const bool secondEmpty = !kartchoosen[1];
  if (_showsecondone && secondEmpty && kartlar::AktifKartlar.size() > 1 && GameManager::GuideDone &&
      startlandi)
    _showsecondone->SetActive(true);
  CheckSiraylaButtons();
}

void OperasyonCharacters::Startla() {
  engine::Object* cards = _kartlarHiyerarchy.get();
  for (int p = 0; p < static_cast<int>(kartchoosen.size()); ++p) {
    const std::string key = SeatKey(p);
    kart* card = nullptr;
    if (SaveFile().Exists(key)) {
      // The saved number is the card's child position under _kartlarHiyerarchy, so reordering
      // those children would change who sits where.
      const int n = SaveFile().Load(key, -1);
      if (cards && n >= 0 && n < cards->childCount())
        card = cards->GetChild(n)->GetComponent<kart>();
      bool twice = false;
      // Only earlier seats are compared, so the lowest seat keeps the card: if seats 0 and 2 both
      // name card 4, seat 2 is emptied and its key deleted.
      for (int q = 0; q < p; ++q)
        twice = twice || (card && kartchoosen[static_cast<std::size_t>(q)].get() == card);
      // A seat naming no card, or a card that sits in an earlier seat, is emptied.
      if (!card || twice) {
        engine::Log::Warning("operation seats: \"" + key + "\" names card " + std::to_string(n) +
                             (twice ? ", which sits in another seat" : ", which does not exist") +
                             "; the seat is emptied");
        SaveFile().Delete(key);
        card = nullptr;
      }
    }
    if (card) {
      // Stored before the spawn, because SpawnKomutan takes the card from this array.
      kartchoosen[static_cast<std::size_t>(p)] = card;
      SeatIcons(p, card);
      SpawnKomutan(p);
    } else if (auto& place = _oturmaYerleri[static_cast<std::size_t>(p)]) {
      // An empty seat's place is hidden; SpawnKomutan shows it again when a commander arrives.
      place->SetActive(false);
    }
  }
  startlandi = true;
  const Lang& lang = Lang::Get();
  if (_title) _title->text = lang.operasyontakimi();
  if (_subtitle) _subtitle->text = lang.operasyontakimisub();
}

void OperasyonCharacters::SeatIcons(int seat, const kart* card) {
  const auto i = static_cast<std::size_t>(seat);
  for (const auto* icon : {&_seaticonskarakter[i], &_seaticonskarakter_sayfa[i]}) {
    if (*icon && card) (*icon)->sprite = card->_icon;
  }
}

void OperasyonCharacters::CheckSiraylaButtons() {
  const std::size_t owned = kartlar::AktifKartlar.size();
  for (std::size_t seat = 1; seat < kartchoosen.size(); ++seat) {
    // A seat opens once more cards are owned than its index: 3 cards open seats 1 and 2 but not 3.
    // Buttons are only ever switched on here, and the first seat is left alone.
    if (owned <= seat) continue;
    for (const auto* b : {&_seatButtons[seat], &_seatButtons_sayfa[seat]}) {
      if (*b) (*b)->interactable = true;
    }
  }
}

void OperasyonCharacters::SpawnKomutan(int i) {
  const auto s = static_cast<std::size_t>(i);
  engine::Object* place = _oturmaYerleri[s].get();
  const kart* card = kartchoosen[s].get();
  if (place && card && _modelYap) {
    if (place->childCount() > 0) {
      engine::Object* old = place->GetChild(0);
      // Detached before Destroy, which may take effect later, so that the new model is the first
      // child at once; the battle finds a commander by that position.
      old->SetParent(nullptr);
      engine::Destroy(old);
    }
    engine::Object* model = _modelYap(place, *card);
    // The unit sits on the model's third child, so a model with fewer children gets none and is
    // only displayed.
    KomutanKontrol* unit = model && model->childCount() > 2
                               ? model->GetChild(2)->GetComponent<KomutanKontrol>()
                               : nullptr;
    if (unit) unit->set_enabled(true);
    // The first seat is the driver's: its model gets the sitting pose, and the base takes over
    // this unit's _kazma, replacing that of the earlier driver.
    if (i == 0) {
      if (auto* anim = model ? model->GetComponent<engine::Animator>() : nullptr)
        anim->SetBool("sitting", true);
      if (BalikTut* base = _baliktut.get(); base && unit) base->_mainCharKazma = unit->_kazma;
    }
  }
  Holder(_seaticonskarakter[s], true);
  Holder(_seaticonskarakter_sayfa[s], true);
  if (place) place->SetActive(true);
  CheckSiraylaButtons();
  Click();
  Dizilimyap();
}

// Clears the model and icons only. The card's choosenforOperation must be changed before the call,
// since Dizilimyap reads it for the seated mark.
void OperasyonCharacters::RemoveKomutan(int i) {
  const auto s = static_cast<std::size_t>(i);
  if (engine::Object* place = _oturmaYerleri[s].get(); place && place->childCount() > 0) {
    engine::Object* model = place->GetChild(0);
    model->SetParent(nullptr);
    engine::Destroy(model);
  }
  Holder(_seaticonskarakter[s], false);
  Holder(_seaticonskarakter_sayfa[s], false);
  Dizilimyap();
  if (BalikTut* base = _baliktut.get()) base->FishingBtnCheckerVoid();
}

void OperasyonCharacters::ChoosingOpening(int seatnum) {
  // The number indexes the seat arrays without a check, so it must name an existing seat.
  SeatNum = seatnum;
  Dizilimyap();
  if (_operasyonChoosePage) _operasyonChoosePage->SetActive(true);
  if (_showsecondone) _showsecondone->SetActive(false);
  // The marker stands over the edited seat's icon on the page.
  const auto& icon = _seaticonskarakter_sayfa[static_cast<std::size_t>(seatnum)];
  engine::Object* holder = icon ? icon->gameObject()->parent() : nullptr;
  engine::Object* seat = holder ? holder->parent() : nullptr;
  auto* marker = _seciliolanyerigoster
                     ? _seciliolanyerigoster->GetComponent<engine::RectTransform>()
                     : nullptr;
  auto* at = seat ? seat->GetComponent<engine::RectTransform>() : nullptr;
  // Copying the anchored position lines the marker up only while it and the seat share the same
  // parent area and anchors.
  if (marker && at) marker->anchoredPosition = at->anchoredPosition;
  Click();
}

void OperasyonCharacters::CloseChoosePage() {
  if (_operasyonChoosePage) _operasyonChoosePage->SetActive(false);
  Click();
}

void OperasyonCharacters::Dizilimyap() {
  const BalikTut* base = _baliktut.get();
  // Without the base the item totals count as zero, so the rows show the cards' own values.
  const std::array<float, 6> t = base ? base->SahipOldugumitemlerToplami : std::array<float, 6>{};
  engine::Object* rows = _choosingContentParent.get();
  for (int r = 0; rows && r < rows->childCount(); ++r) {
    engine::Object* o = rows->GetChild(r);
    auto* row = o->GetComponent<OperasyonKartChooseMini>();
    const std::size_t owned = kartlar::AktifKartlar.size();
    // Row r shows owned card r. With 5 cards and 8 rows the last three are hidden; cards beyond
    // the number of rows are not listed.
    kart* c = static_cast<std::size_t>(r) < owned ? kartlar::AktifKartlar[r].get() : nullptr;
    if (!row || !c) {
      o->SetActive(false);
      continue;
    }
    o->SetActive(true);
    row->_kart = c;
    if (row->_icon) row->_icon->sprite = c->_icon;
    if (row->_seated) row->_seated->SetActive(c->choosenforOperation);
    // Strength and health are raised through RaisedBy, while the chances below are plain sums: an
    // item total of 1.5 and a card's 2.25 give 3.75.
    if (row->_str) row->_str->text = Mini(operation_formulas::RaisedBy(t[0], c->Str()));
    if (row->_hp) row->_hp->text = Mini(operation_formulas::RaisedBy(t[1], c->Hp()));
    if (row->_stun) row->_stun->text = engine::FormatFixed(t[5] + c->Stun(), 2);
    if (row->_combo) row->_combo->text = engine::FormatFixed(t[4] + c->Combo(), 2);
    if (row->_regen) row->_regen->text = engine::FormatFixed(t[3] + c->Regen(), 2);
    // A negative quality turns into a huge unsigned number, so the single comparison below rejects
    // it too and the row keeps its background.
    const auto quality = static_cast<std::size_t>(c->kaliteNum);
    if (row->_back && quality < _typebacks.size()) {
      row->_back->sprite = _typebacks[quality].sprite;
      row->_back->color = _typebacks[quality].color;
    }
  }
  // Runs after the loop because it counts the rows that are active now.
  FitList();
  ChoosealaniDataGir();
}

void OperasyonCharacters::FitList() {
  engine::Object* rows = _choosingContentParent.get();
  const auto* layout = rows ? rows->GetComponent<engine::LayoutGroup>() : nullptr;
  if (!layout || !_chooseScroll) return;
  float height = layout->padding.top + layout->padding.bottom;
  int shown = 0;
  for (int r = 0; r < rows->childCount(); ++r) {
    engine::Object* o = rows->GetChild(r);
    const auto* rt = o->GetComponent<engine::RectTransform>();
    if (!o->activeSelf() || !rt) continue;
    // Spacing is added before each shown row but the first: padding 10 and 10, three rows of 100
    // and spacing 5 give 20 + 300 + 10 = 330.
    height += rt->sizeDelta.y + (shown++ > 0 ? layout->spacing : 0);
  }
  _chooseScroll->set_contentHeight(height);
}

void OperasyonCharacters::ChoosealaniDataGir() {
  const BalikTut* base = _baliktut.get();
  if (!base) return;
  const auto& t = base->SahipOldugumitemlerToplami;
  // The order must match the labels: strength, health, regen, combo, stun. The label list may hold
  // at most these five, as its index is used here unchecked.
  const std::string values[] = {
      Mini(base->GetKartData_STR(t[0])),
      Mini(base->GetKartData_HP(t[1])),
      engine::FormatFixed(t[3] + base->GetKartData_REGEN(), 2),
      engine::FormatFixed(t[4] + base->GetKartData_COMBO(), 2),
      engine::FormatFixed(t[5] + base->GetKartData_STUN(), 2),
  };
  for (std::size_t i = 0; i < _datalarsiraylaChoosealani.size(); ++i) {
    if (_datalarsiraylaChoosealani[i]) _datalarsiraylaChoosealani[i]->text = values[i];
  }
}
