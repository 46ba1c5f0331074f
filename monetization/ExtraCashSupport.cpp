/*
 * Works out the sum once, when the pop-up is enabled, and keeps it in `parasi`, so the amount on
 * the label is the amount paid even if income changes while the advert plays. Reklamizle starts
 * the advert, Reklamizlendi pays, and Thanks closes without paying. Both endings disarm
 * `readytoshow` and hide the pop-up.
 */
#include "monetization/ExtraCashSupport.h"

#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/math/Saturate.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/RewardAdsManager.h"

using GM = GameManager;

namespace {

// The advert kind that pays the extra cash.
constexpr int kExtraCash = 19;

}  // namespace

void ExtraCashSupport::OnEnable() {
  const Lang& lang = Lang::Get();
  if (_title) _title->text = lang.gelistirmeyedevamet();
  if (_subtitle) _subtitle->text = lang.extracashsub();
  GM::GetTotalData();
  parasi = engine::Saturated(advert_offers::ExtraCash(
      GM::Permanent_ReklamKazanciArtisi, GM::Kart_ReklamKazanciArtisi, GM::AdKazancDegisken,
      GM::toplamsaniyelikkazanc, GM::toplamsaniyelikupgharcamasi));
  if (_para) _para->text = "+<sprite=0>" + ShortScaleString::parseDouble(parasi, 1, 1000000, false);
  if (_yatirimal) _yatirimal->text = advert_offers::AdvertButtonText(lang.eldeet());
}

void ExtraCashSupport::Reklamizle() {
  if (RewardAdsManager* ads = _rewardads.get()) ads->ShowRewardBasedVideo(kExtraCash);
}

// Pays the stored sum rather than working it out again, so OnEnable must have run first.
void ExtraCashSupport::Reklamizlendi() {
  GM::AddMoney(parasi);
  GM::SavePara();
  SoundManager::Sfx(SoundManager::_click);
  readytoshow = false;
  GM::extracashtimer = 0;
  BuyukParticle::Playit(BuyukParticle::Para_Particle);
  ++paid;
  // The next showing runs OnEnable again and gets a fresh sum.
  gameObject()->SetActive(false);
}

void ExtraCashSupport::Thanks() {
  GM::extracashtimer = 1;
  readytoshow = false;
  gameObject()->SetActive(false);
}
