#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

class GorevlerUi;
class GunlukHediye;
class MiniGorevManager;
class KasiyerCalistir;
class insan;
class OneTimeOffer;

// The game's blackboard (the statics: wallet, progress, shop size, multipliers fed in by the
// other subsystems, remote tuning, flags) and the main scene's driver (the instance part: the
// boot of the current age and the 30-second tick).
class GameManager : public engine::Component {
 public:
  // --- Wallet and stocks ---
  static inline double Para = 0;
  static inline int Crystal = 0;
  static inline int Mcoin = 0;
  static inline int Rozetcoin = 0;
  static inline int LootHakki = 0;
  static inline int ReklamKuponu = 0;
  static int OperasyonBileti() { return _operasyonbileti; }
  static void OperasyonBileti(int value) { _operasyonbileti = value < 0 ? 0 : value; }
  static int Reputation() { return _reputation; }
  static void Reputation(int value) { _reputation = value < 0 ? 0 : value; }
  static inline int Token_2xEarningAdet = 0;
  static inline int Token_5xEarningAdet = 0;
  static inline int Token_ProccesAdet = 0;
  static inline int Token_TopluParaAdet = 0;
  static inline int Chest_Normal = 0;
  static inline int Chest_Golden = 0;
  static inline std::array<int, 4> KartChest{};
  static inline int EventChest = 0;
  static inline int BankadaBirikenCrystal = 0;

  // --- Progress and size of the shop ---
  static inline int BulunduguBolum = 0;
  static inline int YapilanToplamSatis = 0;
  static inline int ToplamOrderSayisi = 0;
  static inline int KasaSayisi = 1;
  static inline int CalisanManagerSayisi = 0;
  static inline float CalisanKosuHizi = 0;
  static inline int ParkYeriSayisi = 0;
  static inline float OtobusGelmeSaniyesi = 60;
  static inline int KazanilanOperasyonSayisi = 0;
  static inline int OperasyonPremium = 0;
  static inline bool GuideDone = false;
  static inline int Rated = 0;
  static inline int Language = 0;
  static inline int PromosyonluUrunNumarasi = 0;

  // --- Tuning of the running zone (copied by LevelManager) ---
  static inline int StageKac = 0;
  static inline int MaxSatisSayisi = 0;
  static inline std::vector<int> MilestoneEsya{};
  static inline float EklentiCooldownDegisken = 0;
  static inline std::string Bolumismi{};
  static inline int MaksimumUpgradeSayisi = 0;

  // --- Remote tuning and switches (schedule file) ---
  static inline float EklentiKazancDegisken = 0;
  static inline float EklentiHarcamaDegisken = 0;
  static inline float AdKazancDegisken = 0;
  static inline int PoligonAcik = 0;
  static inline bool PvPEnabled = false;

  // --- Multipliers fed in by cards (1 when neutral once loaded) ---
  static inline float Kart_KazancArtisi = 0;
  static inline float Kart_AracHizlandirma = 0;
  static inline float Kart_KasiyerHizlandirma = 0;
  static inline float Kart_OrderKazancArtisi = 0;
  static inline float Kart_PromosyonSuresiUzatma = 0;
  static inline float Kart_ReklamKazanciArtisi = 0;
  static inline float Kart_OfflineKazancArtisi = 0;
  static inline float Kart_OtobusSuresiArtisi = 0;
  static inline float Kart_KristalBankasiArtisi = 0;
  static inline float Kart_KiralikAracHiziArtisi = 0;
  static inline float Kart_MusteriHiziYuzdesi = 0;
  static inline float Kart_CalisanHiziYuzdesi = 0;
  static void SetCardMultipliersNeutral();

  // --- Office bonuses (recomputed by the office) ---
  static inline float Ofis_Strbonus = 0;
  static inline float Ofis_Hpbonus = 0;
  static inline float Ofis_Stunbonus = 0;
  static inline float Ofis_Combobonus = 0;
  static inline float Ofis_Regenbonus = 0;
  static inline float Ofis_Kazancbonus = 0;

  // --- Permanent upgrades, boosters and packs ---
  static inline float Permanent_BankaYuzdesi = 0;
  static inline float Permanent_TipAlmaYuzdesi = 0;
  static inline float Permanent_ReklamKazanciArtisi = 0;
  static inline float Permanent_OfflineKazancArtisi = 0;
  static inline float Permanent_TipKazancYuzdeArtisi = 0;
  static inline float Permanent_OfflineRewardSaati = 0;
  static inline float Permanent_ReklamSaniyesiUzatma = 0;
  static inline float Permanent_MusteriHiziYuzdesi = 0;
  static inline float KazancBooster = 0;
  static inline float CookieKazanc = 0;
  static inline float SpeedBooster = 0;
  static inline float BonusToken2x = 0;
  static inline float BonusToken5x = 0;
  static inline float BonusToken30Percent = 0;
  static inline float vippackkazanc = 0;
  static inline float vippackorderhizi = 0;
  static inline float offlinepacksaat = 0;
  static inline float offlinepackkazanc = 0;

  // --- Live-event switches (schedule file) ---
  static inline bool RadarEventAktif = false;
  static inline bool ConquestEventAktif = false;
  static inline bool MerdivenEventAktif = false;
  static inline bool PoliceEventAktif = false;
  static inline bool ChestEventAktif = false;

  // --- Estimates ---
  static inline double toplamsaniyelikkazanc = 0;
  static inline double toplamsaniyelikupgharcamasi = 0;

  // --- Online identity ---
  static inline std::string UserUniqueid{};
  static inline std::string PlayerOperasyonUniqueid{};
  static inline std::string Playername{};

  // --- Flow flags and timers ---
  static inline bool PageAcildi = false;
  static inline bool loading = false;
  static inline bool loadingfirst = false;
  static inline bool agegectim = false;
  static inline bool inapplookingforCash = false;
  static inline float extracashtimer = 0;
  static inline float time30sec = 0;

  // --- Cash desks ---
  static inline engine::Handle<engine::Object> _Kasiyer{};
  static inline std::array<engine::Handle<KasiyerCalistir>, 4> kasiyerler{};
  // Sends `customer` to the queue entrance of the open desk with the fewest customers waiting.
  static void FindMeKasiyer(insan* customer);
  // The open desk with the fewest waiting (ties to the desk met first); none when none is open.
  static KasiyerCalistir* GitEnAzBekleyenKasiyere();

  // --- Worn equipment (head, body, hand; an empty slot counts 0) ---
  static float KafalikProfit();
  static float GoguslukProfit();
  static float EllikProfit();
  static float Ozellik_ManagerWorkingSpeedYuzdesi();
  static float Ozellik_TumCalisanlarWorkingSpeedYuzdesi();
  static float Ozellik_ManagerTekSeferdeisTamamlamaYuzdesi();
  static float Ozellik_TumCalisanlarTekSeferdeisTamamlamaYuzdesi();
  static float Ozellik_TumCalisanlarKosuHiziYuzdesi();
  static float Ozellik_MukemmelYemekYapimYuzdesi();

  // The sale multiplier applied to every sale value: the earnings boosters and the worn pieces.
  static double GenelKazancEkliProfit(double para);
  // The per-second income and upgrade-spend estimates over the stations of the zone.
  static void GetTotalData();
  // Credits money; the wallet saturates at the largest finite amount.
  static void AddMoney(double amount);
  // Saves "Para" in one transaction with every bought station and desk level not saved yet.
  static void SavePara();
  // The running business: the values the 30-second tick keeps in the save file (without
  // advancing the play counter), for a pause and before anything reloads the save.
  static void SaveRunningBusiness();

  // Puts every static back to its process-start value.
  static void ResetStatics();

  // --- Instance part: the main scene's driver ---
  std::vector<engine::Handle<engine::Object>> Bolumler;
  engine::Handle<engine::Object> _Loading;
  engine::Handle<GunlukHediye> _gunlukhediye;
  engine::Handle<GorevlerUi> _gorevlerUi;
  engine::Handle<MiniGorevManager> _miniGorevManager;
  engine::Handle<OneTimeOffer> _offer;
  engine::Handle<engine::Object> _soundEffects;
  engine::Handle<engine::Object> _infoForOnlineicon;
  engine::Handle<engine::Object> _infoBonusvar;
  engine::Handle<engine::Object> _eventsPage;
  engine::Handle<engine::Object> _poligonbtn;

  float timekazanchesapla = 0;
  bool ilk30saniye = false;
  int infoForOnlineRewards = 0;
  int old_bonustoplamiforinfo = 0;
  int starttansonraac = 0;
  float timers = 0;
  int Event_HizmetEdileninsan_OLD = -1;
  int Event_AlanUpgradeEt_OLD = -1;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;

  engine::Routine scanit();
  void TumBolumleriKapat();
  void DigerBolumleriSilBolumleriKapat();
  void GunlukHediyeler();
  void ChallangeEventSaver();

 private:
  static inline int _operasyonbileti = 0;
  static inline int _reputation = 0;
  void ThirtySecondTick();
  void ProcessWideTimer();
};
