#include "core/GameManager.h"
#include "monetization/OneTimeOffer.h"
#include "progression/GunlukHediye.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

using engine::Object;

void BuildHud(engine::World& w, GameManager& gm) {
  gm._soundEffects = w.CreateObject("SoundEffects");

  Object* canvas = w.CreateObject("Canvas");
  Object* hud = Child(w, canvas, "HUD");
  gm._infoForOnlineicon = Child(w, hud, "OnlineRewardInfo", false);
  gm._infoBonusvar = Child(w, hud, "BonusTokenInfo", false);
  gm._eventsPage = Child(w, hud, "EventsButton", false);
  gm._poligonbtn = Child(w, hud, "PoligonButton", false);

  Object* giftButton = Child(w, hud, "GunlukHediyeButton");
  Child(w, giftButton, "ReadyBadge", false);
  Child(w, giftButton, "Icon");
  Child(w, giftButton, "ReadyGlow", false);
  Object* giftPage = Child(w, canvas, "GunlukHediyePage", false);
  auto* gifts = giftPage->AddComponent<GunlukHediye>();
  gifts->_gunlukHediyeUiBtn = giftButton;
  gm._gunlukhediye = gifts;

  Object* offerObject = w.CreateObject("StarterOffer", canvas);
  auto* offer = offerObject->AddComponent<OneTimeOffer>();
  offer->_homeBtnOffer = Child(w, hud, "StarterOfferButton", false);
  offer->_onetimeoffer = Child(w, offerObject, "Panel", false);
  gm._offer = offer;

  gm._Loading = Child(w, canvas, "LoadingCover");
}

}  // namespace scene_parts
