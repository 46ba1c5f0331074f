#include <cmath>
#include <string>

#include "app/Autoplay.h"
#include "core/GameManager.h"
#include "core/OfisAlani.h"
#include "core/OfisEsya.h"
#include "core/OrderArea.h"
#include "core/OrderFormulas.h"
#include "core/OrderTekli.h"
#include "core/OrderUi.h"
#include "engine/ui/Ui.h"

namespace {

using engine::Ui;

const std::string kOrdersButton = "BottomBar/OrdersButton";
const std::string kBoard = "Orders/Panel/";
const std::string kBoardClose = kBoard + "CloseButton";
const std::string kOffice = "OfisAlan/Panel/";
const std::string kOfficeClose = kOffice + "CloseButton";
// The longest the advert offer's video plays before the order starts.
constexpr double kAdvertAccepts = 8;
constexpr double kShowsWithin = 1;
// A turn needs this much play left: a page left open closed, the board or office opened, an
// offer chosen (with its advert) or a piece bought, and the page closed again.
constexpr double kOrderTurn = 16;
constexpr double kOfficeTurn = 6;

std::string Offer(int i) {
  return kBoard + "Offers/Offer" + std::to_string(i);
}

// The piece the crystals buy the most cheaply, or -1.
int CheapestPiece(const OfisAlani& office) {
  const engine::Object* pieces = office.esyalar.get();
  int best = -1, bestPrice = 0;
  for (int i = 0; pieces && i < pieces->childCount(); ++i) {
    const OfisEsya* p = pieces->GetChild(i)->GetComponent<OfisEsya>();
    if (!p || p->AtMax()) continue;
    const int price = p->CrystalFiyat();
    if (price <= GameManager::Crystal && (best < 0 || price < bestPrice)) {
      best = i;
      bestPrice = price;
    }
  }
  return best;
}

}  // namespace

bool Autoplay::OrdersTurn() {
  OrderUi* board = world_.FindObjectOfType<OrderUi>(true);
  OrderArea* area = world_.FindObjectOfType<OrderArea>(true);
  if (!board || !area) return false;
  const bool collect = area->basladi && area->OrderilerlemeSayisi >= area->MaxOrderSayisi;
  const bool accept = !area->basladi && board->created;
  if ((!collect && !accept) || framesLeft_ < std::llround(kOrderTurn / frameSeconds_)) return false;
  CloseOpenPage();
  if (!Ui::FindItem(kOrdersButton) || !TapAndWait(kOrdersButton, kBoardClose)) return false;
  if (collect) {
    for (int i = 0; i < order_formulas::kOffers; ++i) {
      const std::string button = Offer(i) + "/Accepted/Collect/CollectButton";
      if (!Ui::FindItem(button)) continue;
      if (!driver_.TapItem(button).delivered) ++missed_;
      break;
    }
  } else {
    // The best offer is the one that pays the most money; the advert offer takes an advert.
    int best = 0;
    for (int i = 1; i < order_formulas::kOffers; ++i) {
      if (board->_orders[i] && board->_orders[i]->OdulPara > board->_orders[best]->OdulPara)
        best = i;
    }
    const std::string accept = Offer(best) + "/AcceptButton";
    const std::string giver = kBoard + "Givers/Giver" + std::to_string(best);
    if (TapAndWait(giver, accept)) {
      if (driver_.TapItem(accept).delivered) {
        // The advert offer is accepted through the advert entry, watched to its end.
        if (best == order_formulas::kAdvertOffer) ++adverts_;
        WaitFor([area] { return area->basladi; }, kAdvertAccepts);
      } else {
        ++missed_;
      }
    }
  }
  CloseWith(kBoardClose);
  return Wait(kAfterClose);
}

bool Autoplay::OfficeTurn() {
  OfisAlani* office = world_.FindObjectOfType<OfisAlani>(true);
  if (!office) return false;
  const int piece = CheapestPiece(*office);
  if (piece < 0 || framesLeft_ < std::llround(kOfficeTurn / frameSeconds_)) return false;
  CloseOpenPage();
  if (!BringIntoView(*office->gameObject())) return false;
  if (!driver_.TapWorld(*office->gameObject()).delivered) {
    ++missed_;
    return false;
  }
  // The click guard may keep the page shut (a tap too soon after the last page closed).
  if (!WaitFor([] { return Ui::FindItem(kOfficeClose) != nullptr; }, kShowsWithin)) return false;
  Wait(kPageOpening);
  const std::string button = kOffice + "Detail/UpgradeButton";
  if (TapAndWait(kOffice + "Rows/Row" + std::to_string(piece), button) &&
      !driver_.TapItem(button).delivered)
    ++missed_;
  CloseWith(kOfficeClose);
  return Wait(kAfterClose);
}
