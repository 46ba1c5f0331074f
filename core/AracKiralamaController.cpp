/*
 * Opens and closes rentals and keeps the list of free vehicles. KiralamaHizmetVer ties a customer
 * to its vehicle and marks it taken; the vehicle then runs the ride by itself and calls
 * KiralamaHizmetSonlandir at the end, which lists it again and sends the customer on.
 */
#include "core/AracKiralamaController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/TextSpawner.h"
#include "core/insan.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"

namespace {

// The speech bubble after a ride.
constexpr int kBubbleAfterRide = 5;

}  // namespace

void AracKiralamaController::AracADD(AracKiralama* arac) {
  // A vehicle already listed is not added again, so one AracDELETE is enough to take it off.
  if (arac && std::find(araclar.begin(), araclar.end(), arac) == araclar.end())
    araclar.emplace_back(arac);
}

void AracKiralamaController::AracDELETE(AracKiralama* arac) {
  auto it = std::find(araclar.begin(), araclar.end(), arac);
  if (arac && it != araclar.end()) araclar.erase(it);
}

void AracKiralamaController::KiralamaHizmetVer(insan* _insan) {
  if (!_insan) return;
  AracKiralama* arac = _insan->_kiraladigimArac.get();
  if (!arac) {
    // The vehicle is gone (never in normal play): the customer leaves.
    _insan->CikisaGit();
    return;
  }
  // The vehicle's Update needs both this handle and `dolu` before it acts. The free list is not
  // touched here; removal is left to AracDELETE.
  arac->_kiralayan = _insan;
  _insan->kiraladim = true;
  arac->dolu = true;
  _insan->GO(arac->transform().position());
}

void AracKiralamaController::KiralamaHizmetSonlandir(AracKiralama* _kiralik) {
  if (!_kiralik) return;
  AracADD(_kiralik);
  _kiralik->dolu = false;
  insan* customer = _kiralik->_kiralayan.get();
  if (!customer) return;
  customer->kiraladim = false;
  if (customer->_nav) customer->_nav->set_isStopped(false);
  if (customer->_anim) customer->_anim->SetBool("walking", true);
  if (customer->Kacparaborcumvar > 0)
    GameManager::FindMeKasiyer(customer);
  else
    customer->CikisaGit();
  TextSpawner::MesajVer(customer, false, kBubbleAfterRide);
}

void AracKiralamaController::Awake() {
  araclar.clear();
  // The handle is static and outlives the scene, so each scene start has to look the object up
  // again.
  _cikis = gameObject()->world().Find("CikisNoktasi");
}

void AracKiralamaController::ResetStatics() {
  araclar.clear();
  _cikis.reset();
}
