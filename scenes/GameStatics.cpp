/*
 * Runs the static reset of one game class after another, grouped roughly by area of the game. No
 * call takes an argument or hands a result to the next, and the function keeps no state of its
 * own. It addresses classes and not objects, so it belongs between scenes: components still
 * standing would carry on with statics that were reset under them.
 */
#include "scenes/GameStatics.h"

#include "collection/ChestKart.h"
#include "collection/ChestTally.h"
#include "collection/itemler.h"
#include "collection/kartlar.h"
#include "core/AracKiralamaController.h"
#include "core/BuyukParticle.h"
#include "core/CalisanManager.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/PageReferences.h"
#include "core/ParkyeriController.h"
#include "core/SaveNotice.h"
#include "core/SoundManager.h"
#include "core/TextSpawner.h"
#include "core/TipSpawner.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/EventChestKart.h"
#include "events/EventTimers.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/BankaUi.h"
#include "monetization/BonusesExtraPage.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/KristalReklami.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/Promosyon.h"
#include "monetization/PromosyonUi.h"
#include "monetization/ReklamAdam.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/ShopUi.h"
#include "monetization/VipPackOffer.h"
#include "monetization/inPurchase.h"
#include "operations/BalikChestOpen.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperasyonOdulilerlemesi.h"
#include "operations/OperationPvp.h"
#include "operations/PlayerDataFetcher.h"
#include "operations/PoligonOdulBolgesi.h"
#include "operations/PvpOdulAcilimi.h"
#include "progression/GuideManagerNew.h"
#include "progression/AgeGecis.h"
#include "progression/OfflineEarnings.h"
#include "progression/PowerUpTimers.h"
#include "progression/SaatlikHediye.h"
#include "services/MenuGeneralSettings.h"
#include "services/RateEnabler.h"
#include "services/StartCloudBase.h"
#include "services/TavkCloud.h"
#include "services/VornikCloud.h"

// Each class named here must declare a static ResetStatics, or this does not compile. The reverse
// is not caught: a class with statics that is missing from the list builds fine and carries its
// values into the next test case. GameManager shows what that would mean: BulunduguBolum selects
// the current zone, so a leftover age would point the next scene at another zone.
void ResetGameStatics() {
  // Shop simulation core.
  GameManager::ResetStatics();
  AracKiralamaController::ResetStatics();
  BuyukParticle::ResetStatics();
  CalisanManager::ResetStatics();
  CameraHandler::ResetStatics();
  Lang::ResetStatics();
  MusteriHizmetleri::ResetStatics();
  PageReferences::ResetStatics();
  ParkyeriController::ResetStatics();
  SaveNotice::ResetStatics();
  // SoundManager::instance is one of these statics. Callers test it for null before they play a
  // sound, and a pointer left from an earlier scene would pass that test.
  SoundManager::ResetStatics();
  TextSpawner::ResetStatics();
  TipSpawner::ResetStatics();
  // Progression.
  SaatlikHediye::ResetStatics();
  OfflineEarnings::ResetStatics();
  PowerUpTimers::ResetStatics();
  // Collection.
  itemler::ResetStatics();
  kartlar::ResetStatics();
  // Operations.
  BalikTut::ResetStatics();
  FishingScene::ResetStatics();
  BalikChestOpen::ResetStatics();
  OperasyonOdulilerlemesi::ResetStatics();
  OperasyonCharacters::ResetStatics();
  // ChestKart and ChestTally come from the collection folder and GuideManagerNew from progression;
  // the groups are reading aids and have no effect on what is reset.
  ChestKart::ResetStatics();
  GuideManagerNew::ResetStatics();
  ChestTally::ResetStatics();
  // Live events.
  EventTimers::ResetStatics();
  // The event classes from here to the police event are also components, which BuildHud adds to
  // newly built pages. What is reset here is the part shared by the class, not the fields of such
  // a component.
  ChallangeEventManager::ResetStatics();
  ConquestEvent::ResetStatics();
  MerdivenEventManager::ResetStatics();
  PoliceEventManager::ResetStatics();
  // Purchases and adverts.
  ExtraCashSupport::ResetStatics();
  OneTimeOffer::ResetStatics();
  VipPackOffer::ResetStatics();
  Promosyon::ResetStatics();
  PromosyonUi::ResetStatics();
  ShopUi::ResetStatics();
  inPurchase::ResetStatics();
  RewardAdsManager::ResetStatics();
  ReklamAdam::ResetStatics();
  KristalReklami::ResetStatics();
  BonusesExtraPage::ResetStatics();
  // Platform services.
  MenuGeneralSettings::ResetStatics();
  RateEnabler::ResetStatics();
  StartCloudBase::ResetStatics();
  TavkCloud::ResetStatics();
  VornikCloud::ResetStatics();
  // From here on the classes belong to other areas than the platform services: operations,
  // monetization, progression and events. Look through this tail as well before adding a class, so
  // that it is not listed twice.
  PoligonOdulBolgesi::ResetStatics();
  PlayerDataFetcher::ResetStatics();
  OperationPvp::ResetStatics();
  PvpOdulAcilimi::ResetStatics();
  BankaUi::ResetStatics();
  AgeGecis::ResetStatics();
  EventChestKart::ResetStatics();
}
