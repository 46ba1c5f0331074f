/*
 * Turns collected material into experience and levels, and hands out bought reward rows. The
 * counters live behind the pointers of event_, so the page keeps no copy of them. UpgradeMe
 * changes them in memory and leaves the saving to Update, which waits for a pause in the presses,
 * while LevelUp saves its own change at once. Update also polls the bought flags on each frame and
 * passes a waiting row to CoinEventRow::CollectArea.
 */
#include "events/CoinEventPage.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "events/CoinEventFormulas.h"
#include "events/CoinEventRow.h"
#include "monetization/PendingPacks.h"
#include "monetization/inPurchase.h"

namespace {

using GM = GameManager;
using engine::SaveFile;

void Play(const engine::Handle<engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

}  // namespace

int CoinEventPage::GuncelMilestone() const {
  return coin_event::GuncelMilestone(*event_.seviye);
}

int CoinEventPage::RowCount() const {
  return _odullercontent ? _odullercontent->childCount() : 0;
}

CoinEventRow* CoinEventPage::Row(int odulNum) const {
  if (odulNum < 1 || odulNum > RowCount()) return nullptr;
  return _odullercontent->GetChild(odulNum - 1)->GetComponent<CoinEventRow>();
}

void CoinEventPage::ShowMessage(const std::string& text) {
  engine::SetText(_kaynakyok, text);
  if (!_kaynakyok) return;
  if (engine::Object* box = _kaynakyok->gameObject()->parent()) box->SetActive(true);
}

// The top level equals the number of rows. There, with material left, a press does nothing and
// shows no message.
void CoinEventPage::UpgradeMe() {
  int& materyal = *event_.materyal;
  if (materyal > 0 && *event_.upgsayisi < GuncelMilestone() && *event_.seviye < RowCount()) {
    Play(_btnupgeff);
    // The close button stays shut until Update has written the change. Each press restarts the
    // delay, so a quick run of presses ends in one write.
    if (_closebtn) _closebtn->interactable = false;
    timer = 0;
    saved = true;
    materyal -= 1;
    *event_.upgsayisi += 1;
    LevelUp();
    DataUpdate();
    SoundManager::Sfx(SoundManager::_upgrade);
  } else if (materyal <= 0) {
    ShowMessage(Lang::Get()._kaynakyokrozet());
  }
}

// UpgradeMe adds one unit at a time, so the threshold is met exactly and the reset to 0 loses
// nothing. At level 0 the tenth unit gives level 1, whose threshold is 13.
void CoinEventPage::LevelUp() {
  if (*event_.upgsayisi < GuncelMilestone()) return;
  SaveFile().Batch([&] {
    *event_.seviye += 1;
    SaveFile().Set(event_.seviyeKey, *event_.seviye);
    *event_.upgsayisi = 0;
    SaveFile().Set(event_.upgsayisiKey, 0);
  });
  Play(_milestoneeff);
  DataUpdate();
  // Row N unlocks at level N, so just the row of the new level needs its lock redrawn.
  if (CoinEventRow* row = Row(*event_.seviye)) row->CheckData();
  SoundManager::Sfx(SoundManager::_bell);
}

void CoinEventPage::DataUpdate() {
  const int threshold = GuncelMilestone();
  if (_lvlslider) {
    _lvlslider->set_maxValue(static_cast<float>(threshold));
    _lvlslider->set_value(static_cast<float>(*event_.upgsayisi));
  }
  engine::SetText(_kacakac, std::to_string(*event_.upgsayisi) + "/" + std::to_string(threshold));
  engine::SetText(_level, Lang::Get().lv() + " " + std::to_string(*event_.seviye));
  engine::SetText(_materyal, "<sprite=0>" + std::to_string(*event_.materyal));
}

// Inactive rows take no space. The spacing is added after each active row, the last one included.
void CoinEventPage::RebuildSizeContent() {
  if (!_scroll || !_odullercontent) return;
  float height = 0;
  for (int i = 0; i < RowCount(); ++i) {
    engine::Object* row = _odullercontent->GetChild(i);
    if (!row->activeSelf()) continue;
    if (auto* rect = row->GetComponent<engine::RectTransform>()) height += rect->sizeDelta.y;
    height += kRowSpacing;
  }
  _scroll->set_contentHeight(height);
}

void CoinEventPage::OnEnable() {
  if (_closebtn) _closebtn->interactable = true;
  PageReferences::tamsayfa = true;
  inPurchase::getforUi = true;
  SoundManager::Sfx(SoundManager::_click);
  engine::SetText(_headtitle, (Lang::Get().*event_.title)());
  engine::SetText(_odullertitle, Lang::Get().eventrewards());
  DataUpdate();
  RebuildSizeContent();
  // The offset grows by 166 for each collected row, so 3 collected rows give 498.
  if (_scroll)
    _scroll->set_offset({0, static_cast<float>(*event_.odulKacaKadarToplandi) * kRowStep});
}

// A bought row is granted only while it waits uncollected with the row before it collected, in
// the transaction that clears its pending record; a row already collected (a purchase delivered
// twice, or granted by an earlier page object) is cleared with nothing granted, so no row is
// granted twice and the row count never moves back.
void CoinEventPage::GrantBoughtRows() {
  for (std::size_t k = 0; k < event_.satinAlim.size(); ++k) {
    bool* bought = event_.satinAlim[k];
    if (!*bought) continue;
    CoinEventRow* row = _SatinAlimlilar[k].get();
    if (!row) continue;
    // A row that was not active yet has not read its collected state from the event's count. SetUp
    // does so here, and returns at once if it ran before.
    row->SetUp();
    if (row->toplandi || satinalimcheck[k]) {
      pending_packs::Paid(bought);
      continue;
    }
    // The bought flag stays set, so the grant is tried again on the next frame until the row
    // before is collected.
    if (!row->PreviousCollected()) continue;
    SaveFile().Batch([&] {
      row->CollectArea();
      pending_packs::Paid(bought);
    });
    satinalimcheck[k] = true;
  }
}

void CoinEventPage::Update() {
  GrantBoughtRows();
  // A paid row's button takes no press while its purchase is under way or waits to be granted.
  for (std::size_t k = 0; k < _SatinAlimlilar.size(); ++k) {
    CoinEventRow* row = _SatinAlimlilar[k].get();
    if (row && row->_button)
      row->_button->interactable =
          !*event_.satinAlim[k] && !inPurchase::PurchasePending(*event_.products[k]);
  }
  engine::SetText(_kalanzaman, *event_.kalanZaman);
  if (!saved) return;
  timer += engine::Time::deltaTime();
  if (timer <= kSaveDelay) return;
  SaveFile().Batch([&] {
    SaveFile().Set(event_.materyalKey, *event_.materyal);
    SaveFile().Set(event_.upgsayisiKey, *event_.upgsayisi);
  });
  saved = false;
  timer = 0;
  if (_closebtn) _closebtn->interactable = true;
}

void CoinEventPage::Openit() {
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

// Takes the place of gameobj without Openit's checks, since PageAcildi may already be set while
// one page gives way to another.
void CoinEventPage::OpenitEventten(engine::Object* gameobj) {
  if (gameobj) gameobj->SetActive(false);
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void CoinEventPage::Closeit() {
  SoundManager::Sfx(SoundManager::_close);
  CameraHandler::lokasyonclicktimer = 0;
  StartCoroutine(CloseLater());
}

// PageAcildi is cleared after the wait, together with hiding the page, so Openit keeps refusing
// until then.
engine::Routine CoinEventPage::CloseLater() {
  co_await engine::WaitSeconds(0.15);
  gameObject()->SetActive(false);
  GM::PageAcildi = false;
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
}
