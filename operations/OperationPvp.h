#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operations/PvpRecords.h"

class BalikTut;
class OperasyonLeaderboardTekli;
class OperationPvpDusmanTekli;
class PlayerDataFetcher;
class RewardAdsManager;

// The PvP page of the operation area: three tabs list five nearby opponents, the top ten of the
// leaderboard and the players who attacked the player; a chosen row opens a detail view of that
// squad, whose fight button spends a PvP ticket and starts a PvP battle against exactly the
// values shown. Tickets also come from a rewarded advert (two per advert, three adverts per
// 20 hours). The page opens only with four commanders seated, PvP switched on and online, and a
// PvP name chosen (else the name page).
class OperationPvp : public engine::Component {
 public:
  static constexpr int ReklamUpdateIntervalHours = 20;
  static constexpr int kAdvertsPerAllowance = 3;
  static constexpr int kTicketsPerAdvert = 2;
  // PvP fights started and won since the process started (the headless summary reports them).
  static inline int fightsStarted = 0;
  static inline int pvpWins = 0;

  // The chosen opponent.
  std::string Secilen_Uniqueid;
  std::string Secilen_namer;
  int Secilen_reputation = 0;
  int Secilen_level = 0;
  std::array<int, 4> Secilen_komutan{};
  std::array<float, 4> SecilenKart_STRs{}, SecilenKart_HPs{}, SecilenKart_REGENs{},
      SecilenKart_COMBOs{}, SecilenKart_STUNs{};
  bool _Secilen_revange = false;
  int _Secilen_Num = 0;
  std::array<int, pvp::kSlots> _Secilen_SonSavaslar{};
  std::array<std::string, pvp::kSlots> _Secilen_SonSavasids{};
  std::string _Secilen_iconSprite;
  int verilecekReputation = 5;

  int bedavabiletreklamhakki = kAdvertsPerAllowance;
  engine::DateTime Reklam_lastUpdateTimestamp{};

  engine::Handle<PlayerDataFetcher> _playerDataOnline;
  engine::Handle<BalikTut> _balikTut;
  engine::Handle<RewardAdsManager> _rewardAds;
  engine::Handle<engine::Object> _dusmanlarTab, _rankinTab, _mailsTab, _choosingShowPage,
      _namePvpPage, _pvpisundermatience, _showBiletbitti, _reklamalani;
  std::array<engine::Handle<OperationPvpDusmanTekli>, 5> _opponentRows{}, _attackerRows{};
  std::array<engine::Handle<OperasyonLeaderboardTekli>, 10> _leaderRows{};
  // The rarity backs of the cards, by quality.
  std::array<std::string, 4> _kartlartypebacks{};

  engine::Handle<engine::Label> _aracta4komutanolmali, _pvpisunderText, _reputationUst, _myname,
      _mylevel, _biletsayisi, _rewardstext, _movetostore, _yeterlihakkalmadi, _reklamizletext,
      _toplam, _komutanlar, _fightdusmanlar, _reklambtntext, _reklamadetkaldi;
  std::array<engine::Handle<engine::Label>, 3> _tabTexts{};
  engine::Handle<engine::Image> _myicon, _Secilen_icon;
  engine::Handle<engine::Label> _Secilen_name, _Secilen_reputation, _Secilen_level,
      _Secilen_totaldamage, _Secilen_totalhp, _Secilen_totalregen, _Secilen_totalcombo,
      _Secilen_totalstun, _verilecekreputation;
  std::array<engine::Handle<engine::Label>, 4> _Secilen_komutan_str{}, _Secilen_komutan_hp{};
  std::array<engine::Handle<engine::Image>, 4> _Secilen_komutanicon{}, _Secilen_Karttypeback{};

  void OpenPvpPage();
  void OpenTab(int i);
  void SelectaEnemy(const OperationPvpDusmanTekli& row);
  void StartChoosenFightPvp();
  void BileticinReklamizle();
  // The reward of advert kind 16.
  void Reklamizlendi();
  void Reklamtextguncelle();
  void CloseKaynakyok();
  void ClosePvpPage();
  void CloseChoosingPage();

  // The record client's rows: opponent i, attacker s, leaderboard row k, and the reputation.
  void ShowOpponent(int i);
  void ShowAttacker(int s);
  void ShowLeader(int k);
  void ShowReputation();
  // The row of the chosen record, marked after the fight: 1 won, -1 lost.
  void MarkChosen(int result);

  // The icon of card `n`, or none.
  static std::string CardIcon(int n);

  void OnEnable() override;

  static void ResetStatics() {
    fightsStarted = 0;
    pvpWins = 0;
  }

 private:
  void FirstActivation();
  bool firstActivation_ = true;
};
