/*
 * Binds two pages: the order board and the office page. Each function adds its page's component to
 * the root, binds the parts by path, and attaches the clicks, with small helpers for the repeated
 * cards, givers and rows. Only then does it stop if there is no component, so the path checks
 * still run in full when nothing is being built. What follows that test links the page to the
 * order area, the adverts manager or the office.
 */
#include "scenes/OrderPageBindings.h"

#include <string>

#include "core/OfisAlani.h"
#include "core/OfisUi.h"
#include "core/OpenPageButton.h"
#include "core/OrderArea.h"
#include "core/OrderFormulas.h"
#include "core/OrderTekli.h"
#include "core/OrderUi.h"
#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "monetization/RewardAdsManager.h"

namespace order_pages {

namespace {

using engine::Object;

// The page file has to hold this many rows, named Row0 to Row7, since each is bound by its number.
constexpr int kFurnitureRows = 8;

// Binds one offer card. The path is the card's element, and the number is its slot in the board's
// list, which must have room for it.
void Card(PageBinder& b, const std::string& at, int i, OrderUi* ui, const PageTargets& t) {
  Object* o = b.Element(at);
  // The component is null when there is no object. The binds below accept that and still have
  // their paths checked.
  auto* card = o ? o->AddComponent<OrderTekli>() : nullptr;
  using C = OrderTekli;
  if (card) {
    card->_orderUi = ui;
    card->_orderArea = t.orderArea;
    card->_ads = t.rewards;
  }
  // The board reaches its cards through this list, so the slot must match the number of the card's
  // element: Offer1 goes to slot 1.
  if (ui) ui->_orders[static_cast<std::size_t>(i)] = card;
  b.Bind(at, Field(card, &C::_orderAnim));
  b.Bind(at + "/RequestedBy", Field(card, &C::_firmaninteklifitext));
  b.Bind(at + "/Title", Field(card, &C::_titletext));
  b.Bind(at + "/IconFrame/Icon", Field(card, &C::_icon));
  b.Bind(at + "/RewardsTitle", Field(card, &C::_odullertext));
  b.Bind(at + "/Money", Field(card, &C::_odul1text));
  b.Bind(at + "/Coins", Field(card, &C::_odul2text));
  b.Bind(at + "/AcceptButton", Field(card, &C::_kabulbtn));
  b.Bind(at + "/AcceptButton/Text", Field(card, &C::_kabultext));
  b.OnClick(at + "/AcceptButton", [card] { card->AcceptPressed(); });
  const std::string accepted = at + "/Accepted";
  b.Bind(accepted, Field(card, &C::_KabulEdildi));
  b.Bind(accepted + "/ProgressTitle", Field(card, &C::_simdiyekadartext));
  b.Bind(accepted + "/Progress", Field(card, &C::_sliderkacakac));
  b.Bind(accepted + "/Count", Field(card, &C::_kacakac));
  // Slot 0 holds the cancel button; slot 1, bound below, holds the whole collect block with its
  // two buttons.
  b.Bind(accepted + "/CancelButton", Field(card, &C::cancel_collectbtns, 0));
  b.Bind(accepted + "/CancelButton/Text", Field(card, &C::_canceltext));
  b.OnClick(accepted + "/CancelButton", [card] { card->iptalEt(); });
  b.Bind(accepted + "/Collect", Field(card, &C::cancel_collectbtns, 1));
  b.Bind(accepted + "/Collect/CollectButton/Text", Field(card, &C::_topla));
  // The plain button collects directly with a factor of 1, while the 2x button below goes through
  // the advert call instead.
  b.OnClick(accepted + "/Collect/CollectButton", [card] { card->Collectit(1); });
  b.Bind(accepted + "/Collect/Collect2xButton/Text", Field(card, &C::_topla2x));
  b.OnClick(accepted + "/Collect/Collect2xButton", [card] { card->Reklamizle(); });
}

// Binds one giver. The same number selects its animation, portrait and arrow and is what its click
// passes to the board, so giver 2 opens order 2.
void Giver(PageBinder& b, const std::string& at, int i, OrderUi* ui) {
  const auto n = static_cast<std::size_t>(i);
  b.Bind(at, Field(ui, &OrderUi::_animOrderVerenler, n));
  b.Bind(at + "/Portrait", Field(ui, &OrderUi::orderHumanicons, n));
  b.Bind(at + "/Arrow", Field(ui, &OrderUi::ordersArrows, n));
  b.OnClick(at, [ui, i] { ui->OpenOrder(i); });
}

// Stores nothing for the row. The calls demand the parts, and the click hands the row's number to
// the page; the page component itself gets only the parent of the rows.
void FurnitureRow(PageBinder& b, const std::string& at, int i, OfisUi* ui) {
  // Children by place: the picture, the level badge with its label, the can-upgrade mark.
  b.Part<engine::Image>(at);
  b.Part<engine::Image>(at + "/Picture");
  b.Part<engine::Label>(at + "/Level/Text");
  // No part is named for the mark, so it only has to exist.
  b.Element(at + "/CanUpgrade");
  b.OnClick(at, [ui, i] { ui->OpenFurniture(i); });
}

}  // namespace

// Binds the order board. The number of givers and of cards comes from the same constant, so each
// giver has a card with its number.
void Orders(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  Object* root = b.Element("");
  auto* ui = root ? root->AddComponent<OrderUi>() : nullptr;
  using U = OrderUi;
  // The empty path stands for the page's root.
  b.Bind("", Field(p, &PageReferences::Orders));
  // A tap on the order area in the shop opens the board too.
  if (auto* opener = t.orderArea ? t.orderArea->GetComponent<OpenPageButton>() : nullptr)
    opener->_page = root;
  // This click goes to the page references and not to the board's component, unlike the other
  // clicks on the page.
  b.OnClick("Panel/CloseButton", [p] { p->A_PageKapat(); });
  b.Bind("Panel/Title", Field(ui, &U::_title));
  b.Bind("Panel/Subtitle", Field(ui, &U::_subtitle));
  b.Bind("Panel/Givers", Field(ui, &U::_orderVerenler));
  for (int i = 0; i < order_formulas::kOffers; ++i)
    Giver(b, "Panel/Givers/Giver" + std::to_string(i), i, ui);
  b.Bind("Panel/Offers", Field(ui, &U::OrdersParent));
  for (int i = 0; i < order_formulas::kOffers; ++i)
    Card(b, "Panel/Offers/Offer" + std::to_string(i), i, ui, t);
  b.Element("Panel/Offers/Offer2/Chests");  // the advert offer's card chests
  b.Bind("Panel/Countdown", Field(ui, &U::_tamamlandi));
  b.Bind("Panel/Countdown/Title", Field(ui, &U::_yenitekliftitle));
  b.Bind("Panel/Countdown/Subtitle", Field(ui, &U::_yeniteklifsubtitle));
  b.Bind("Panel/Countdown/Timer", Field(ui, &U::_timerTamamlandi));
  b.Bind("Panel/Countdown/AdvertSkip/Text", Field(ui, &U::_izle));
  b.OnClick("Panel/Countdown/AdvertSkip", [ui] { ui->Reklamizle(); });
  // The label is demanded but not kept, as no field takes it.
  b.Part<engine::Label>("Panel/Countdown/CrystalSkip/Text");
  b.OnClick("Panel/Countdown/CrystalSkip", [ui] { ui->CrystalHarca(); });
  b.Bind("Panel/Burst", Field(ui, &U::_particle));
  // The component is written to directly from here on, so a pass that only checks the page must
  // end at this point.
  if (!ui) return;
  ui->_orderarea = t.orderArea;
  ui->_ads = t.rewards;
  // Without portraits the list keeps the value it had.
  if (t.orderPortraits) ui->_iconKarakters = *t.orderPortraits;
  // The order area gets a link back, so it can reach the board as the board reaches it.
  if (t.orderArea) t.orderArea->_orderui = ui;
  if (t.rewards) t.rewards->_order = ui;
}

// Binds the office page, then fits its rows to the furniture of the office, if there is one.
void OfisAlan(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  Object* root = b.Element("");
  auto* ui = root ? root->AddComponent<OfisUi>() : nullptr;
  using U = OfisUi;
  b.Bind("", Field(p, &PageReferences::OfisAlan));
  b.OnClick("Panel/CloseButton", [ui] { ui->CloseMe(); });
  b.Bind("Panel/Title", Field(ui, &U::_title));
  b.Bind("Panel/Subtitle", Field(ui, &U::_subtitle));
  const std::string detail = "Panel/Detail/";
  b.Bind(detail + "Picture", Field(ui, &U::_iconFurnitureFuture));
  b.Bind(detail + "Name", Field(ui, &U::_titleFurniture));
  b.Bind(detail + "Description", Field(ui, &U::_subtitleFurniture));
  for (int i = 0; i < 6; ++i) {
    const std::string kind = detail + "Kinds/Kind" + std::to_string(i);
    // Demands an image by itself, so that the check doesn't depend on the type of the field bound
    // on the next line.
    b.Part<engine::Image>(kind);
    b.Bind(kind, Field(ui, &U::_icons, static_cast<std::size_t>(i)));
  }
  b.Bind(detail + "Bonus", Field(ui, &U::_artisFurniture));
  b.Bind(detail + "PerLevel", Field(ui, &U::_kacartacak));
  b.Bind(detail + "Level", Field(ui, &U::_sliderFurniture));
  b.Bind(detail + "UpgradeButton", Field(ui, &U::_btnupg));
  b.OnClick(detail + "UpgradeButton", [ui] { ui->Upgrade(); });
  b.Bind(detail + "UpgradeButton/Text", Field(ui, &U::_upgradeFurniture));
  b.Bind(detail + "UpgradeButton/Price", Field(ui, &U::_fiyatFurniture));
  b.Bind(detail + "UpgradeButton/Particles", Field(ui, &U::_particlebtn));
  b.Bind("Panel/Rows", Field(ui, &U::_Content));
  for (int i = 0; i < kFurnitureRows; ++i)
    FurnitureRow(b, "Panel/Rows/Row" + std::to_string(i), i, ui);
  if (!ui) return;
  ui->_pageref = p;
  OfisAlani* office = t.office;
  // Without an office the page stays bound, but its rows are left as the page file has them.
  if (!office) return;
  office->_ofiscanvas = root;
  ui->OfisMalzemeleriParent = office->esyalar;
  // A row for each piece the office has.
  const int pieces = office->esyalar ? office->esyalar->childCount() : 0;
  if (Object* rows = b.Element("Panel/Rows")) {
    // Shows as many rows as there are pieces. With 5 pieces and the eight rows, Row0 to Row4 are
    // active and Row5 to Row7 are not. Row number and piece number have to agree, since a click
    // passes on the row's number.
    for (int i = 0; i < rows->childCount(); ++i)
      rows->GetChild(i)->SetActive(i < pieces);
  }
}

}  // namespace order_pages
