/*
 * Connects the conquest event page to its event object: the map stages with their claim buttons
 * and strip markers, the medal shop, the card and pack offers, and the info and no-medals panels.
 * Stages and shop items are bound in loops where one index picks both the page element and the
 * entry in the event's fields. The live content is handed over last, and only when both it and the
 * event object exist.
 */
#include <string>

#include "core/PageReferences.h"
#include "events/ConquestEvent.h"
#include "scenes/EventContent.h"
#include "scenes/EventPageBindings.h"

namespace event_pages {

namespace {

// The medal shop's items in the order of ConquestEvent::Item.
constexpr const char* kItems[] = {"Chest1",     "Chest2",  "Chest3", "Chest4", "Equipment1",
                                  "Equipment2", "Crystal", "Mcoin",  "Dig",    "Badge"};
// Stops the build when the number of names and the event's item count differ. It does not check
// the order, so a new item needs its name here and its method at the same index in kBuys.
static_assert(std::size(kItems) == ConquestEvent::kItems);

}  // namespace

void ConquestEventPage(PageBinder& b, const PageTargets& t) {
  ConquestEvent* c = t.conquest;
  using C = ConquestEvent;
  b.Bind("Panel/Countdown", Field(c, &C::_geriSayim));
  b.Bind("Panel/Medals/Value", Field(c, &C::_elimdekiMedal));
  b.Bind("Panel/Wins/Value", Field(c, &C::_kazanilansavas));
  b.Bind("Panel/RewardsTitle", Field(c, &C::_eventrewards));
  b.Bind("Panel/Strip/Track", Field(c, &C::_SliderTransform));
  // Map stage and strip marker share the index: Stage2 goes with Marker2.
  for (std::size_t i = 0; i < C::kStages; ++i) {
    const std::string stage = "Panel/Map/Stage" + std::to_string(i);
    b.Bind(stage, Field(c, &C::_haritaUstuButtons, i));
    // The claim button's and the goal's children the page addresses by their place.
    b.Part<engine::Label>(stage + "/ClaimButton/Reward");
    b.Element(stage + "/ClaimButton/Ready");
    b.Part<engine::Label>(stage + "/Goal/Wins");
    b.Element(stage + "/Goal/Done");
    engine::Object* claim = b.Element(stage + "/ClaimButton");
    // OdulAl is handed the clicked button's object instead of a stage number, so each handler
    // captures its own.
    b.OnClick(stage + "/ClaimButton", [c, claim] { c->OdulAl(claim); });
    const std::string marker = "Panel/Strip/Track/Marker" + std::to_string(i);
    b.Bind(marker, Field(c, &C::_sliderUstuGorsels, i));
    b.Part<engine::Label>(marker + "/Reward");
  }
  using Buy = void (C::*)();
  // Index 6, for example, is "Crystal" in kItems and CrystalAl here.
  constexpr Buy kBuys[] = {&C::ChestAl_1,   &C::ChestAl_2,   &C::ChestAl_3, &C::ChestAl_4,
                           &C::EkipmanAl_1, &C::EkipmanAl_2, &C::CrystalAl, &C::McoinAl,
                           &C::KaziAl,      &C::RozetAl};
  for (std::size_t i = 0; i < C::kItems; ++i) {
    const std::string item = std::string("Panel/Shop/") + kItems[i];
    b.Bind(item, Field(c, &C::_itembtns, i));
    b.Part<engine::Label>(item + "/Price");
    b.Bind(item + "/Left", Field(c, &C::_kacadetkaldi, i));
    // kBuys is local to this function, so each handler takes its own copy of the method pointer
    // and does not look it up at click time.
    const Buy buy = kBuys[i];
    b.OnClick(item, [c, buy] { (c->*buy)(); });
  }
  b.Bind("Panel/Card/Info", Field(c, &C::_samuraiinfo));
  b.Bind("Panel/Card/BuyButton", Field(c, &C::_samuraybtn));
  b.Bind("Panel/Card/BuyButton/Price", Field(c, &C::_samurayfiyat));
  b.OnClick("Panel/Card/BuyButton", [c] { c->SamurayAl(); });
  b.Bind("Panel/Pack/Title", Field(c, &C::_titleinapp));
  b.Bind("Panel/Pack/Count", Field(c, &C::_adetinapp));
  b.Bind("Panel/Pack/BuyButton", Field(c, &C::_btnbuy));
  b.Bind("Panel/Pack/BuyButton/Price", Field(c, &C::_fiyatinapp));
  b.OnClick("Panel/Pack/BuyButton", [c] { c->BuyEventPack(); });
  // The info button and the info area's close button call the same method, with 1 and 0.
  b.OnClick("Panel/InfoButton", [c] { c->infokapatac(1); });
  b.Bind("InfoArea", Field(c, &C::_infoarea));
  b.Bind("InfoArea/Panel/WinInfo", Field(c, &C::_savasikazaninfo));
  b.Bind("InfoArea/Panel/PointsInfo", Field(c, &C::_puanlaritoplainfo));
  b.OnClick("InfoArea/Panel/CloseButton", [c] { c->infokapatac(0); });
  b.Bind("NoMedals", Field(c, &C::_kaynakyokObj));
  b.Bind("NoMedals/Panel/Text", Field(c, &C::_kaynakyokText));
  engine::Object* notice = b.Element("NoMedals");
  // A click on the notice hides it directly, without going through the event object.
  b.OnClick("NoMedals", [notice] { notice->SetActive(false); });
  b.OnClick("CloseButton", [c] { c->Closeit(); });
  // Fields and clicks are already bound at this point, so a page without live content only misses
  // the values below.
  if (c && t.liveEvents) {
    const EventContent::Conquest& content = t.liveEvents->conquest;
    c->istenenVeOdul = content.istenenVeOdul;
    c->_itemfiyat = content.prices;
    c->_eventkart = content.cardNumber;
    c->_pageRef = t.pages;
  }
}

}  // namespace event_pages
