/*
 * Decides when the advert offer icons appear. Update lets time through only while its conditions
 * hold and calls Step about every two seconds; Step advances the timers and brings out icons
 * through Show, which also refreshes the labels and restarts the timer.
 */
#include "monetization/ReklamGosterge.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/ShortScaleString.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/Reklamlar.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/TopluParaReklami.h"
#include "progression/GuideManagerNew.h"
#include "services/VornikCloud.h"

using GM = GameManager;

namespace {

constexpr float kStep = 2;

// An offer whose reward kind no page of the game grants yet is never put in front of a player.
bool Pays(std::size_t offer) {
  return RewardAdsManager::Pays(Reklamlar::kOfferKinds[offer]);
}

}  // namespace

void ReklamGosterge::Start() {
  for (std::size_t i : {0u, 2u, 3u, 4u})
    if (_objectssirayla[i]) _objectssirayla[i]->SetActive(false);
  // Head starts shorten the first wait: the crystal icon goes from 67 past 80 in 7 steps, about 14
  // s, while after a Show it needs 41 steps, about 82 s.
  _timer = {45, 0, 67, 45, 45};
}

bool ReklamGosterge::Shown(std::size_t i) const {
  return _objectssirayla[i] && _objectssirayla[i]->activeSelf();
}

void ReklamGosterge::Show(std::size_t i) {
  if (_objectssirayla[i]) _objectssirayla[i]->SetActive(true);
  getdata();
  _timer[i] = 0;
}

void ReklamGosterge::Update() {
  const bool open = !MusteriHizmetleri::Urunler.empty() && !GuideManagerNew::reklamlarigosterme &&
                    VornikCloud::OynadigiTumZamanSaniyesi > 4 && GM::GuideDone;
  if (!open) return;
  geneltimer += engine::Time::deltaTime();
  if (geneltimer <= kStep) return;
  geneltimer = 0;
  Step();
}

void ReklamGosterge::Step() {
  _timer[0] += kStep;
  // This timer stands still while a page is open, and the next one while a store area is selected.
  if (!GM::PageAcildi) _timer[2] += kStep;
  if (!CameraHandler::BolgeTiklandi) _timer[3] += kStep;
  _timer[4] += kStep;
  TopluParaReklami* box = _topluPara.get();
  if (_timer[0] > 80 && box && !box->ready && Pays(0)) {
    Show(0);
    box->Started();
  }
  // The order matters: an icon shown here already holds back icons 3 and 4 in the same step. A
  // blocked timer keeps its value, so its icon comes out at the first free step.
  if (_timer[2] > 80 && Pays(2)) Show(2);
  if (_timer[3] > 100 && !Shown(2) && !Shown(4) && Pays(3)) Show(3);
  if (_timer[4] > 80 && !Shown(3) && !Shown(2) && Pays(4)) Show(4);
  // The x2-earnings icon is out whenever no advert earnings booster runs.
  const bool boost = GM::KazancBooster <= 1 && Pays(1);
  // Acts only on a change, so the labels are not rebuilt at every step.
  if (_objectssirayla[1] && Shown(1) != boost) {
    _objectssirayla[1]->SetActive(boost);
    if (boost) getdata();
  }
}

void ReklamGosterge::getdata() {
  const float P = GM::Permanent_ReklamKazanciArtisi;
  const double cash =
      advert_offers::Cash(P, GM::Kart_ReklamKazanciArtisi, GM::AdKazancDegisken,
                          GM::toplamsaniyelikkazanc, GM::toplamsaniyelikupgharcamasi);
  if (_text_toplupara)
    _text_toplupara->text = "<sprite=0>" + ShortScaleString::parseDouble(cash, 1, 1000000, false);
  if (_text_kazanc2x)
    _text_kazanc2x->text =
        "<sprite=0>x" + advert_offers::OneDecimal(advert_offers::IconEarningsFactor(P));
  if (_text_crystal)
    _text_crystal->text = "<sprite=1>" + std::to_string(advert_offers::IconCrystals(P));
}
