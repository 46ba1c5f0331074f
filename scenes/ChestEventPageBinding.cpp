/*
 * Connects the event chest page's elements to the EventChestKart component: content first, then
 * fields, clicks and texts. Prices, weights and cards are taken from the live event content before
 * the buy buttons are set up, as those read the prices back from the component. The component may
 * be absent, so the direct writes to it are guarded.
 */
#include <string>

#include "collection/ChestModel.h"
#include "collection/KartChestTile.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "events/EventChestKart.h"
#include "scenes/ChestPageBindings.h"
#include "scenes/EventContent.h"
#include "scenes/EventPageBindings.h"

namespace event_pages {

namespace {

// The two buy buttons, in the order of the content's prices.
constexpr const char* kBuyButtons[] = {"BuyOne", "BuyTen"};
// The buy loop uses one index for both the button names and fiyatlar; this stops the build if
// their lengths differ.
static_assert(std::size(kBuyButtons) == std::tuple_size_v<decltype(EventChestKart::fiyatlar)>);

// Sets a label's fixed text; when the binder returns no label, nothing is written.
void Write(PageBinder& b, const std::string& path, const std::string& text) {
  if (engine::Label* label = b.Part<engine::Label>(path)) label->text = text;
}

}  // namespace

void ChestEventPage(PageBinder& b, const PageTargets& t) {
  EventChestKart* c = t.eventChest;
  using C = EventChestKart;
  if (c) {
    c->_pageRef = t.pages;
    if (t.liveEvents) {
      const EventContent::Chest& chest = t.liveEvents->chest;
      for (std::size_t i = 0; i < chest.prices.size(); ++i)
        c->fiyatlar[i] = {chest.prices[i].chests, chest.prices[i].crystals};
      c->table = chest.weights;
      // The cards are the collection's children in their numbered order.
      engine::Object* cards = t.cards ? t.cards->gameObject() : nullptr;
      // Card numbers are child indices: with 30 children, 0 to 29 can match. A number outside the
      // range or a child without a kart is skipped silently. The list is appended to, so binding
      // the same component again would add the cards twice.
      for (int number : chest.cardNumbers)
        if (cards && number >= 0 && number < cards->childCount())
          if (kart* card = cards->GetChild(number)->GetComponent<kart>())
            c->_eventchestkarts.emplace_back(card);
    }
  }
  const std::string p = "Panel";
  b.Bind(p + "/Title", Field(c, &C::_titlebuy));
  b.Bind(p + "/Subtitle", Field(c, &C::_subtitlebuy));
  b.Bind(p + "/Countdown", Field(c, &C::_eventtime));
  b.Bind(p + "/CloseButton", Field(c, &C::_closebtn));
  b.OnClick(p + "/CloseButton", [c] { c->CloseChestPage(); });
  b.Bind(p + "/TopLight", Field(c, &C::_lightChestustu));
  b.Bind(p + "/Info", Field(c, &C::_infobtnustu));

  const std::string chest = p + "/Chest";
  engine::Object* chestObject = b.Element(chest);
  // The ChestModel is added here and its address handed to the component below. The chest element
  // serves both the model's _anim and the component's _chestbtn.
  auto* model = chestObject ? chestObject->AddComponent<ChestModel>() : nullptr;
  b.Bind(chest, Field(model, &ChestModel::_anim));
  b.Bind(chest + "/Closed", Field(model, &ChestModel::_closed));
  b.Bind(chest + "/Open", Field(model, &ChestModel::_open));
  if (c) c->ChestAnims = model;
  b.Bind(chest, Field(c, &C::_chestbtn));
  b.OnClick(chest, [c] { c->ChestClicked(); });
  b.Bind(p + "/Stock/Value", Field(c, &C::_Adet));
  b.Bind(p + "/TapEffect", Field(c, &C::_clickParticle));

  const std::string a = p + "/CardArea";
  chest_pages::BindDrawnCard(b, c, p, a);

  const std::string g = p + "/Grid";
  b.Bind(g, Field(c, &C::parentTopluAcilim));
  // Tile i of the grid fills _topluKartlar[i], with null when the element is missing, so positions
  // stay aligned.
  for (std::size_t i = 0; i < C::kCards; ++i) {
    const std::string slot = g + "/Tile" + std::to_string(i);
    engine::Object* o = b.Element(slot);
    auto* shown = o ? o->AddComponent<KartChestTile>() : nullptr;
    if (c) c->_topluKartlar[i] = shown;
    b.Bind(slot + "/Back", Field(shown, &KartChestTile::_back));
    b.Bind(slot + "/Back/Portrait", Field(shown, &KartChestTile::_portrait));
    b.Bind(slot + "/Name", Field(shown, &KartChestTile::_name));
  }
  b.Bind(g + "/Money", Field(c, &C::_parasiobjTopluAcilim));
  b.Bind(g + "/Money/Value", Field(c, &C::_parasiTopluAcilim));
  b.Bind(g + "/Coins", Field(c, &C::_mcoiniobjTopluAcilim));
  b.Bind(g + "/Coins/Value", Field(c, &C::_mcoiniTopluAcilim));
  b.Bind(p + "/OpenAllButton", Field(c, &C::topluacilimbtn));
  b.OnClick(p + "/OpenAllButton", [c] { c->TopluAcilimTiklandi(); });
  Write(b, p + "/OpenAllButton/Text", Lang::Get().open());
  b.Element(p + "/ConfirmButton");
  b.Bind(p + "/ConfirmButton/Text", Field(c, &C::_confirm));
  b.OnClick(p + "/ConfirmButton", [c] { c->OpenNewOneinPage(); });

  b.Bind(p + "/Buy", Field(c, &C::_payandgo));
  for (std::size_t i = 0; i < std::size(kBuyButtons); ++i) {
    const std::string buy = p + "/Buy/" + kBuyButtons[i];
    // The count is captured by value, so a click buys what was priced at binding time. A price of
    // 10 chests writes x10 and calls BuyChest(10); without a component the label reads x0 and the
    // price is empty.
    const int adet = c ? c->fiyatlar[i].adet : 0;
    b.OnClick(buy, [c, adet] { c->BuyChest(adet); });
    Write(b, buy + "/Count", "x" + std::to_string(adet));
    Write(b, buy + "/Price", c ? std::to_string(c->fiyatlar[i].crystal) : std::string());
    b.Part<engine::Image>(buy + "/Icon");
  }
}

}  // namespace event_pages
