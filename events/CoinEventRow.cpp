/*
 * Sets up, shows and grants one reward row. SetUp derives the row's number from its place in the
 * list and its collected flag from the event's single saved count. A press goes through Collectit,
 * which asks coin_event::Press for the outcome: a free row runs CollectArea at once, a paid one
 * starts a purchase and is granted later by the page. CollectArea passes each slot to the
 * subclass's VerOdulu, for which Give offers the kinds that both events share.
 */
#include "events/CoinEventRow.h"

#include <algorithm>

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

void Show(const engine::Handle<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

using GM = GameManager;
using BP = BuyukParticle;

// What a reward kind adds to, the key it is saved under and the burst it plays.
struct Stock {
  std::string_view kind;
  int* field;
  const char* key;
  BP::Burst* burst;
};

// The kind need not match the save key: Chest_Normal is saved as ChestNormal, and KartChest1 is
// KartChest[0] under KartChest0. Changing a key would cut players off from the amount they have
// saved.
const std::array<Stock, 14> kStocks = {{
    {"Crystal", &GM::Crystal, "CRYSTAL", &BP::Crystal_Particle},
    {"Mcoin", &GM::Mcoin, "Mcoin", &BP::Mcoin_Particle},
    {"Rozetcoin", &GM::Rozetcoin, "Rozetcoin", &BP::Rozet_Particle},
    {"LootHakki", &GM::LootHakki, "LootHakki", &BP::Kazi_Particle},
    {"Token_2xEarningAdet", &GM::Token_2xEarningAdet, "Token_2xEarningAdet", &BP::Token2x},
    {"Token_5xEarningAdet", &GM::Token_5xEarningAdet, "Token_5xEarningAdet", &BP::Token5x},
    {"Token_ProccesAdet", &GM::Token_ProccesAdet, "Token_ProccesAdet", &BP::Token30Per},
    {"Token_TopluParaAdet", &GM::Token_TopluParaAdet, "Token_TopluParaAdet", &BP::TokenTopluPara},
    {"Chest_Normal", &GM::Chest_Normal, "ChestNormal", &BP::Ekipman1_Particle},
    {"Chest_Golden", &GM::Chest_Golden, "ChestGolden", &BP::Ekipman2_Particle},
    {"KartChest1", &GM::KartChest[0], "KartChest0", &BP::Chest1_Particle},
    {"KartChest2", &GM::KartChest[1], "KartChest1", &BP::Chest2_Particle},
    {"KartChest3", &GM::KartChest[2], "KartChest2", &BP::Chest3_Particle},
    {"KartChest4", &GM::KartChest[3], "KartChest3", &BP::Chest4_Particle},
}};

// The frame a slot's icon sits in.
engine::Object* FrameOf(const engine::Handle<engine::Image>& icon) {
  return icon ? icon->gameObject()->parent() : nullptr;
}

}  // namespace

// Row 1 has nothing before it and passes. A missing link counts as not collected, which keeps the
// row from being granted out of order.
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

// The frame is the icon's parent, so hiding it removes the whole slot. Card images exist for slots
// 0 and 1 alone: 3 copies of a card read "x3" there, while in slot 2 they use the plain icon and
// read "3".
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
  engine::SetText(_oduladets[slot], (card ? "x" : "") + std::to_string(adet));
}

void CoinEventRow::ShowPrice() {
  const CoinEventPage* page = _manager.get();
  if (parali == 0 || !page) {
    engine::SetText(_free, Lang::Get().free());
    return;
  }
  const auto& prices = *page->event().fiyatlar;
  // Paid rows count from 1 and prices from 0, so parali 4 reads entry 3.
  engine::SetText(_free, prices[static_cast<std::size_t>(parali - 1)]);
}

// The order matters: OdulNum comes from the sibling index, and the collected flag and the lock are
// derived from it. firstdone is set early because CheckData rebuilds the page's height only once
// it is true.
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
    // Row 3 is child 2, so the row before it is child 1, which is OdulNum - 2.
    engine::Object* before = gameObject()->parent()->GetChild(OdulNum - 2);
    _bendenOnceki = before->GetComponent<CoinEventRow>();
  }
  engine::SetText(_odulNum, std::to_string(OdulNum));
  // One count stands for all collected rows: 4 means that rows 1 to 4 are collected. This holds
  // because rows are collected in order.
  toplandi = *page->event().odulKacaKadarToplandi >= OdulNum;
  ShowSlot(0, odul_1, odul_1Adet);
  ShowSlot(1, odul_2, odul_2Adet);
  ShowSlot(2, odul_3, odul_3Adet);
  ShowPrice();
  CheckData();
  engine::SetText(_varsaHeroinfo, Lang::Get()._varsaHeroinfo());
  engine::SetText(_odulalindi, Lang::Get()._odulalindi());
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

// Writes the price at 0, 0.5 and 1.5 seconds after activation, so a price text that changes
// shortly after opening still reaches the label.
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
    // This starts the purchase and grants nothing. The page's GrantBoughtRows calls CollectArea
    // once the bought flag is set.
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

// The flag is raised before the rewards are given, so a second call returns without granting.
// Count and rewards share one batch, so that a saved reward comes with the count that marks its
// row as collected.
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

// Saves the new total, not the amount added. "Yok" is a known kind that gives nothing and returns
// true; false leaves the kind to the caller.
bool CoinEventRow::Give(std::string_view kind, int amount) const {
  const auto stock = std::find_if(kStocks.begin(), kStocks.end(),
                                  [kind](const Stock& s) { return s.kind == kind; });
  if (stock != kStocks.end()) {
    *stock->field += amount;
    SaveFile().Set(stock->key, *stock->field);
    BuyukParticle::Playit(*stock->burst);
    return true;
  }
  const CoinEventPage* page = _manager.get();
  if (kind == "OzelHediye1" || kind == "OzelHediye2") {
    if (page)
      Cards(kind == "OzelHediye1" ? page->hediye_1_EventKart : page->hediye_2_EventKart, amount);
    return true;
  }
  return kind == "Yok";
}

void CoinEventRow::Cards(int card, int amount) {
  if (kart* k = kartlar::Numarali(card)) k->kartChestlendiXli(amount);
  BuyukParticle::Playit(BuyukParticle::_konfeti);
}
