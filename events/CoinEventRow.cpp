#include "events/CoinEventRow.h"

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "events/CoinEventFormulas.h"
#include "events/CoinEventPage.h"
#include "monetization/inPurchase.h"

namespace {

using engine::SaveFile;

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text = text;
}

void Show(const engine::Handle<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

// The frame a slot's icon sits in.
engine::Object* FrameOf(const engine::Handle<engine::Image>& icon) {
  return icon ? icon->gameObject()->parent() : nullptr;
}

}  // namespace

bool CoinEventRow::PreviousCollected() const {
  if (OdulNum <= 1) return true;
  const CoinEventRow* before = _bendenOnceki.get();
  return before && before->toplandi;
}

std::string CoinEventRow::GetIcon(int odul) const {
  const CoinEventPage* page = _manager.get();
  if (!page || odul < 0 || odul >= static_cast<int>(page->Odulicons.size())) return "";
  return page->Odulicons[static_cast<std::size_t>(odul)];
}

void CoinEventRow::ShowSlot(std::size_t slot, int odul, int adet) {
  const auto& icon = _odulicons[slot];
  if (engine::Object* frame = FrameOf(icon)) frame->SetActive(odul != Yok());
  if (odul == Yok()) return;
  const bool card = CardKind(odul) && slot < _odulKarakter.size();
  if (icon) {
    icon->gameObject()->SetActive(!card);
    icon->sprite = GetIcon(odul);
  }
  if (card && _odulKarakter[slot]) {
    _odulKarakter[slot]->gameObject()->SetActive(true);
    _odulKarakter[slot]->sprite = GetIcon(odul);
  }
  Write(_oduladets[slot], (card ? "x" : "") + std::to_string(adet));
}

void CoinEventRow::ShowPrice() {
  const CoinEventPage* page = _manager.get();
  if (parali == 0 || !page) {
    Write(_free, Lang::Get().free());
    return;
  }
  const auto& prices = *page->event().fiyatlar;
  Write(_free, prices[static_cast<std::size_t>(parali - 1)]);
}

void CoinEventRow::SetUp() {
  if (firstdone) return;
  firstdone = true;
  const CoinEventPage* page = _manager.get();
  if (KapaliOlan || !page) {
    toplandi = true;
    set_enabled(false);
    return;
  }
  OdulNum = gameObject()->GetSiblingIndex() + 1;
  if (OdulNum > 1) {
    engine::Object* before = gameObject()->parent()->GetChild(OdulNum - 2);
    _bendenOnceki = before->GetComponent<CoinEventRow>();
  }
  Write(_odulNum, std::to_string(OdulNum));
  toplandi = *page->event().odulKacaKadarToplandi >= OdulNum;
  ShowSlot(0, odul_1, odul_1Adet);
  ShowSlot(1, odul_2, odul_2Adet);
  ShowSlot(2, odul_3, odul_3Adet);
  ShowPrice();
  CheckData();
  Write(_varsaHeroinfo, Lang::Get()._varsaHeroinfo());
  Write(_odulalindi, Lang::Get()._odulalindi());
}

void CoinEventRow::OnEnable() {
  SetUp();
  if (KapaliOlan) return;
  if (parali == 0) {
    ShowPrice();
    return;
  }
  StartCoroutine(PriceLater());
}

engine::Routine CoinEventRow::PriceLater() {
  ShowPrice();
  co_await engine::WaitSeconds(0.5);
  ShowPrice();
  co_await engine::WaitSeconds(1.0);
  ShowPrice();
}

void CoinEventRow::CheckData() {
  CoinEventPage* page = _manager.get();
  if (!page) return;
  Show(OdulAlindi, toplandi);
  Show(OdulAlinmadi, !toplandi);
  if (toplandi && OdulAlani) OdulAlani->sizeDelta = kCollectedSize;
  Show(_lockicon, *page->event().seviye < OdulNum);
  if (firstdone) page->RebuildSizeContent();
}

void CoinEventRow::Collectit() {
  CoinEventPage* page = _manager.get();
  if (!page || KapaliOlan) return;
  const CoinEvent& e = page->event();
  using coin_event::RowPress;
  switch (coin_event::Press(*e.seviye, OdulNum, toplandi, PreviousCollected(), parali != 0)) {
    case RowPress::Grant:
      CollectArea();
      return;
    case RowPress::Buy: {
      const auto k = static_cast<std::size_t>(parali - 1);
      // One purchase at a time, and none while a bought row waits to be granted.
      if (*e.satinAlim[k] || inPurchase::PurchasePending(*e.products[k])) return;
      e.buy[k]();
      SoundManager::Sfx(SoundManager::_bass);
      return;
    }
    case RowPress::NeedLevelOne:
      page->ShowMessage(Lang::Get().merdiven_kaynakyok1());
      return;
    case RowPress::NeedLevel:
      page->ShowMessage(Lang::Get().merdiven_kaynakyok2());
      return;
    case RowPress::NeedPrevious:
      page->ShowMessage(Lang::Get().merdiven_kaynakyok3());
      return;
  }
}

void CoinEventRow::CollectArea() {
  CoinEventPage* page = _manager.get();
  if (!page || toplandi) return;
  const CoinEvent& e = page->event();
  toplandi = true;
  SaveFile().Batch([&] {
    // The row count only grows: a row is collected after the one before it.
    if (*e.odulKacaKadarToplandi < OdulNum) {
      *e.odulKacaKadarToplandi = OdulNum;
      SaveFile().Set(e.odulKacaKadarToplandiKey, OdulNum);
    }
    VerOdulu(odul_1, odul_1Adet);
    VerOdulu(odul_2, odul_2Adet);
    VerOdulu(odul_3, odul_3Adet);
    if (OdulNum >= page->RowCount()) {
      *e.tamamlandi = 1;
      SaveFile().Set(e.tamamlandiKey, 1);
    }
  });
  CheckData();
  SoundManager::Sfx(SoundManager::_crystal);
}

void CoinEventRow::Add(int& field, int amount, const char* key, const BuyukParticle::Burst& burst) {
  field += amount;
  SaveFile().Set(key, field);
  BuyukParticle::Playit(burst);
}

void CoinEventRow::Cards(int card, int amount) {
  if (kart* k = kartlar::Numarali(card)) k->kartChestlendiXli(amount);
  BuyukParticle::Playit(BuyukParticle::_konfeti);
}
