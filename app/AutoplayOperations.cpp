#include <algorithm>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "engine/ui/Ui.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperasyonKartChooseMini.h"
#include "operations/OperationFormulas.h"

namespace {

using engine::Ui;
namespace of = operation_formulas;

const std::string kBase = "Operations";
const std::string kEnter = "BottomBar/OperationsButton";
const std::string kLeave = kBase + "/Buttons/LeaveButton";
const std::string kBattleButton = kBase + "/Buttons/BattleButton";
const std::string kEnemyPage = kBase + "/EnemyPage/Window";
const std::string kChoose = kBase + "/Choose/Window";
const std::string kRows = kChoose + "/List/Content";
const std::string kLost = kBase + "/Lost/Window/CloseButton";
// The leave button shows half a second after the base.
constexpr double kBaseOpens = 1.5;
constexpr double kShowsWithin = 1;
// A row takes a pick 0.6 s after its last one.
constexpr double kBetweenPicks = 0.7;
constexpr double kAfterTap = 0.15;
// The longest a PvE battle runs, from its start to its clean-up; none starts with less than
// kBattleReserve of play left.
constexpr double kBattleLasts = 180;
constexpr double kBattleReserve = 30;
// After a lost battle the same squad tries again only after this long.
constexpr double kRetryAfterLoss = 300;
// The longest the way into the base takes (its leave button shows, then it opens) and a pick in
// a seat (the choose page opens, its list scrolls for up to three seconds, the row is picked and
// the page closes). A pick starts only with the time to finish it and leave, so that the end of
// play cuts off no tap.
constexpr double kEnterLasts = kShowsWithin + kAfterTap + kBaseOpens;
constexpr double kPickLasts = 2 * (kShowsWithin + kAfterTap) + kBetweenPicks + kAfterTap + 3;
constexpr double kRetryAfterIdleVisit = 300;

std::string Seat(int s) {
  return kBase + "/Seats/Seat" + std::to_string(s);
}

// A card's worth in a battle: the percentages it adds to the squad's power and health and its
// chances.
float Worth(const kart& c) {
  return static_cast<float>(c.Str() + c.Hp()) + c.Regen() + c.Combo() + c.Stun();
}

// The best owned cards, as many as there are seats, best first.
std::vector<kart*> BestSquad() {
  std::vector<kart*> owned;
  for (const engine::Handle<kart>& h : kartlar::AktifKartlar)
    if (kart* c = h.get()) owned.push_back(c);
  std::stable_sort(owned.begin(), owned.end(),
                   [](const kart* a, const kart* b) { return Worth(*a) > Worth(*b); });
  if (owned.size() > static_cast<std::size_t>(of::kSeats)) owned.resize(of::kSeats);
  return owned;
}

bool Seated(const kart* c) {
  const auto& seats = OperasyonCharacters::kartchoosen;
  return std::any_of(seats.begin(), seats.end(), [c](const auto& h) { return h.get() == c; });
}

bool InSquad(const std::vector<kart*>& squad, const kart* c) {
  return std::find(squad.begin(), squad.end(), c) != squad.end();
}

// The seats hold exactly the best cards, a commander in the first.
bool SquadSeated(const std::vector<kart*>& squad) {
  for (const auto& h : OperasyonCharacters::kartchoosen)
    if (h && !InSquad(squad, h.get())) return false;
  return std::all_of(squad.begin(), squad.end(), Seated) &&
         (squad.empty() || OperasyonCharacters::kartchoosen[0]);
}

// The PvE cooldown as the base will find it when it opens: from the saved start of the last
// battle.
bool CoolingDown() {
  const int wins = GameManager::KazanilanOperasyonSayisi;
  const auto start = engine::SaveFile().TryLoad<std::int64_t>("OperasyonFishingCountdownStartTime");
  if (!of::CooldownApplies(wins) || !start) return false;
  return of::CooldownLeft(wins, engine::UtcNow() - engine::DateTime{*start}).ticks > 0;
}

// What a battle is fought with: the squad's cards with their levels, the dig slots and the wins.
std::string SquadState(const std::vector<kart*>& squad) {
  std::string s = std::to_string(GameManager::KazanilanOperasyonSayisi);
  for (const kart* c : squad)
    s += " " + std::to_string(c->kartNum) + "/" + std::to_string(c->Operasyon_Level);
  for (const char* stem : {"OperasyonGUCitemNum", "OperasyonHPitemNum"})
    for (int n = 0; n < of::kDigSlots; ++n)
      s += " " + std::to_string(engine::SaveFile().Load(stem + std::to_string(n), 0));
  return s;
}

// The row of the choose list that shows `card`.
std::string RowOf(const kart* card) {
  engine::Object* rows = engine::Find("PageCanvas/" + kRows);
  for (int r = 0; rows && r < rows->childCount(); ++r) {
    engine::Object* o = rows->GetChild(r);
    const auto* row = o->GetComponent<OperasyonKartChooseMini>();
    if (row && o->activeSelf() && row->_kart.get() == card) return kRows + "/" + o->name();
  }
  return {};
}

}  // namespace

bool Autoplay::OperationTurn() {
  const std::vector<kart*> squad = BestSquad();
  if (squad.empty() || !OperationBaseReachable()) return false;
  const std::string state = SquadState(squad);
  // A visit that did not seat the squad or fight the battle it came for (the base may not offer
  // one yet in a new age) is made again with the same squad only some minutes later.
  if (state == idleSquad_ &&
      idleAtFrame_ - framesLeft_ < std::llround(kRetryAfterIdleVisit / frameSeconds_))
    return false;
  const bool seating = !SquadSeated(squad) && TimeToPick(kEnterLasts);
  const bool retrying = state == lostSquad_ &&
                        lostAtFrame_ - framesLeft_ < std::llround(kRetryAfterLoss / frameSeconds_);
  const bool battle = BalikTut::DigSlotsFilled() && !CoolingDown() && !retrying &&
                      framesLeft_ > std::llround(kBattleReserve / frameSeconds_);
  if (!seating && !battle) return false;
  const int battlesBefore = FishingScene::battlesWon + FishingScene::battlesLost;
  VisitOperationBase([&] {
    CloseOperationPopUps();
    if (seating) SeatSquad(squad);
    if (battle) FightBattle(state);
    OpenPostBattleChest();
  });
  const bool fought = FishingScene::battlesWon + FishingScene::battlesLost != battlesBefore;
  if (!SquadSeated(squad) || (battle && !fought)) {
    idleSquad_ = state;
    idleAtFrame_ = framesLeft_;
  }
  return true;
}

bool Autoplay::OperationBaseReachable() {
  return autoplay::Reachable(world_, kEnter.c_str());
}

void Autoplay::VisitOperationBase(const std::function<void()>& inside) {
  CloseOpenPage();
  if (!TapAndWait(kEnter, kLeave) || !Wait(kBaseOpens)) return;
  inside();
  if (!driver_.TapItem(kLeave).delivered) {
    ++missed_;
    return;
  }
  WaitFor([] { return !autoplay::OnScreen(kLeave); }, kShowsWithin);
  Wait(kAfterClose);
}

void Autoplay::SeatSquad(const std::vector<kart*>& squad) {
  auto& seats = OperasyonCharacters::kartchoosen;
  std::vector<kart*> toPlace;
  for (kart* c : squad)
    if (!Seated(c)) toPlace.push_back(c);
  // A squad seated without its leader: the last seated card moves to the first seat.
  if (toPlace.empty() && !seats[0]) {
    for (int s = of::kSeats - 1; s > 0; --s) {
      if (kart* c = seats[static_cast<std::size_t>(s)].get()) {
        if (!PickInSeat(s, c)) return;
        toPlace.push_back(c);
        break;
      }
    }
  }
  for (kart* c : toPlace) {
    // The first seat that is empty or holds a card outside the squad, the leader's first.
    int seat = -1;
    for (int s = 0; s < of::kSeats && seat < 0; ++s) {
      const kart* held = seats[static_cast<std::size_t>(s)].get();
      if ((!held || !InSquad(squad, held)) && autoplay::Usable(Seat(s))) seat = s;
    }
    if (seat < 0 || !PickInSeat(seat, c)) return;
  }
}

bool Autoplay::TimeToPick(double before) const {
  const double leave = kShowsWithin + kAfterClose;
  return framesLeft_ > std::llround((before + kPickLasts + leave) / frameSeconds_);
}

bool Autoplay::PickInSeat(int seat, const kart* card) {
  if (!TimeToPick(0)) return false;
  if (!TapAndWait(Seat(seat), kChoose + "/CloseButton")) return false;
  const std::string row = RowOf(card);
  const bool picked = !row.empty() && ScrollIntoView(kChoose + "/List", row) &&
                      Wait(kBetweenPicks) && driver_.TapItem(row).delivered;
  if (!row.empty() && !picked) ++missed_;
  if (!Wait(kAfterTap)) return false;
  // In the tutorial's showcase the choice closes itself after a pick.
  const std::string close = kChoose + "/CloseButton";
  return (!autoplay::OnScreen(close) || CloseWith(close)) && picked;
}

void Autoplay::FightBattle(const std::string& squadState) {
  const engine::Handle<BalikTut> base(world_.FindObjectOfType<BalikTut>(true));
  if (!base || !autoplay::Usable(kBattleButton)) return;
  if (!TapAndWait(kBattleButton, kEnemyPage + "/CloseButton")) return;
  if (!autoplay::OnScreen(kEnemyPage + "/StartButton")) {
    // The cooldown runs after all: the page shows its countdown.
    CloseWith(kEnemyPage + "/CloseButton");
    return;
  }
  const int lost = FishingScene::battlesLost;
  if (!driver_.TapItem(kEnemyPage + "/StartButton").delivered) {
    ++missed_;
    return;
  }
  // The battle's display is put away a second after its clean-up.
  const engine::Handle<FishingScene> battle = base->_fishingScene;
  WaitFor(
      [base, battle] {
        return (!base || !base->isSavasClicked) && (!battle || !battle->gameObject()->activeSelf());
      },
      kBattleLasts);
  if (FishingScene::battlesLost != lost) {
    lostSquad_ = squadState;
    lostAtFrame_ = framesLeft_;
  }
  if (autoplay::OnScreen(kLost)) CloseWith(kLost);
}
