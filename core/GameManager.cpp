/*
 * Holds the shared state of the running game and the clocks that act on it. Scene start is staged:
 * Awake closes the zones, then a coroutine opens the saved one, builds the floors, looks up its
 * markers and desks, and finally destroys the other zones. Update drives two separate 30 s clocks,
 * one for income totals, saving and timed offers, the other for event counters and the extra cash
 * offer. Saving the money also writes pending station and desk levels, so a purchase and its cost
 * stay together in the file.
 */
#include "core/GameManager.h"

#include "collection/itemler.h"
#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/KasiyerCalistir.h"
#include "core/MusteriHizmetleri.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "core/StationFormulas.h"
#include "core/insan.h"
#include "engine/math/Saturate.h"
#include "engine/nav/NavSurface.h"
#include "events/ChallangeEventManager.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/OneTimeOffer.h"
#include "progression/GorevlerUi.h"
#include "progression/GunlukHediye.h"
#include "progression/MiniGorevList.h"
#include "progression/MiniGorevManager.h"
#include "progression/SaatlikHediye.h"
#include "services/VornikCloud.h"

using engine::SaveFile;

namespace {

// Adds up one property, chosen by the member pointer, over the three worn slots. An empty slot
// adds nothing: 5, empty and 3 give 8.
float WornSum(float item::*field) {
  float sum = 0;
  for (const auto* slot :
       {&itemler::GiyilenKafalik, &itemler::GiyilenGogusluk, &itemler::GiyilenEllik}) {
    if (const item* worn = slot->get()) sum += worn->*field;
  }
  return sum;
}

float WornValue(const engine::Handle<item>& slot) {
  const item* worn = slot.get();
  return worn ? worn->Profit() : 0.f;
}

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

float GameManager::KafalikProfit() {
  return WornValue(itemler::GiyilenKafalik);
}
float GameManager::GoguslukProfit() {
  return WornValue(itemler::GiyilenGogusluk);
}
float GameManager::EllikProfit() {
  return WornValue(itemler::GiyilenEllik);
}
float GameManager::Ozellik_ManagerWorkingSpeedYuzdesi() {
  return WornSum(&item::KasiyerWorkingSpeedYuzdesi);
}
float GameManager::Ozellik_TumCalisanlarWorkingSpeedYuzdesi() {
  return WornSum(&item::TumCalisanlarWorkingSpeedYuzdesi);
}
float GameManager::Ozellik_ManagerTekSeferdeisTamamlamaYuzdesi() {
  return WornSum(&item::KasiyerTekSeferdeisTamamlamaYuzdesi);
}
float GameManager::Ozellik_TumCalisanlarTekSeferdeisTamamlamaYuzdesi() {
  return WornSum(&item::TumCalisanlarTekSeferdeisTamamlamaYuzdesi);
}
float GameManager::Ozellik_TumCalisanlarKosuHiziYuzdesi() {
  return WornSum(&item::TumCalisanlarKosuHiziYuzdesi);
}
float GameManager::Ozellik_MukemmelYemekYapimYuzdesi() {
  return WornSum(&item::MukemmelSilahYuzdesi);
}

void GameManager::SetCardMultipliersNeutral() {
  // A factor of 1 leaves a value unchanged. ResetStatics leaves these same fields at 0, so this
  // has to run after it and before the factors are used.
  for (float* m :
       {&Kart_KazancArtisi, &Kart_AracHizlandirma, &Kart_KasiyerHizlandirma,
        &Kart_OrderKazancArtisi, &Kart_PromosyonSuresiUzatma, &Kart_ReklamKazanciArtisi,
        &Kart_OfflineKazancArtisi, &Kart_OtobusSuresiArtisi, &Kart_KristalBankasiArtisi,
        &Kart_KiralikAracHiziArtisi, &Kart_MusteriHiziYuzdesi, &Kart_CalisanHiziYuzdesi}) {
    *m = 1.f;
  }
}

double GameManager::GenelKazancEkliProfit(double para) {
  // Gathers the current boosts into one structure, so that the formula itself reads no globals;
  // Eklenti calls this for the value of a sale.
  station_formulas::SaleBoosts b;
  b.kazancBooster = KazancBooster;
  b.cookieKazanc = CookieKazanc;
  b.bonusToken2x = BonusToken2x;
  b.bonusToken5x = BonusToken5x;
  b.kafalik = KafalikProfit();
  b.gogusluk = GoguslukProfit();
  b.ellik = EllikProfit();
  b.vippack = vippackkazanc;
  return station_formulas::SaleMultiplier(b, para);
}

void GameManager::GetTotalData() {
  // Both totals are rebuilt from zero, so calling this more often does not count a station twice.
  toplamsaniyelikkazanc = 0;
  toplamsaniyelikupgharcamasi = 0;
  for (const auto* list : {&MusteriHizmetleri::Urunler, &MusteriHizmetleri::KiralikAraclar}) {
    for (const auto& handle : *list) {
      Eklenti* station = handle.get();
      if (!station) continue;
      // Income uses the boosted sale value and a preparation time without extra reduction. The
      // running sum is passed through Saturated at each station, not just at the end.
      toplamsaniyelikkazanc = engine::Saturated(
          toplamsaniyelikkazanc + station_formulas::IncomePerSecond(station->KazandirdigiPara(true),
                                                                    station->Cooldown(false, 0)));
      toplamsaniyelikupgharcamasi =
          engine::Saturated(toplamsaniyelikupgharcamasi + station_formulas::UpgradeSpendPerSecond(
                                                              station->Fiyat(), list->size()));
    }
  }
}

void GameManager::Awake() {
  engine::Screen::set_targetFrameRate(60);
  // All zones are off until scanit has checked the saved age and switches on the one to play.
  TumBolumleriKapat();
  loading = true;
  engine::Screen::set_neverSleep(true);
  engine::Screen::set_fullScreen(true);
  PageReferences::OperasyonBolgesindeyim = false;
}

void GameManager::Start() {
  inapplookingforCash = false;
  toplamsaniyelikkazanc = 0;
  CameraHandler::flag = false;
  CameraHandler::BolgeTiklandi = false;
  // Above the 0.2 that the tap guard asks for, so the timer does not block the first taps.
  CameraHandler::lokasyonclicktimer = 2;
  SetShown(_Loading, true);
  PageAcildi = false;
  StartCoroutine(scanit());
  SoundManager::soundEffectYer = _soundEffects;
}

engine::Routine GameManager::scanit() {
  co_await engine::WaitSeconds(0.5);
  int zones = static_cast<int>(Bolumler.size());
  // An age outside the list is moved to the nearest end: with 7 zones, age 9 plays zone 7 and age
  // 0 plays zone 1. The corrected age stays in BulunduguBolum, which later decides which zones are
  // destroyed.
  if (BulunduguBolum < 1 || BulunduguBolum > zones) {
    engine::Log::Error("the saved age " + std::to_string(BulunduguBolum) +
                       " has no zone; playing age " + std::to_string(zones));
    BulunduguBolum = BulunduguBolum < 1 ? 1 : zones;
  }
  engine::Object* zone = Bolumler[static_cast<std::size_t>(BulunduguBolum - 1)].get();
  SetShown(zone, true);
  if (_miniGorevManager && zone)
    _miniGorevManager->_miniGorev = zone->GetComponent<MiniGorevList>();

  // The floors are built 1.5 s into the start, after the chosen zone has been switched on, so that
  // its ground is there to build from.
  co_await engine::WaitSeconds(1.0);
  // The zone's floors: the one its people walk on and the one its vehicles drive on.
  for (auto* floor : engine::TheWorld().FindObjectsOfType<engine::NavSurface>())
    floor->BuildNavMesh();

  co_await engine::WaitSeconds(0.6);
  // These lookups go by object name and therefore wait until the zone is active.
  MusteriHizmetleri::startPos = engine::Find("StartGiris");
  MusteriHizmetleri::exitPos = engine::Find("ExitCikis");
  SetShown(_Loading, false);
  _Kasiyer = engine::Find("Kasiyerler");
  for (int i = 0; i < 4; ++i) {
    // A zone with fewer than four desks leaves null in the remaining places, and the desk search
    // skips those.
    engine::Object* desk = _Kasiyer && i < _Kasiyer->childCount() ? _Kasiyer->GetChild(i) : nullptr;
    kasiyerler[static_cast<std::size_t>(i)] =
        desk ? desk->GetComponent<KasiyerCalistir>() : nullptr;
  }
  loading = false;
  // The income clock fires above 30, so its first tick comes about 1 s from here instead of half a
  // minute later.
  timekazanchesapla = 29;
  GunlukHediyeler();

  co_await engine::WaitSeconds(0.6);
  SetShown(_Loading, false);
  if (_gorevlerUi) _gorevlerUi->CheckDataofQuestsForShine();
  // Comes last because it is final: the zones that are not being played are destroyed, not hidden.
  DigerBolumleriSilBolumleriKapat();
  if (!SaveFile().Exists("StarterPack") && GuideDone && _offer)
    SetShown(_offer->_homeBtnOffer, true);
}

KasiyerCalistir* GameManager::GitEnAzBekleyenKasiyere() {
  // A desk with this many waiting or more is never chosen for its queue.
  constexpr int kFewestBound = 11;
  KasiyerCalistir* first = nullptr;
  KasiyerCalistir* chosen = nullptr;
  int fewest = kFewestBound;
  for (const auto& handle : kasiyerler) {
    KasiyerCalistir* desk = handle.get();
    if (!desk || !desk->gameObject()->activeInHierarchy()) continue;
    if (!first) first = desk;
    // Strictly fewer, so the earlier desk wins a tie: queues of 4, 2 and 2 give the second desk.
    // If each active desk has 11 or more waiting, the first active one is returned, and null only
    // if none is active.
    if (desk->aktifsira < fewest) {
      fewest = desk->aktifsira;
      chosen = desk;
    }
  }
  return chosen ? chosen : first;
}

void GameManager::FindMeKasiyer(insan* customer) {
  if (!customer) return;
  KasiyerCalistir* desk = GitEnAzBekleyenKasiyere();
  if (!desk) return;
  // The customer knows the desk and is marked as on the way before the walk begins. Without an
  // active desk the customer is left unchanged.
  customer->_benimkasam = desk;
  customer->kasayagidiyorum = true;
  // Child 0 of the desk marks where to walk; a desk without children is approached at its own
  // position.
  engine::Object* entrance =
      desk->gameObject()->childCount() > 0 ? desk->gameObject()->GetChild(0) : desk->gameObject();
  customer->GO(entrance->transform().position());
}

void GameManager::TumBolumleriKapat() {
  for (auto& zone : Bolumler)
    SetShown(zone, false);
}

void GameManager::DigerBolumleriSilBolumleriKapat() {
  for (std::size_t i = 0; i < Bolumler.size(); ++i) {
    if (static_cast<int>(i) + 1 != BulunduguBolum && Bolumler[i])
      engine::Destroy(Bolumler[i].get());
  }
}

void GameManager::GunlukHediyeler() {
  if (!_gunlukhediye) return;
  GunlukHediye& page = *_gunlukhediye;
  page.currentDay = SaveFile().Load<int>("GunlukHediyeDays", 0);
  if (auto text = SaveFile().TryLoad<std::string>("GunlukLastRewardDate")) {
    // A missing or unreadable date leaves the page's own value in place, and the test below works
    // with that.
    if (auto date = engine::DateTime::ParseIso8601(*text)) page.lastRewardDate = *date;
  }
  // A full 24 hours must have passed, not just a change of date: after a reward on Monday at 18:00
  // UTC the marks appear from Tuesday 18:00.
  if (engine::UtcNow() - page.lastRewardDate >= engine::TimeSpan::FromHours(24) &&
      page._gunlukHediyeUiBtn) {
    engine::Object* button = page._gunlukHediyeUiBtn.get();
    for (int child : {0, 2}) {
      if (child < button->childCount()) button->GetChild(child)->SetActive(true);
    }
  }
}

void GameManager::ChallangeEventSaver() {
  // Each counter is compared with the value last written, so an unchanged counter costs no write.
  if (ChallangeEventManager::Event_HizmetEdileninsan != Event_HizmetEdileninsan_OLD) {
    SaveFile().Set("Event_HizmetEdileninsan", ChallangeEventManager::Event_HizmetEdileninsan);
    Event_HizmetEdileninsan_OLD = ChallangeEventManager::Event_HizmetEdileninsan;
  }
  if (ChallangeEventManager::Event_AlanUpgradeEt != Event_AlanUpgradeEt_OLD) {
    SaveFile().Set("Event_AlanUpgradeEt", ChallangeEventManager::Event_AlanUpgradeEt);
    Event_AlanUpgradeEt_OLD = ChallangeEventManager::Event_AlanUpgradeEt;
  }
}

void GameManager::AddMoney(double amount) {
  Para = engine::Saturated(Para + amount);
}

// The station page and the cash desks save a run of upgrades a moment after its last one; the
// money those upgrades cost must never reach the file without them.
void GameManager::SavePara() {
  // One batch takes in the pending levels and the money. Stations clear their unsaved mark in
  // WriteLevels, so a second save does not repeat them.
  SaveFile().Batch([] {
    for (const auto& handle : MusteriHizmetleri::OyundakiTumUrunler) {
      if (Eklenti* station = handle.get(); station && station->levelsUnsaved)
        station->WriteLevels();
    }
    for (const auto& handle : kasiyerler) {
      if (KasiyerCalistir* desk = handle.get(); desk && desk->saved) desk->WriteLevel();
    }
    SaveFile().SetDecimal("Para", Para);
  });
}

void GameManager::SaveRunningBusiness() {
  // The time and the income per second are stored together, so both describe the same moment.
  // Callers wrap this in a batch to keep the later keys with them.
  SaveFile().Set("timesavedOffline", engine::UtcNow().ToIso8601());
  SaveFile().SetDecimal("SaniyelikToplamKazancPara", toplamsaniyelikkazanc);
  SavePara();
  SaveFile().Set("ToplamSatisSayisi", YapilanToplamSatis);
  SaveFile().Set("saatlikOdulSaniyeToplam", SaatlikHediye::totalSecondsSpentInGame);
}

void GameManager::Update() {
  const float dt = engine::Time::deltaTime();
  SaatlikHediye::totalSecondsSpentInGame += dt;
  // Other code can ask for fresh totals by setting the flag; they are ready after the next Update,
  // without waiting for the 30 s tick.
  if (inapplookingforCash) {
    GetTotalData();
    inapplookingforCash = false;
  }
  timekazanchesapla += dt;
  if (timekazanchesapla > 30.f) ThirtySecondTick();
  if (RadarEventAktif) {
    timers += dt;
    if (timers > 60.f) {
      ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_OyunOynamaSuresi, 1);
      timers = 0;
    }
  }
  ProcessWideTimer();
}

void GameManager::ThirtySecondTick() {
  GetTotalData();
  // Skipped while the flag is unset; the tick then only refreshes the totals and the bonus mark,
  // and sets the flag at its end.
  if (ilk30saniye) {
    auto& counter = VornikCloud::OynadigiTumZamanSaniyesi;
    // Rises by one per tick of about 30 s, so the test for more than 5 below first passes at the
    // sixth tick, after roughly 180 s counted.
    ++counter;
    SaveFile().Batch([&] {
      SaveFile().Set("OynadigiTumZamanSaniyesi", engine::FormatInt64(counter));
      SaveRunningBusiness();
    });
    // Shows on the 26th tick, about 13 minutes after the count was last at 0.
    if (++infoForOnlineRewards > 25) {
      SetShown(_infoForOnlineicon, true);
      infoForOnlineRewards = 0;
    }
    if (counter > 5 && GuideDone) SetShown(_eventsPage, true);
    SetShown(_poligonbtn, PoligonAcik == 1 && counter > 6 && GuideDone);
    if (!OneTimeOffer::BuGunStarterAcildi && GuideDone && counter > 7) {
      // Needs at least two qualifying ticks. If a page is open then, the offer waits for a later
      // tick, because the day's mark is set only when no page is in the way.
      ++starttansonraac;
      if (starttansonraac > 1 && !PageAcildi) {
        if (!SaveFile().Exists("StarterPack") && _offer) _offer->OpenOffer();
        OneTimeOffer::BuGunStarterAcildi = true;
      }
    }
  }
  int tokens = Token_2xEarningAdet + Token_5xEarningAdet + Token_ProccesAdet + Token_TopluParaAdet;
  // Any change of the sum brings up the mark, whether tokens were gained or spent.
  if (tokens != old_bonustoplamiforinfo) {
    SetShown(_infoBonusvar, true);
    old_bonustoplamiforinfo = tokens;
  }
  timekazanchesapla = 0;
  ilk30saniye = true;
}

void GameManager::ProcessWideTimer() {
  time30sec += engine::Time::deltaTime();
  if (time30sec <= 30.f) return;
  // Event counters are saved on this clock, apart from the batch of the income tick.
  if (RadarEventAktif) ChallangeEventSaver();
  extracashtimer += 1;
  // Three ticks make an offer due after about 90 s. While the guide is unfinished the count keeps
  // growing, so the offer is ready at the first tick after it is done.
  if (extracashtimer >= 3 && GuideDone) {
    if (SaveFile().Exists("NoAds")) {
      // From -50 it takes 53 ticks, about 26 minutes, to get back to 3 and look at the key again.
      extracashtimer = -50;
    } else {
      ExtraCashSupport::readytoshow = true;
      extracashtimer = 0;
    }
  }
  time30sec = 0;
}

// Leaving the game (home button, a call, closing the window) must not lose up to 30 s of
// business: the tick's values are saved as they stand, without advancing the play counter.
void GameManager::OnApplicationPause(bool paused) {
  if (paused) SaveFile().Batch([] { SaveRunningBusiness(); });
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveFile().Batch([] { SaveRunningBusiness(); });
}

void GameManager::ResetStatics() {
  Para = 0;
  Crystal = Mcoin = Rozetcoin = LootHakki = ReklamKuponu = 0;
  _operasyonbileti = _reputation = 0;
  Token_2xEarningAdet = Token_5xEarningAdet = Token_ProccesAdet = Token_TopluParaAdet = 0;
  Chest_Normal = Chest_Golden = EventChest = BankadaBirikenCrystal = 0;
  KartChest = {};
  BulunduguBolum = YapilanToplamSatis = ToplamOrderSayisi = 0;
  // Not every field returns to 0: one desk and a bus interval of 60 s are the starting values.
  KasaSayisi = 1;
  CalisanManagerSayisi = 0;
  CalisanKosuHizi = 0;
  ParkYeriSayisi = 0;
  OtobusGelmeSaniyesi = 60;
  KazanilanOperasyonSayisi = OperasyonPremium = 0;
  GuideDone = false;
  Rated = Language = PromosyonluUrunNumarasi = 0;
  StageKac = MaxSatisSayisi = MaksimumUpgradeSayisi = 0;
  // Stations need this list to open counters; while it is empty, Eklenti::TezgahAyarla logs an
  // error and stops at the first counter.
  MilestoneEsya.clear();
  EklentiCooldownDegisken = 0;
  Bolumismi.clear();
  EklentiKazancDegisken = EklentiHarcamaDegisken = AdKazancDegisken = 0;
  PoligonAcik = 0;
  PvPEnabled = false;
  for (float* f : {&Kart_KazancArtisi,
                   &Kart_AracHizlandirma,
                   &Kart_KasiyerHizlandirma,
                   &Kart_OrderKazancArtisi,
                   &Kart_PromosyonSuresiUzatma,
                   &Kart_ReklamKazanciArtisi,
                   &Kart_OfflineKazancArtisi,
                   &Kart_OtobusSuresiArtisi,
                   &Kart_KristalBankasiArtisi,
                   &Kart_KiralikAracHiziArtisi,
                   &Kart_MusteriHiziYuzdesi,
                   &Kart_CalisanHiziYuzdesi,
                   &Ofis_Strbonus,
                   &Ofis_Hpbonus,
                   &Ofis_Stunbonus,
                   &Ofis_Combobonus,
                   &Ofis_Regenbonus,
                   &Ofis_Kazancbonus,
                   &Permanent_BankaYuzdesi,
                   &Permanent_TipAlmaYuzdesi,
                   &Permanent_ReklamKazanciArtisi,
                   &Permanent_OfflineKazancArtisi,
                   &Permanent_TipKazancYuzdeArtisi,
                   &Permanent_OfflineRewardSaati,
                   &Permanent_ReklamSaniyesiUzatma,
                   &Permanent_MusteriHiziYuzdesi,
                   &KazancBooster,
                   &CookieKazanc,
                   &SpeedBooster,
                   &BonusToken2x,
                   &BonusToken5x,
                   &BonusToken30Percent,
                   &vippackkazanc,
                   &vippackorderhizi,
                   &offlinepacksaat,
                   &offlinepackkazanc}) {
    *f = 0;
  }
  RadarEventAktif = ConquestEventAktif = MerdivenEventAktif = PoliceEventAktif = false;
  ChestEventAktif = false;
  toplamsaniyelikkazanc = toplamsaniyelikupgharcamasi = 0;
  UserUniqueid.clear();
  PlayerOperasyonUniqueid.clear();
  Playername.clear();
  PageAcildi = loading = loadingfirst = agegectim = inapplookingforCash = false;
  extracashtimer = time30sec = 0;
  // The desk handles belong to a scene, and scanit looks them up again after the next start.
  _Kasiyer.reset();
  kasiyerler = {};
}
