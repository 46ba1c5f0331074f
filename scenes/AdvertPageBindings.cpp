/*
 * Ties named page elements to component fields and click handlers. The offer pages walk kOffers,
 * whose index picks the card, the icon and the number handed to the panel, so its order must match
 * the arrays it indexes. The platform pages bind nothing and only have their listed parts looked
 * up.
 */
#include "scenes/AdvertPageBindings.h"

#include <string>

#include "engine/platform/AdvertService.h"
#include "engine/platform/SandboxMarket.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "monetization/KristalReklami.h"
#include "monetization/ReklamGosterge.h"
#include "monetization/ReklamSlider.h"
#include "monetization/Reklamlar.h"
#include "monetization/RewardAdsManager.h"

namespace advert_pages {

namespace {

// The offers by index: the panel's cards and the head-up display's icons are named alike.
constexpr const char* kOffers[] = {"Cash", "Earnings", "Speed", "Crystals", "Bus"};

// The kind is compared as text, not by pointer. Whatever is not "button" is looked up as a label,
// so a new kind of part needs its own branch.
template <std::size_t N>
void CheckParts(PageBinder& b, const std::array<engine::StandInPart, N>& parts) {
  for (const engine::StandInPart& p : parts) {
    if (std::string_view(p.part) == "button")
      b.Part<engine::Button>(p.path);
    else
      b.Part<engine::Label>(p.path);
  }
}

}  // namespace

void AdvertOffers(PageBinder& b, const PageTargets& t) {
  Reklamlar* r = t.advertOffers;
  using R = Reklamlar;
  // Kept in kOffers order, since one index picks from both: 3 joins Panel/Cards/Crystals with
  // crystaltexts, where element 0 is the value and 1 the description.
  std::array<engine::Handle<engine::Label>, 2> R::*cards[] = {
      &R::topluparatexts, &R::kazanc2xtexts, &R::speed2xtexts, &R::crystaltexts, &R::musteritexts};
  for (std::size_t i = 0; i < std::size(kOffers); ++i) {
    const std::string card = std::string("Panel/Cards/") + kOffers[i];
    b.Bind(card, Field(r, &R::reklamlarsirayla, i));
    b.Bind(card + "/Value", Field(r, cards[i], 0));
    b.Bind(card + "/Description", Field(r, cards[i], 1));
  }
  b.Bind("Panel/DeclineButton/Text", Field(r, &R::no_yes, 0));
  b.Bind("Panel/WatchButton/Text", Field(r, &R::no_yes, 1));
  b.Bind("Panel/NoAds", Field(r, &R::_noadsobj));
  b.Bind("Panel/NoAds/Text", Field(r, &R::noadsarea, 0));
  b.Bind("Panel/NoAds/GetButton/Text", Field(r, &R::noadsarea, 1));
  b.Bind("Panel/NoAds/GetButton", Field(r, &R::_noadsbtn));
  // The handlers hold the plain pointer and use it at the click, so the panel has to outlive these
  // buttons.
  b.OnClick("Panel/WatchButton", [r] { r->Reklamizle(); });
  b.OnClick("Panel/DeclineButton", [r] { r->ReklamKapat(); });
  b.OnClick("Panel/NoAds/GetButton", [r] { r->NoAdsAl(); });
  // Field is also given a null panel above, but these writes go through the pointer and need the
  // check.
  if (r) {
    r->_rewards = t.rewards;
    r->_gosterge = t.advertIcons;
  }
}

void AdvertIconsCanvas(PageBinder& b, const PageTargets& t) {
  ReklamGosterge* g = t.advertIcons;
  Reklamlar* panel = t.advertOffers;
  for (std::size_t i = 0; i < std::size(kOffers); ++i) {
    const std::string icon = std::string("Icons/") + kOffers[i];
    b.Bind(icon, Field(g, &ReklamGosterge::_objectssirayla, i));
    // The click comes after the loop has ended, so the handler captures the index by value:
    // Icons/Speed passes 2.
    const int offer = static_cast<int>(i);
    b.OnClick(icon, [panel, offer] { panel->Reklamminicontiklandi(offer); });
  }
  b.Bind("Icons/Cash/Label", Field(g, &ReklamGosterge::_text_toplupara));
  b.Bind("Icons/Earnings/Label", Field(g, &ReklamGosterge::_text_kazanc2x));
  b.Bind("Icons/Crystals/Label", Field(g, &ReklamGosterge::_text_crystal));
  // The icons that hide themselves when left alone.
  for (const char* icon : {"Icons/Cash", "Icons/Speed", "Icons/Crystals", "Icons/Bus"}) {
    // Looked up before the building check, so the Timer path is requested even when nothing is
    // being built.
    engine::Slider* slider = b.Part<engine::Slider>(std::string(icon) + "/Timer");
    if (!b.building()) continue;
    // Added only while building. Earnings is not in the list and so gets no countdown.
    auto* countdown = b.Element(icon)->AddComponent<ReklamSlider>();
    countdown->_slider = slider;
  }
}

// Inside this namespace the function's name hides the class of the same name, hence the leading ::
// on the type.
void KristalReklami(PageBinder& b, const PageTargets& t) {
  ::KristalReklami* k = t.walkerPage;
  using K = ::KristalReklami;
  b.Element("Page");  // the first child: the page itself
  b.Bind("Page/Panel/Title", Field(k, &K::_title));
  b.Bind("Page/Panel/Crystals", Field(k, &K::_kristal));
  b.Bind("Page/Panel/ClaimButton/Text", Field(k, &K::_reklamizle));
  b.OnClick("Page/Panel/ClaimButton", [k] { k->Reklamizlendi(); });
  b.OnClick("Page/Panel/CloseButton", [k] { k->Closeit(); });
}

// The part list comes from the service that builds the page, so the check follows its changes. The
// targets go unused and keep the signature equal to the other page functions.
void SandboxMarketPage(PageBinder& b, const PageTargets&) {
  CheckParts(b, engine::SandboxMarket::kPageParts);
}

void StandInAdvertPage(PageBinder& b, const PageTargets&) {
  CheckParts(b, engine::StandInAdvertService::kPageParts);
}

void StandInConsentPage(PageBinder& b, const PageTargets&) {
  CheckParts(b, engine::StandInAdvertService::kConsentParts);
}

}  // namespace advert_pages
