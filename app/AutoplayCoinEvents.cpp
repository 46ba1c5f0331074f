#include <string>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "events/CoinEventFormulas.h"
#include "events/CoinEventRow.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"

namespace {

// A spend or a row's grant is done well within this.
constexpr double kAfterPress = 0.1;
// The most units one visit spends, and the most rows it collects.
constexpr int kMostSpends = 400;
constexpr int kMostRows = 20;

bool CanSpend(const CoinEventPage& page) {
  const CoinEvent& e = page.event();
  return *e.materyal > 0 && *e.seviye < page.RowCount() &&
         *e.upgsayisi < coin_event::GuncelMilestone(*e.seviye);
}

// The next row is unlocked and free.
bool RowReady(const CoinEventPage& page) {
  const CoinEvent& e = page.event();
  const int next = *e.odulKacaKadarToplandi + 1;
  const CoinEventRow* row = page.Row(next);
  return row && *e.seviye >= next && row->parali == 0 && !row->toplandi;
}

}  // namespace

bool Autoplay::CoinEventsTurn() {
  return CoinsTurn() || CoinPageTurn(true) || CoinPageTurn(false);
}

// Takes the coins standing in the shop.
bool Autoplay::CoinsTurn() {
  bool took = false;
  for (const CoinEvent* e : {&MerdivenEventManager::Event(), &PoliceEventManager::Event()}) {
    engine::Object* pool = world_.Find(e->coinPool);
    if (!*e->aktif || !pool) continue;
    for (int i = 0; i < pool->childCount(); ++i) {
      engine::Object* coin = pool->GetChild(i);
      if (!coin->activeSelf()) continue;
      if (!took) CloseOpenPage();
      took = true;
      if (!BringIntoView(*coin)) continue;
      if (!driver_.TapWorld(*coin).delivered) ++missed_;
      Wait(kAfterPress);
    }
  }
  return took;
}

// Spends the material of the ladder's (or the police's) page and collects its free rows.
bool Autoplay::CoinPageTurn(bool ladder) {
  CoinEventPage* page =
      ladder ? static_cast<CoinEventPage*>(world_.FindObjectOfType<MerdivenEventManager>(true))
             : world_.FindObjectOfType<PoliceEventManager>(true);
  if (!page || !*page->event().aktif) return false;
  if (!CanSpend(*page) && !RowReady(*page)) return false;
  const std::string id = ladder ? "LadderEventPage" : "PoliceEventPage";
  const char* button = ladder ? "EventButtons/LadderButton" : "EventButtons/PoliceButton";
  const std::string close = id + "/CloseButton";
  CloseOpenPage();
  if (!autoplay::Reachable(world_, button)) return false;
  if (!TapAndWait(button, close)) return false;
  for (int n = 0; n < kMostSpends && CanSpend(*page); ++n) {
    if (!driver_.TapItem(id + "/Panel/SpendButton").delivered) {
      ++missed_;
      break;
    }
  }
  // The spends' save is delayed: the close button takes taps again once it is done.
  Wait(CoinEventPage::kSaveDelay + kAfterPress);
  for (int n = 0; n < kMostRows && RowReady(*page); ++n) {
    const int before = *page->event().odulKacaKadarToplandi;
    const std::string row = id + "/Panel/Rewards/Content/Row" + std::to_string(before);
    if (!ScrollIntoView(id + "/Panel/Rewards", row + "/Open/CollectButton") ||
        !driver_.TapItem(row + "/Open/CollectButton").delivered) {
      ++missed_;
      break;
    }
    if (!Wait(kAfterPress) || *page->event().odulKacaKadarToplandi == before) break;
  }
  CloseWith(close);
  return true;
}
