#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/docdb/DocumentDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/PvpRecords.h"

class BalikTut;
class OperationPvp;

// The only client of the online player records: it publishes the player's own record, fetches
// five nearby opponents every 30 minutes (and on the paid refresh) and the top ten of the
// leaderboard every hour, keeps both lists in the save file, applies the penalties other players
// left on the own record and lists them for revenge, marks an opponent the player defeated,
// frees an attacker's slot after a revenge fight, and bans its own player under a fixed rule.
// Every call is made as the player itself. Without a database (no docdb settings, or the
// back-end's start-up has not finished) every step does nothing and the page says PvP is offline.
// Database errors never reach the player: a failed step changes nothing and is logged.
class PlayerDataFetcher : public engine::Component {
 public:
  using Dusmanlar = pvp::Dusmanlar;
  using Leaderboarditem = pvp::Leaderboarditem;
  // Gives the database client acting as `playerId`, or nullptr while there is none. Empty: the
  // document database the back-end's start-up found (StartCloudBase::db).
  using Connector = std::function<engine::DocumentDatabase*(const std::string& playerId)>;
  static inline Connector connector{};
  // Records written and read since the process started (the headless summary reports them).
  static inline int publications = 0;

  static constexpr int updateIntervalSeconds = 600;
  static constexpr int YakindakiDusmanlar_updateIntervalSeconds = 1800;
  static constexpr int Leaderboard_updateIntervalSeconds = 3600;
  static constexpr int kRefreshCrystals = 20;

  std::array<Dusmanlar, 5> DusmanlarListe{};
  std::array<Dusmanlar, 5> PlayeraSaldiranDusmanlarListe{};
  std::array<std::string, 5> PlayeraSaldirandocumentIds{"0", "0", "0", "0", "0"};
  std::array<Leaderboarditem, 10> LeaderboardListe{};

  engine::DateTime lastUpdateTimestamp{};
  engine::DateTime YakindakiDusmanlar_lastUpdateTimestamp{};
  engine::DateTime Leaderboard_lastUpdateTimestamp{};
  float timer = 0;
  int resetbtnttimer = 60;
  bool firsttime = false;
  bool nedir = false;
  int randomsira = 0;
  int randomsira2 = 0;
  // A query or the paid refresh is on its way.
  bool refreshing = false;

  engine::Handle<engine::Label> countdownText, YakindakiDusmanlar_countdownText,
      Leaderboard_countdownText;
  engine::Handle<engine::Button> _resetbtndusmanlar;
  engine::Handle<engine::Label> _20kristal;
  engine::Handle<OperationPvp> _operationPvp;
  engine::Handle<BalikTut> _balikTut;

  // Whether a database is there to talk to.
  bool Online() const;

  void UpdatePlayerId();
  void Get5RandomCharacters();
  void YeniDusmanlarGetirButton();
  void GetQueryLeaderboard();
  void CheckTimer();
  void GetBanaSaldiranlarinDatalari();
  void UpdateMyEnemysReputation();
  void Revange();
  void BanUser(const std::string& userId);
  void CheckTimerForYakinDusmanlar();
  void CheckTimerForLeaderboard();
  void GetDusmanlariLocalden();
  void GetLeaderboardLocalden();
  // The battle values of the four seats, as the battle computes the player's units.
  std::array<pvp::SeatValues, 4> CalculateCharacterStats() const;
  static std::string GenerateRandomString(int length);
  // The opponent list as saved under "enemyDataNormal".
  void SaveOpponents() const;

  void Start() override;
  void Update() override;

  static void ResetStatics() {
    connector = {};
    publications = 0;
  }

 private:
  engine::DocumentDatabase* Database() const;
  engine::DocumentPath Own() const;
  void Publish(engine::DocumentDatabase& db, pvp::OwnRecord own);
  void Created(engine::DocumentDatabase& db, pvp::OwnRecord own, int attemptsLeft);
  void Published();
  void ApplyPenalties(const engine::Document& document);
  void ReadAttacker(int slot, const std::string& id);
  void Opponents(const engine::QueryReply& reply);
  void Leaders(const engine::QueryReply& reply);
  static int CardCount();
  bool started_ = false;
  bool paidRefresh_ = false;
  // The client the back-end's handle makes, for the current player id.
  mutable std::unique_ptr<engine::DocumentDatabase> own_;
  mutable std::string ownFor_;
};
