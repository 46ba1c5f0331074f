/*
 * Drives the offers panel from the tap on an offer's icon to the payment of its reward. The tap
 * stores the offer's index and activates the panel, OnEnable then fills the texts, computes the
 * amounts and shows the one matching card. Watching hands the offer's reward kind to
 * RewardAdsManager, which calls back one of the grant methods here, possibly before
 * ShowRewardBasedVideo returns. The grants pay the amounts stored at the last opening, so what was
 * shown is what is paid, even if the panel has closed meanwhile.
 */
#include "monetization/Reklamlar.h"

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/ReklamGosterge.h"
#include "monetization/Reklaminsanlar.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/TopluParaReklami.h"
#include "monetization/inPurchase.h"
#include "progression/PowerUpTimers.h"
#include "services/RateEnabler.h"

using GM = GameManager;

void Reklamlar::Reklamminicontiklandi(int i) {
  GM::PageAcildi = true;
  // Must be set before the panel is activated below, because OnEnable picks the visible card by
  // it.
  reklamkac = i;
  // An index outside 0 to 4 skips the icon's bookkeeping but still opens the panel, with no card
  // showing.
  if (ReklamGosterge* g = _gosterge.get(); g && i >= 0 && i < 5) {
    const auto at = static_cast<std::size_t>(i);
    if (g->_objectssirayla[at]) g->_objectssirayla[at]->SetActive(false);
    g->_timer[at] = 0;
  }
  gameObject()->SetActive(true);
  if (i == 0) {
    if (_topluparaobj) _topluparaobj->SetActive(false);
    if (TopluParaReklami* box = _toplupara.get()) {
      box->ready = false;
      box->clicked = true;
    }
  }
  SoundManager::Sfx(SoundManager::_click);
}

void Reklamlar::OnEnable() {
  // Restarts the delay that ReklamKapat checks before it lets the panel close.
  closetimer = 0;
  const Lang& lang = Lang::Get();
  const bool noAds = engine::SaveFile().Exists("NoAds");
  engine::SetText(no_yes[1], advert_offers::AdvertButtonText(lang.eldeet()));
  if (noAds && _noadsobj) _noadsobj->SetActive(false);
  engine::SetText(no_yes[0], lang.hayirtesekkurler());
  engine::SetText(noadsarea[0], lang.reklam_noads());
  engine::SetText(noadsarea[1], lang.eldeet());
  engine::SetText(kazanc2xtexts[1], lang.reklam_kazancx());
  engine::SetText(speed2xtexts[1], lang.reklam_speedx());
  engine::SetText(crystaltexts[1], lang.reklam_crystalx());
  engine::SetText(musteritexts[1], lang.reklam_musterix());
  engine::SetText(topluparatexts[1], lang.reklam_topluparax());
  getvaluedata();
  for (std::size_t i = 0; i < reklamlarsirayla.size(); ++i)
    if (reklamlarsirayla[i]) reklamlarsirayla[i]->SetActive(static_cast<int>(i) == reklamkac);
}

void Reklamlar::getvaluedata() {
  const float P = GM::Permanent_ReklamKazanciArtisi;
  const float K = GM::Kart_ReklamKazanciArtisi;
  const Lang& lang = Lang::Get();
  kristalsayisi = advert_offers::PanelCrystals(P, K);
  // Kept unrounded for the grant; only the label gets the shortened form.
  paratoplu = advert_offers::Cash(P, K, GM::AdKazancDegisken, GM::toplamsaniyelikkazanc,
                                  GM::toplamsaniyelikupgharcamasi);
  engine::SetText(crystaltexts[0],
                  "<sprite=1>" + std::to_string(kristalsayisi) + " " + lang.kristal());
  engine::SetText(topluparatexts[0],
                  "<sprite=0>" + ShortScaleString::parseDouble(paratoplu, 1, 1000000, false));
  engine::SetText(kazanc2xtexts[0],
                  "x" + advert_offers::OneDecimal(advert_offers::PanelEarningsFactor(P, K)) + " " +
                      lang.magazakazanci());
  engine::SetText(speed2xtexts[0], "<sprite=4>x2 " + lang.magazahizi());
  engine::SetText(musteritexts[0], lang.mutlu10musteri());
}

void Reklamlar::Update() {
  closetimer += engine::Time::deltaTime();
  // A purchase of the VIP pack in progress holds its button.
  if (_noadsbtn) _noadsbtn->interactable = !inPurchase::PurchasePending(inPurchase::ViPPACK);
}

void Reklamlar::Reklamizle() {
  // Also guards the array index below. Offer 3, for example, becomes kind 1, the crystals.
  if (reklamkac < 0 || reklamkac > 4) return;
  kim = kOfferKinds[static_cast<std::size_t>(reklamkac)];
  RewardAdsManager::RewardNum = kim;
  SoundManager::Sfx(SoundManager::_click);
  if (_rewards) _rewards->ShowRewardBasedVideo(kim);
  // Counts presses, not videos watched to the end; from the seventh press on, each one also opens
  // the rating page.
  ++izlenenreklamforRate;
  if (izlenenreklamforRate > 6 && _rateEnabler) _rateEnabler->OpenRater();
}

void Reklamlar::ReklamKapat() {
  // A press in the first 0.3 s after opening is ignored, so a tap carried over from the opening
  // can't close the panel.
  if (closetimer <= 0.3f) return;
  Close();
  SoundManager::Sfx(SoundManager::_close);
}

void Reklamlar::NoAdsAl() {
  inPurchase::BuyVip();
}

// Closes on losing focus as well as on gaining it, since the argument is ignored.
void Reklamlar::OnApplicationFocus(bool) {
  Close();
}

void Reklamlar::Close() {
  GM::PageAcildi = false;
  gameObject()->SetActive(false);
  // ShopUi's guarded openings need this timer above 0.2, so zeroing it keeps the closing tap from
  // opening the shop.
  CameraHandler::lokasyonclicktimer = 0;
}

void Reklamlar::Kristalizlendi() {
  GM::Crystal += kristalsayisi;
  // The collected amount is reported inside the same batch as the new balance, so saves made by
  // that call are grouped with it.
  engine::SaveFile().Batch([this] {
    engine::SaveFile().Set("CRYSTAL", GM::Crystal);
    Crystaltoplandi(kristalsayisi);
  });
  Close();
  BuyukParticle::Playit(BuyukParticle::Crystal_Particle);
}

void Reklamlar::TopluParaReklamiizlendi() {
  GM::Para += paratoplu;
  // Written through FormatDouble, so whoever loads this key must expect that form and not a plain
  // number.
  engine::SaveFile().Set("Para", engine::FormatDouble(GM::Para));
  Close();
  BuyukParticle::Playit(BuyukParticle::Para_Particle);
}

void Reklamlar::SpeedUpReklamiizlendi() {
  if (_powerup) _powerup->x2SpeedReklamizlendi();
  Close();
  BuyukParticle::Playit(BuyukParticle::_speed);
}

void Reklamlar::reklaminsanlarizlendi() {
  if (_insanlarreklam) _insanlarreklam->Reklamizlendi();
  Close();
  BuyukParticle::Playit(BuyukParticle::_kazanc);
}

void Reklamlar::Crystaltoplandi(int i) {
  inPurchase::Crystaltoplandi(i);
}
