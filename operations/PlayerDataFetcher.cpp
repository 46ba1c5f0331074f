/*
 * Keeps the player's own record in the document database and local copies of opponents, leaders
 * and attackers. Start restores the saved lists, Update checks the timers about once a second, and
 * due timers send queries whose replies fill the arrays, redraw rows through OperationPvp and save
 * the lists. After a fight the attack slots of a record are changed by reading it, editing a copy
 * and committing on condition that the record is unchanged. Replies come later, so callbacks that
 * need this object hold a Handle and test it first.
 */
#include "operations/PlayerDataFetcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/docdb/RestDocumentDatabase.h"
#include "operations/BalikTut.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperationFormulas.h"
#include "operations/OperationPvp.h"
#include "services/StartCloudBase.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

// Save keys for the two cached lists and the times they were last refreshed; Start reads what
// Opponents and Leaders write.
constexpr const char* kOpponentsKey = "enemyDataNormal";
constexpr const char* kLeadersKey = "LeaderboardList";
constexpr const char* kOpponentsStampKey = "PvpTimeYakindakiDusmanlarReset";
constexpr const char* kLeadersStampKey = "LeaderboardtimeReset";
// The 20 is only label text; the amount charged is kRefreshCrystals, so the two have to agree.
constexpr const char* kRefreshLabel = "<sprite=1>20";
// A new id that meets an existing document is drawn again this many times.
constexpr int kIdAttempts = 3;

// A name listed twice is drawn twice as often: "myname" has 2 chances in 6. The array length must
// match the range randomsira is drawn from.
constexpr std::array<const char*, 6> kWindowOrders = {"myname", "reputation", "totalstun",
                                                      "myname", "totalcombo", "totalregen"};
// Here "myname" has 2 chances in 5, and the length must match the range of randomsira2.
constexpr std::array<const char*, 5> kOpenOrders = {"myname", "totalstun", "myname", "totalcombo",
                                                    "totalregen"};

// Rounds down, so 59.9 seconds count as 59. A time in the future gives a negative number, which
// lengthens the wait computed from it.
long WholeSecondsSince(engine::DateTime then) {
  return static_cast<long>(std::floor((engine::UtcNow() - then).TotalSeconds()));
}

// A missing or unreadable stamp is taken as 20 hours ago, so the timers always have a time to
// count from.
engine::DateTime SavedStamp(const char* key) {
  const auto text = SaveFile().TryLoad<std::string>(key);
  const auto parsed = text ? engine::DateTime::ParseIso8601(*text) : std::nullopt;
  return parsed ? *parsed : engine::UtcNow() - engine::TimeSpan::FromHours(20);
}

std::string Countdown(long seconds) {
  return operation_formulas::CountdownText(
      engine::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

}  // namespace

int PlayerDataFetcher::CardCount() {
  return static_cast<int>(kartlar::Tumkartlar.size());
}

// An installed connector counts as online without asking the cloud configuration.
bool PlayerDataFetcher::Online() const {
  return connector ? true : StartCloudBase::db.has_value();
}

// Returns null without a player id, or without both connector and cloud database, so callers test
// the result. The REST client is owned here and the caller must not delete it.
engine::DocumentDatabase* PlayerDataFetcher::Database() const {
  const std::string& id = GM::PlayerOperasyonUniqueid;
  if (id.empty()) return nullptr;
  if (connector) return connector(id);
  if (!StartCloudBase::db) return nullptr;
  // The client is built for one player id and reused until the id changes. Replacing it destroys
  // the previous one, so a pointer obtained earlier must not be kept across an id change.
  if (!own_ || ownFor_ != id) {
    own_ = std::make_unique<engine::RestDocumentDatabase>(engine::Web(), StartCloudBase::db->host,
                                                          StartCloudBase::db->project, id);
    ownFor_ = id;
  }
  return own_.get();
}

// Built from the current id at each call, so it follows a newly drawn id.
engine::DocumentPath PlayerDataFetcher::Own() const {
  return {pvp::kCollection, GM::PlayerOperasyonUniqueid};
}

// Shows the lists from the last session before a query has answered. The guard makes a second call
// harmless to the timers and to records fetched since.
void PlayerDataFetcher::Start() {
  if (started_) return;
  started_ = true;
  const int cards = CardCount();
  if (const auto saved = SaveFile().TryLoad<engine::Records>(kOpponentsKey)) {
    // Stops at the shorter of the two lists: three saved records fill entries 0 to 2 and leave the
    // rest at their defaults.
    for (std::size_t i = 0; i < DusmanlarListe.size() && i < saved->size(); ++i)
      DusmanlarListe[i] = pvp::FromRecord((*saved)[i], cards);
    GetDusmanlariLocalden();
  }
  if (const auto saved = SaveFile().TryLoad<engine::Records>(kLeadersKey)) {
    for (std::size_t i = 0; i < LeaderboardListe.size() && i < saved->size(); ++i)
      LeaderboardListe[i] = pvp::FromLeaderRecord((*saved)[i], cards);
    GetLeaderboardLocalden();
  }
  // Starts above the limit of 10 used in Update, so a refresh button that begins disabled is
  // released on the first frame.
  resetbtnttimer = 60;
  engine::SetText(_20kristal, kRefreshLabel);
  YakindakiDusmanlar_lastUpdateTimestamp = SavedStamp(kOpponentsStampKey);
  Leaderboard_lastUpdateTimestamp = SavedStamp(kLeadersStampKey);
  timer = 0;
}

void PlayerDataFetcher::GetDusmanlariLocalden() {
  OperationPvp* page = _operationPvp.get();
  for (int i = 0; i < static_cast<int>(DusmanlarListe.size()); ++i) {
    // Level 0 marks an entry that was not filled, so its row is left alone.
    if (DusmanlarListe[static_cast<std::size_t>(i)].level != 0 && page) page->ShowOpponent(i);
  }
}

void PlayerDataFetcher::GetLeaderboardLocalden() {
  OperationPvp* page = _operationPvp.get();
  for (int i = 0; i < static_cast<int>(LeaderboardListe.size()); ++i) {
    // An empty name marks an unfilled leaderboard entry.
    if (!LeaderboardListe[static_cast<std::size_t>(i)].namer.empty() && page) page->ShowLeader(i);
  }
}

void PlayerDataFetcher::Update() {
  timer += engine::Time::deltaTime();
  // The block runs once more than a second has built up. The remainder is dropped, so ticks come
  // slightly over a second apart.
  if (timer > 1) {
    timer = 0;
    const Lang& lang = Lang::Get();
    const long attackers = updateIntervalSeconds - WholeSecondsSince(lastUpdateTimestamp);
    // Only the display is updated here; the attackers themselves are fetched by CheckTimer when
    // the page is activated. After expiry the last text stays.
    if (attackers >= 0)
      engine::SetText(countdownText, lang.reloadin() + ": <sprite=4>" + Countdown(attackers));
    // Counts ticks since the paid refresh: after 4 the label shows 6, after 10 it shows 0, and the
    // eleventh tick passes the test below and enables the button again.
    resetbtnttimer += 1;
    if (_resetbtndusmanlar && !_resetbtndusmanlar->interactable)
      engine::SetText(_20kristal, "<sprite=4>" + std::to_string(std::max(10 - resetbtnttimer, 0)));
    CheckTimerForYakinDusmanlar();
    CheckTimerForLeaderboard();
  }
  if (resetbtnttimer > 10 && _resetbtndusmanlar && !_resetbtndusmanlar->interactable) {
    _resetbtndusmanlar->interactable = true;
    resetbtnttimer = 0;
    engine::SetText(_20kristal, kRefreshLabel);
  }
}

void PlayerDataFetcher::CheckTimerForYakinDusmanlar() {
  const long left = YakindakiDusmanlar_updateIntervalSeconds -
                    WholeSecondsSince(YakindakiDusmanlar_lastUpdateTimestamp);
  engine::SetText(YakindakiDusmanlar_countdownText,
                  Lang::Get().resetin() + ": <sprite=4>" + Countdown(std::max(left, 0L)));
  if (left <= 0) {
    Get5RandomCharacters();
    // Moved forward at once, so the next tick does not send a second query while the first is
    // still out. Opponents sets it again when the reply arrives.
    YakindakiDusmanlar_lastUpdateTimestamp = engine::UtcNow();
  }
}

void PlayerDataFetcher::CheckTimerForLeaderboard() {
  const long left =
      Leaderboard_updateIntervalSeconds - WholeSecondsSince(Leaderboard_lastUpdateTimestamp);
  engine::SetText(Leaderboard_countdownText,
                  Lang::Get().resetin() + ": <sprite=4>" + Countdown(std::max(left, 0L)));
  if (left <= 0) {
    GetQueryLeaderboard();
    // As with the opponents, this holds back further queries until a full interval has passed;
    // Leaders renews it on success.
    Leaderboard_lastUpdateTimestamp = engine::UtcNow();
  }
}

// Gives strength, health, regeneration, combo and stun for each seat. Item totals 0 and 1 raise
// the card's value through RaisedBy, while 3 to 5 are added: 0.5 in t[3] and a card regeneration
// of 2 give 2.5. Empty seats, or a missing base, yield zeros.
std::array<pvp::SeatValues, 4> PlayerDataFetcher::CalculateCharacterStats() const {
  std::array<pvp::SeatValues, 4> seats{};
  const BalikTut* base = _balikTut.get();
  if (!base) return seats;
  const auto& t = base->SahipOldugumitemlerToplami;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    const kart* card = OperasyonCharacters::kartchoosen[i].get();
    if (!card) continue;
    seats[i] = {operation_formulas::RaisedBy(t[0], static_cast<float>(card->Str())),
                operation_formulas::RaisedBy(t[1], static_cast<float>(card->Hp())),
                t[3] + card->Regen(), t[4] + card->Combo(), t[5] + card->Stun()};
  }
  return seats;
}

std::string PlayerDataFetcher::GenerateRandomString(int length) {
  std::string id = pvp::NewPlayerId();
  // The length is clamped, so a request beyond kIdLength returns a full id and a negative one an
  // empty string.
  id.resize(static_cast<std::size_t>(std::clamp(length, 0, pvp::kIdLength)));
  return id;
}

// Publishes the player's current squad, level and reputation. It leaves early unless all four
// seats are filled, and the card numbers read further down rely on that check.
void PlayerDataFetcher::UpdatePlayerId() {
  for (const auto& seat : OperasyonCharacters::kartchoosen) {
    if (!seat) return;
  }
  if (!Online()) return;
  firsttime = GM::PlayerOperasyonUniqueid.empty();
  if (firsttime) {
    // The id is saved before anything is sent, so a failed publication is tried again later under
    // the same id.
    GM::PlayerOperasyonUniqueid = GenerateRandomString(pvp::kIdLength);
    SaveFile().Set("PlayerOperasyonUniqueid", GM::PlayerOperasyonUniqueid);
  }
  pvp::OwnRecord own;
  own.name = GM::Playername;
  own.reputation = GM::Reputation();
  if (const BalikTut* base = _balikTut.get()) own.level = base->KarakterLevel;
  for (std::size_t i = 0; i < 5; ++i)
    own.totals[i] = BalikTut::Bulut_Toplamdatalarim[i];
  own.seats = CalculateCharacterStats();
  for (std::size_t i = 0; i < 4; ++i)
    own.cards[i] = OperasyonCharacters::kartchoosen[i]->kartNum;
  if (engine::DocumentDatabase* db = Database()) Publish(*db, own);
}

// An update of the published fields; a record that is not there yet is created.
void PlayerDataFetcher::Publish(engine::DocumentDatabase& db, pvp::OwnRecord own) {
  // The update mask is made from these same fields, so the update leaves the record's other fields
  // as they are.
  const engine::Fields fields = pvp::PublishedFields(own);
  engine::Handle<PlayerDataFetcher> self(this);
  db.Update(Own(), fields, pvp::FieldNames(fields))
      .Then([self, &db, own](const engine::WriteReply& reply) {
        if (!self) return;
        // A record that is not there yet: the database says not found, or its rules refuse an
        // update of a record that is not there.
        if (reply.status.code == engine::DbStatus::Code::NotFound ||
            reply.status.code == engine::DbStatus::Code::PermissionDenied) {
          // Counting down from 3, Created answers the first two id collisions with a fresh id and
          // logs the third.
          self->Created(db, own, kIdAttempts);
        } else if (!reply.status.ok()) {
          engine::Log::Warning("player record: publication failed: " + reply.status.message);
        } else {
          self->Published();
        }
      });
}

// Create refuses an existing document, so a clash of ids cannot overwrite another player's record.
void PlayerDataFetcher::Created(engine::DocumentDatabase& db, pvp::OwnRecord own,
                                int attemptsLeft) {
  engine::Handle<PlayerDataFetcher> self(this);
  db.Create(Own(), pvp::NewDocumentFields(own))
      .Then([self, own, attemptsLeft](const engine::WriteReply& reply) {
        if (!self) return;
        if (reply.status.code == engine::DbStatus::Code::AlreadyExists && attemptsLeft > 1) {
          // The id is someone else's: a fresh one, created the same way.
          GM::PlayerOperasyonUniqueid = GenerateRandomString(pvp::kIdLength);
          SaveFile().Set("PlayerOperasyonUniqueid", GM::PlayerOperasyonUniqueid);
          // The database is asked for again because its client belongs to the id, which has just
          // changed.
          if (engine::DocumentDatabase* next = self->Database())
            self->Created(*next, own, attemptsLeft - 1);
          return;
        }
        if (!reply.status.ok()) {
          engine::Log::Warning("player record: creation failed: " + reply.status.message);
          return;
        }
        // A record created under an id from an earlier session counts as a first time too, so
        // Published opens the page.
        self->firsttime = true;
        self->Published();
      });
}

// Reached after a successful update or creation. Both conditions are needed for the ban: 8001
// reputation with a count of 99 triggers it, with a count of 100 it does not.
void PlayerDataFetcher::Published() {
  ++publications;
  if (GM::KazanilanOperasyonSayisi <= 99 && GM::Reputation() >= 8001)
    BanUser(GM::PlayerOperasyonUniqueid);
  if (firsttime) {
    // Cleared before the page opens, so later publications leave the page alone.
    firsttime = false;
    if (OperationPvp* page = _operationPvp.get()) page->OpenPvpPage();
  }
}

void PlayerDataFetcher::BanUser(const std::string& userId) {
  engine::DocumentDatabase* db = Database();
  // Only the player's own record can be marked from here; a different id is ignored.
  if (!db || userId != GM::PlayerOperasyonUniqueid) return;
  // The mask limits the write to these two fields.
  db->Update({pvp::kCollection, userId}, {{"reputation", 1}, {"banlandi", true}},
             {"reputation", "banlandi"})
      .Then([](const engine::WriteReply& reply) {
        if (reply.status.ok()) {
          engine::Log::Debug("Kullanıcı başarıyla banlandı.");
        } else {
          engine::Log::Debug("Kullanıcıyı banlarken bir hata oluştu: " + reply.status.message);
        }
      });
}

// Sends one of two queries. Up to level 7 it always picks opponents below a level bound; above
// that, a draw of 0 or 1 decides between the bound and an open query over all levels.
void PlayerDataFetcher::Get5RandomCharacters() {
  engine::DocumentDatabase* db = Database();
  if (!db) return;
  const int level = _balikTut ? _balikTut->KarakterLevel : 1;
  nedir = level <= 7 || engine::Random::Range(0, 2) == 0;
  randomsira = engine::Random::Range(0, 6);
  randomsira2 = engine::Random::Range(0, 5);
  engine::Query q;
  q.collection = pvp::kCollection;
  if (nedir) {
    // The bound is cut to a whole number: level 7 gives 9.1 + 14 = 23.1, so opponents are below
    // level 23.
    const auto below = static_cast<std::int64_t>(std::trunc(level * 1.3 + 14));
    q.filters.push_back({"level", engine::Query::Op::Less, below});
    // Highest levels come first, and the drawn field only orders records of equal level.
    q.orderBy = {{"level", true}, {kWindowOrders[static_cast<std::size_t>(randomsira)], false}};
    // One more than the list holds, so five remain when the player's own record is among them.
    q.limit = 6;
  } else {
    q.orderBy = {{kOpenOrders[static_cast<std::size_t>(randomsira2)], false}};
    q.limit = 5;
  }
  engine::Handle<PlayerDataFetcher> self(this);
  // Keeps YeniDusmanlarGetirButton from starting a paid refresh until this reply arrives.
  refreshing = true;
  db->RunQuery(q).Then([self](const engine::QueryReply& reply) {
    if (self) self->Opponents(reply);
  });
}

void PlayerDataFetcher::Opponents(const engine::QueryReply& reply) {
  // Cleared before the status is checked, so a failed query does not leave the refresh blocked.
  refreshing = false;
  // Reads and clears the mark in one step. A failed query therefore costs nothing and the next
  // timed refresh is not charged for it.
  const bool paid = std::exchange(paidRefresh_, false);
  if (!reply.status.ok()) {
    engine::Log::Warning("player records: the opponent query failed: " + reply.status.message);
    return;
  }
  // Advances only for accepted records; the player's own and unreadable ones use no place. If
  // three are accepted, entries 3 and 4 keep their former opponents.
  std::size_t next = 0;
  for (const engine::Document& document : reply.documents) {
    if (next >= DusmanlarListe.size()) break;
    if (document.id == GM::PlayerOperasyonUniqueid) continue;
    auto opponent = pvp::ReadOpponent(document, CardCount());
    if (!opponent) continue;
    DusmanlarListe[next] = *opponent;
    if (OperationPvp* page = _operationPvp.get()) page->ShowOpponent(static_cast<int>(next));
    ++next;
  }
  YakindakiDusmanlar_lastUpdateTimestamp = engine::UtcNow();
  SaveFile().Batch([&] {
    SaveOpponents();
    SaveFile().Set(kOpponentsStampKey, YakindakiDusmanlar_lastUpdateTimestamp.ToIso8601());
    // The balance is tested again because crystals may have been spent while the query was out;
    // this keeps it from going below zero.
    if (paid && GM::Crystal >= kRefreshCrystals) {
      GM::Crystal -= kRefreshCrystals;
      SaveFile().Set("CRYSTAL", GM::Crystal);
    }
  });
}

// Saves all entries, empty ones included, because Start restores them by position.
void PlayerDataFetcher::SaveOpponents() const {
  engine::Records records;
  for (const Dusmanlar& d : DusmanlarListe)
    records.push_back(pvp::ToRecord(d));
  SaveFile().Set(kOpponentsKey, std::move(records));
}

// Charged only when the query answered.
void PlayerDataFetcher::YeniDusmanlarGetirButton() {
  // Refusing while a query is out also ties the paid mark to the right reply.
  if (GM::Crystal < kRefreshCrystals || refreshing || !Database()) return;
  // Set before the query is sent, because Opponents consumes it when the reply comes.
  paidRefresh_ = true;
  Get5RandomCharacters();
  if (_resetbtndusmanlar) _resetbtndusmanlar->interactable = false;
  // Starts the wait counted in Update.
  resetbtnttimer = 0;
}

void PlayerDataFetcher::GetQueryLeaderboard() {
  engine::DocumentDatabase* db = Database();
  if (!db) return;
  engine::Query q;
  q.collection = pvp::kCollection;
  // Descending order, so the limit of ten keeps the highest reputations.
  q.orderBy = {{"reputation", true}};
  q.limit = 10;
  engine::Handle<PlayerDataFetcher> self(this);
  db->RunQuery(q).Then([self](const engine::QueryReply& reply) {
    if (self) self->Leaders(reply);
  });
}

void PlayerDataFetcher::Leaders(const engine::QueryReply& reply) {
  // On failure the list and its saved copy stay as they were.
  if (!reply.status.ok()) {
    engine::Log::Debug("Error querying leaderboard: " + reply.status.message);
    return;
  }
  // Moves on only after a readable record, so a skipped document leaves no gap in the ranks.
  int k = 0;
  for (const engine::Document& document : reply.documents) {
    if (k >= static_cast<int>(LeaderboardListe.size())) break;
    auto row = pvp::ReadLeader(document, k, CardCount());
    if (!row) continue;
    LeaderboardListe[static_cast<std::size_t>(k)] = *row;
    if (OperationPvp* page = _operationPvp.get()) page->ShowLeader(k);
    ++k;
  }
  Leaderboard_lastUpdateTimestamp = engine::UtcNow();
  // Built from the whole list, so entries this reply did not replace are saved again as well.
  engine::Records records;
  for (const Leaderboarditem& l : LeaderboardListe)
    records.push_back(pvp::ToRecord(l));
  SaveFile().Batch([&] {
    SaveFile().Set(kLeadersKey, std::move(records));
    SaveFile().Set(kLeadersStampKey, Leaderboard_lastUpdateTimestamp.ToIso8601());
  });
}

// Called on each activation of the page, but reads the record at most once per interval.
void PlayerDataFetcher::CheckTimer() {
  if (WholeSecondsSince(lastUpdateTimestamp) < updateIntervalSeconds) return;
  GetBanaSaldiranlarinDatalari();
  lastUpdateTimestamp = engine::UtcNow();
}

// Reads the player's own record, where attackers leave their ids and penalties; ApplyPenalties
// does the rest.
void PlayerDataFetcher::GetBanaSaldiranlarinDatalari() {
  engine::DocumentDatabase* db = Database();
  if (!db) return;
  engine::Handle<PlayerDataFetcher> self(this);
  db->Get(Own()).Then([self](const engine::DocumentReply& reply) {
    if (!self) return;
    if (reply.status.code == engine::DbStatus::Code::NotFound) {
      engine::Log::Debug("Belirtilen kullanıcı bulunamadı.");
      return;
    }
    if (!reply.status.ok()) {
      engine::Log::Debug("Error fetching characters: " + reply.status.message);
      return;
    }
    self->ApplyPenalties(reply.document);
  });
}

// The penalties are taken off the record with an atomic decrement, so a mark placed meanwhile
// stays; the reputation falls when the database took the change.
void PlayerDataFetcher::ApplyPenalties(const engine::Document& document) {
  const auto slots = pvp::ReadSlots(document.fields);
  if (!slots) {
    engine::Log::Warning("player record: the own record's attack slots are unreadable");
    return;
  }
  // Revange looks for the fought attacker in this local copy first.
  PlayeraSaldirandocumentIds = slots->ids;
  if (slots->penalties > 0) {
    if (engine::DocumentDatabase* db = Database()) {
      engine::DocumentWrite write;
      write.path = Own();
      // Three penalties send an increment of -3 and cost 15 reputation. If a fourth was added in
      // the meantime, the record keeps 1 for the next read.
      write.increments = {{"reputationguncelleme", -slots->penalties}};
      const int penalty = 5 * slots->penalties;
      engine::Handle<PlayerDataFetcher> self(this);
      db->Commit(write).Then([self, penalty](const engine::WriteReply& reply) {
        if (!reply.status.ok()) {
          engine::Log::Warning("player record: the penalties were not cleared: " +
                               reply.status.message);
          return;
        }
        // Taken off only after the commit succeeded. After a failure the count is still in the
        // record and is charged at a later read, so one penalty is not paid twice.
        GM::Reputation(GM::Reputation() - penalty);
        SaveFile().Set("Reputation", GM::Reputation());
        // The reputation is global and is saved even if this object is gone; only the label needs
        // it.
        if (self && self->_operationPvp) self->_operationPvp->ShowReputation();
      });
    }
  }
  for (int s = 0; s < pvp::kSlots; ++s) {
    const std::string& id = slots->ids[static_cast<std::size_t>(s)];
    // The id "0" marks a free slot, and its row is left untouched.
    if (id != "0") ReadAttacker(s, id);
  }
}

void PlayerDataFetcher::ReadAttacker(int slot, const std::string& id) {
  engine::DocumentDatabase* db = Database();
  // The id comes from a database field and becomes part of a path, so it is checked first; an
  // empty result means it is valid.
  if (!db || !engine::CheckDocumentId(id).empty()) return;
  engine::Handle<PlayerDataFetcher> self(this);
  db->Get({pvp::kCollection, id}).Then([self, slot](const engine::DocumentReply& reply) {
    if (!self) return;
    if (!reply.status.ok()) {
      if (reply.status.code != engine::DbStatus::Code::NotFound)
        engine::Log::Debug("Error fetching characters: " + reply.status.message);
      return;
    }
    auto attacker = pvp::ReadOpponent(reply.document, CardCount());
    if (!attacker) return;
    // The slot travels with the request, so replies arriving out of order still land in their own
    // rows.
    self->PlayeraSaldiranDusmanlarListe[static_cast<std::size_t>(slot)] = *attacker;
    if (OperationPvp* page = self->_operationPvp.get()) page->ShowAttacker(slot);
  });
}

// Takes the first free attack slot of the chosen opponent's record, as read now, and raises its
// penalty count up to five, in one write that holds only if the record did not change since.
void PlayerDataFetcher::UpdateMyEnemysReputation() {
  OperationPvp* page = _operationPvp.get();
  engine::DocumentDatabase* db = Database();
  if (!page || !db || !engine::CheckDocumentId(page->Secilen_Uniqueid).empty()) return;
  // Both ids are copied now, because another opponent may be selected before the reply arrives.
  const std::string target = page->Secilen_Uniqueid;
  const std::string own = GM::PlayerOperasyonUniqueid;
  if (target == own) return;
  engine::Handle<PlayerDataFetcher> self(this);
  db->Get({pvp::kCollection, target}).Then([self, target, own](const engine::DocumentReply& reply) {
    if (!self || !reply.status.ok()) return;
    auto slots = pvp::ReadSlots(reply.document.fields);
    if (!slots) return;
    // A player holds at most one slot per record, so a repeated win adds neither a mark nor a
    // penalty while the first mark stands.
    if (std::find(slots->ids.begin(), slots->ids.end(), own) != slots->ids.end()) return;
    // State 0 is free: states beginning 1, 0 give j = 1. With no free slot nothing is written, the
    // penalty included.
    const auto free = std::find(slots->states.begin(), slots->states.end(), 0);
    if (free == slots->states.end()) return;
    const auto j = static_cast<std::size_t>(free - slots->states.begin());
    slots->states[j] = 1;
    slots->ids[j] = own;
    // States and ids are parallel arrays, with position s in both describing one attack. They are
    // sent whole and together so they stay matched.
    engine::FieldValue::Array states, ids;
    for (std::size_t s = 0; s < pvp::kSlots; ++s) {
      states.emplace_back(slots->states[s]);
      ids.emplace_back(slots->ids[s]);
    }
    engine::DocumentWrite write;
    write.path = {pvp::kCollection, target};
    write.fields = {{"SonSavasDurum", states}, {"SonSavasilanids", ids}};
    write.mask = {"SonSavasDurum", "SonSavasilanids"};
    // At the limit the slot is still taken, but the count no longer rises.
    if (slots->penalties < pvp::kMaxPenalties) write.increments = {{"reputationguncelleme", 1}};
    write.precondition = engine::Precondition::UpdatedAt(reply.document.updateTime);
    engine::DocumentDatabase* db = self->Database();
    if (!db) return;
    db->Commit(write).Then([self, target, slots = *slots](const engine::WriteReply& w) {
      // A record changed since the read also ends here; the mark is then logged as not placed and
      // is not tried again.
      if (!w.status.ok()) {
        engine::Log::Debug("player record: the attack mark was not placed: " + w.status.message);
        return;
      }
      if (!self) return;
      if (OperationPvp* page = self->_operationPvp.get()) {
        // The selection may have moved on, and another opponent's slots must not be overwritten
        // with these.
        if (page->Secilen_Uniqueid == target) {
          page->_Secilen_SonSavaslar = slots.states;
          page->_Secilen_SonSavasids = slots.ids;
        }
      }
      // Brings the cached copies in line with what was just written, then saves them.
      for (Dusmanlar& d : self->DusmanlarListe) {
        if (d.uniqueId != target) continue;
        d.SonSavaslar = slots.states;
        d.SonSavasids = slots.ids;
      }
      self->SaveOpponents();
    });
  });
}

// Frees the slot of the attacker just fought, state and id, in the own record as read now.
void PlayerDataFetcher::Revange() {
  OperationPvp* page = _operationPvp.get();
  if (!page) return;
  // Copied because the selection can change before the reply arrives.
  const std::string attacker = page->Secilen_Uniqueid;
  const auto local =
      std::find(PlayeraSaldirandocumentIds.begin(), PlayeraSaldirandocumentIds.end(), attacker);
  // The local id is replaced by "0" before the database is asked, so a second call for the same
  // attacker stops here.
  if (local == PlayeraSaldirandocumentIds.end()) return;
  *local = "0";
  engine::DocumentDatabase* db = Database();
  if (!db) return;
  engine::Handle<PlayerDataFetcher> self(this);
  db->Get(Own()).Then([self, attacker](const engine::DocumentReply& reply) {
    if (!self || !reply.status.ok()) return;
    auto slots = pvp::ReadSlots(reply.document.fields);
    if (!slots) return;
    // Searched again in the fresh record, because slots may have changed since the local copy was
    // read.
    const auto it = std::find(slots->ids.begin(), slots->ids.end(), attacker);
    if (it == slots->ids.end()) return;
    const auto j = static_cast<std::size_t>(it - slots->ids.begin());
    // Id and state are cleared together, so the slot reads as free both to ReadAttacker's caller
    // and to the next attacker.
    slots->ids[j] = "0";
    slots->states[j] = 0;
    engine::FieldValue::Array states, ids;
    for (std::size_t s = 0; s < pvp::kSlots; ++s) {
      states.emplace_back(slots->states[s]);
      ids.emplace_back(slots->ids[s]);
    }
    engine::DocumentWrite write;
    write.path = self->Own();
    write.fields = {{"SonSavasDurum", states}, {"SonSavasilanids", ids}};
    write.mask = {"SonSavasDurum", "SonSavasilanids"};
    // The arrays are written whole, so without this condition an attack recorded after the read
    // would be overwritten.
    write.precondition = engine::Precondition::UpdatedAt(reply.document.updateTime);
    if (engine::DocumentDatabase* db = self->Database()) {
      db->Commit(write).Then([](const engine::WriteReply& w) {
        if (!w.status.ok())
          engine::Log::Debug("player record: the revenge was not recorded: " + w.status.message);
      });
    }
  });
}
