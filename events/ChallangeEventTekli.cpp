/*
 * Runs one task row: it shows progress toward the current tier and pays the tier out when claimed.
 * Start takes the kind from the row's sibling index and loads the saved tier. Draw then derives
 * the whole display from that tier and the counter held by ChallangeEventManager, and Update
 * redraws every 8 seconds to follow that counter. GetReward moves counter, event points and tier
 * in one save batch, then redraws.
 */
#include "events/ChallangeEventTekli.h"

#include <array>
#include <string>

#include "core/Lang.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"

using engine::SaveFile;

namespace {

// The row titles in kind order.
constexpr std::array<LangText, ChallangeEventTekli::kKinds> kTitles = {
    LangText::Event_UpgradedManager, LangText::Event_HizmetEdileninsan,
    LangText::Event_ChestAcilimi,    LangText::Event_OyunOynamaSuresi,
    LangText::Event_AlanUpgradeEt,   LangText::Event_KaziYap,
    LangText::Event_Reklamizle,      LangText::Event_EkipmanGelistir,
    LangText::Event_YeniBolumeGec,   LangText::Event_GorevTamamla,
    LangText::Event_OrderYap};

bool KnownKind(int kim) {
  return kim >= 0 && kim < static_cast<int>(ChallangeEventTekli::kKinds);
}

// The tier is saved per kind, so moving a row in the scene makes it read another kind's tier.
std::string RowKey(int kim) {
  return "ChallangeEventToplanmaSayisiKim" + std::to_string(kim);
}

}  // namespace

int ChallangeEventTekli::AktifSayi() const {
  if (!KnownKind(kim)) return 0;
  return *ChallangeEventManager::TaskCounters()[static_cast<std::size_t>(kim)].value;
}

void ChallangeEventTekli::set_AktifSayi(int value) {
  if (!KnownKind(kim)) return;
  const ChallangeEventManager::Counter c =
      ChallangeEventManager::TaskCounters()[static_cast<std::size_t>(kim)];
  *c.value = value;
  SaveFile().Set(c.key, value);
}

// The fraction is dropped, not rounded: a base of 7 gives 8.4 and pays 8.
int ChallangeEventTekli::Points(int odul) {
  return static_cast<int>(static_cast<double>(odul) * kOdulCarpani);
}

void ChallangeEventTekli::Start() {
  engine::Object* self = gameObject();
  kim = self->GetSiblingIndex();
  ToplanmaSayisi = SaveFile().Load(RowKey(kim), 0);
  if (_title) _title->text = KnownKind(kim) ? Lang::Get().Text(kTitles[kim]) : "";
  Draw();
  started = true;
}

// Before Start has set the kind and tier there is nothing valid to draw, so an earlier activation
// is skipped.
void ChallangeEventTekli::OnEnable() {
  if (!started) return;
  Draw();
  timer = 0;
}

void ChallangeEventTekli::Update() {
  engine::Button* button = _btn ? _btn->GetComponent<engine::Button>() : nullptr;
  // Past the last tier the button is shut on each frame, without waiting for the next redraw.
  if (button && ToplanmaSayisi >= static_cast<int>(Gorevs.size())) button->interactable = false;
  timer += engine::Time::deltaTime();
  if (timer >= 8.f) {
    timer = 0;
    Draw();
  }
}

void ChallangeEventTekli::Draw() {
  const int t = ToplanmaSayisi;
  const int a = AktifSayi();
  engine::Button* button = _btn ? _btn->GetComponent<engine::Button>() : nullptr;
  // ToplanmaSayisi is both the number of claimed tiers and the index of the next one: with 3
  // tiers, 2 shows the last goal and 3 falls to the MAX state.
  if (t >= 0 && t < static_cast<int>(Gorevs.size())) {
    const GorevKur& g = Gorevs[static_cast<std::size_t>(t)];
    if (_btn) _btn->SetActive(true);
    if (_slider) _slider->set_maxValue(static_cast<float>(g.GorevSayisi));
    if (button) button->interactable = a >= g.GorevSayisi;
    std::string progress = std::to_string(a) + "/" + std::to_string(g.GorevSayisi);
    if (kim == static_cast<int>(RadarTaskKind::Event_OyunOynamaSuresi))
      progress += " " + Lang::Get().dakikaminute();
    if (_kacakac) _kacakac->text = progress;
    if (_odul) _odul->text = "<sprite=1>" + std::to_string(Points(g.Odul));
  } else {
    if (button) button->interactable = false;
    if (_btn) _btn->SetActive(false);
    if (_slider) _slider->set_maxValue(10000);
    if (_odul) _odul->text = "MAX";
  }
  if (_slider) _slider->set_value(static_cast<float>(a));
}

void ChallangeEventTekli::GetReward() {
  const int t = ToplanmaSayisi;
  if (t < 0 || t >= static_cast<int>(Gorevs.size())) return;
  const GorevKur& g = Gorevs[static_cast<std::size_t>(t)];
  const int a = AktifSayi();
  if (a < g.GorevSayisi) return;
  // A counter of 25 against a goal of 20 leaves 5 for the next tier. The three values share one
  // batch so that the save does not hold the points without the step to the next tier.
  SaveFile().Batch([&] {
    set_AktifSayi(a - g.GorevSayisi);
    ChallangeEventManager::Event_Materyali += Points(g.Odul);
    SaveFile().Set("ChallangeEventEvent_Materyali", ChallangeEventManager::Event_Materyali);
    ToplanmaSayisi = t + 1;
    SaveFile().Set(RowKey(kim), ToplanmaSayisi);
  });
  if (engine::Object* holder = _btn && _btn->childCount() > 1 ? _btn->GetChild(1) : nullptr) {
    if (auto* effect = holder->GetComponent<engine::ParticleSystem>()) effect->Play();
  }
  Draw();
  SoundManager::Sfx(SoundManager::_coin);
}
