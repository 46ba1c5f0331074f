/*
 * Loads the settings of the conquest, radar, ladder, police and chest events, then links them to
 * the cards. LoadEventContent hands each section of events.json to its own reader; the readers
 * report faults and keep going, and the content is returned only if no error was added.
 * CheckEvents must run on the result before any card number is used: it turns the card names into
 * indices in CardContent. It also applies the rules that span several events.
 */
#include "scenes/EventContent.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/Icons.h"
#include "events/MerdivenEventOdul.h"
#include "events/PoliceEventOdul.h"
#include "scenes/CardContent.h"

namespace {

constexpr int kMostWins = 100000;
constexpr int kMostMedals = 100000;
constexpr int kMostPoints = 100000;
constexpr std::size_t kMostTiers = 20;

// The medal shop's items in the order of ConquestEvent::Item.
constexpr std::array<std::string_view, ConquestEvent::kItems> kItems = {
    "chest1",     "chest2",  "chest3", "chest4", "equipment1",
    "equipment2", "crystal", "mcoin",  "dig",    "badge"};

// Returns the value even when it is out of range; the reported fault is what makes the load fail.
// Zero is rejected, so use this only where at least 1 is required.
int Positive(engine::ContentNode& node, std::string_view key, int most) {
  const int v = node.Int(key);
  node.Check(v >= 1 && v <= most, key, "must be 1 to " + std::to_string(most));
  return v;
}

void ReadConquest(engine::ContentNode node, EventContent::Conquest& out) {
  const std::vector<engine::ContentNode> stages = node.Array("stages");
  node.Check(stages.size() == ConquestEvent::kStages, "stages",
             "must list " + std::to_string(ConquestEvent::kStages) + " stages, one per map stage");
  float last = 0;
  // Check reports a wrong count but does not stop the reader, so the loop is bounded by both the
  // list and the fixed array.
  for (std::size_t i = 0; i < stages.size() && i < ConquestEvent::kStages; ++i) {
    engine::ContentNode s = stages[i];
    const int wins = Positive(s, "wins", kMostWins);
    // The wins must rise strictly: 10 then 25 passes, 10 then 10 fails. The first stage is
    // compared with 0, which any valid count exceeds.
    s.Check(static_cast<float>(wins) > last, "wins", "must be above the previous stage's");
    last = static_cast<float>(wins);
    // Wins and medals are stored as floats; whole numbers up to the 100000 allowed here are held
    // exactly.
    out.istenenVeOdul[i] = {static_cast<float>(wins),
                            static_cast<float>(Positive(s, "medals", kMostMedals))};
    s.Finish();
  }
  engine::ContentNode prices = node.Child("shopPrices");
  // Each item name is the JSON key of its price, and its position in kItems is the index of that
  // price, so reordering the names would swap prices.
  for (std::size_t i = 0; i < kItems.size(); ++i)
    out.prices[i] = Positive(prices, kItems[i], kMostMedals);
  prices.Finish();
  out.card = node.String("card");
  node.Finish();
}

void ReadRadar(engine::ContentNode node, EventContent::Radar& out) {
  const std::vector<engine::ContentNode> tasks = node.Array("tasks");
  node.Check(tasks.size() == ChallangeEventTekli::kKinds, "tasks",
             "must list the 11 task kinds in their order");
  const auto counters = ChallangeEventManager::TaskCounters();
  for (std::size_t k = 0; k < tasks.size() && k < counters.size(); ++k) {
    engine::ContentNode t = tasks[k];
    // Tasks are stored by position, not by name. The authored kind only confirms that the entry at
    // place k is the one the counter at k measures, so two swapped entries are reported instead of
    // quietly trading goals.
    t.Check(t.String("kind") == counters[k].key, "kind",
            "must be " + std::string(counters[k].key) + " at place " + std::to_string(k));
    for (engine::ContentNode tier : t.Array("tiers")) {
      ChallangeEventTekli::GorevKur g;
      g.GorevSayisi = Positive(tier, "goal", kMostPoints);
      g.Odul = Positive(tier, "points", kMostPoints);
      tier.Finish();
      out.tasks[k].push_back(g);
    }
    // Checked after the loop, when the number of tiers is known; an empty list and a list of more
    // than 20 are both faults.
    t.Check(!out.tasks[k].empty() && out.tasks[k].size() <= kMostTiers, "tiers",
            "must list 1 to " + std::to_string(kMostTiers) + " tiers");
    t.Finish();
  }
  const std::vector<int> prices = node.IntArray("stepPrices");
  node.Check(prices.size() == ChallangeEventManager::kSteps, "stepPrices",
             "must list the 9 steps' prices");
  for (std::size_t i = 0; i < prices.size() && i < out.fiyatlarsirayla.size(); ++i) {
    // Unlike the goals and points above, a step may cost 0.
    node.Check(prices[i] >= 0 && prices[i] <= kMostPoints, "stepPrices",
               "must be 0 to " + std::to_string(kMostPoints));
    out.fiyatlarsirayla[i] = prices[i];
  }
  const std::vector<std::string> cards = node.StringArray("cards");
  node.Check(cards.size() == out.cards.size(), "cards",
             "must name 3 cards: of steps 2 and 6 and of the pack");
  for (std::size_t i = 0; i < cards.size() && i < out.cards.size(); ++i)
    out.cards[i] = cards[i];
  node.Finish();
}

constexpr std::size_t kMostRows = 100;
constexpr int kMostAmount = 100000;
constexpr std::size_t kPoliceCards = 8;

// Finds the reward kind by name and returns its index. An unknown name is reported and read as the
// last kind, N - 1, the same value ReadCoin gives to unused reward places.
template <std::size_t N>
int Kind(engine::ContentNode& node, const std::array<std::string_view, N>& kinds) {
  const std::string name = node.String("kind");
  for (std::size_t i = 0; i < N; ++i)
    if (kinds[i] == name) return static_cast<int>(i);
  node.Error("kind", "'" + name + "' is no reward kind of this event");
  return static_cast<int>(N) - 1;
}

// `kinds` in value order, the last one the kind that grants nothing.
template <std::size_t N>
void ReadCoin(engine::ContentNode node, const std::array<std::string_view, N>& kinds, bool police,
              EventContent::Coin& out) {
  out.icons = node.StringArray("icons");
  // Icons are matched to kinds by position, so the list needs one for each kind, including the
  // last.
  node.Check(out.icons.size() == N, "icons",
             "must name one image per reward kind (" + std::to_string(N) + ")");
  for (const std::string& icon : out.icons)
    node.Check(engine::Icons::IsBuiltIn(icon), "icons", "'" + icon + "' is no icon of the game");
  const std::vector<std::string> cards = node.StringArray("cards");
  node.Check(cards.size() == out.cards.size(), "cards", "must name the 2 special cards");
  for (std::size_t i = 0; i < cards.size() && i < out.cards.size(); ++i)
    out.cards[i] = cards[i];
  // Only the police event reads this list. For the ladder it stays empty, and CheckEvents then
  // makes no numbers for it.
  if (police) {
    out.kartlar = node.StringArray("kartlar");
    node.Check(out.kartlar.size() == kPoliceCards, "kartlar", "must name the 8 cards");
  }
  // Counts how many rows use each paid place; place p is counted at index p - 1.
  std::array<int, 4> paidRows{};
  for (engine::ContentNode r : node.Array("rows")) {
    EventContent::CoinRow row;
    // A row may have fewer than three rewards. Filling every place with the last kind first means
    // that a row with one reward leaves the other two granting nothing.
    row.kinds.fill(static_cast<int>(N) - 1);
    row.parali = r.Int("paid");
    r.Check(row.parali >= 0 && row.parali <= 4, "paid", "must be 0 (free) or 1 to 4");
    // The range is tested again because Check above only reports: a paid value of 7 would
    // otherwise index outside the four counters.
    if (row.parali >= 1 && row.parali <= 4) paidRows[static_cast<std::size_t>(row.parali - 1)]++;
    const std::vector<engine::ContentNode> rewards = r.Array("rewards");
    r.Check(!rewards.empty() && rewards.size() <= 3, "rewards", "must list 1 to 3 rewards");
    for (std::size_t i = 0; i < rewards.size() && i < 3; ++i) {
      engine::ContentNode reward = rewards[i];
      row.kinds[i] = Kind(reward, kinds);
      row.amounts[i] = Positive(reward, "amount", kMostAmount);
      reward.Finish();
    }
    r.Finish();
    out.rows.push_back(row);
  }
  node.Check(!out.rows.empty() && out.rows.size() <= kMostRows, "rows",
             "must list 1 to " + std::to_string(kMostRows) + " rows");
  // Both a gap and a duplicate are faults: if two rows say 2 and none says 3, paidRows holds 1, 2,
  // 0, 1 and places 2 and 3 are reported.
  for (std::size_t k = 0; k < paidRows.size(); ++k)
    node.Check(paidRows[k] == 1, "rows",
               "paid row " + std::to_string(k + 1) + " must be used by exactly one row");
  node.Finish();
}

constexpr int kMostChests = 1000;
constexpr int kMostCrystals = 1000000;
constexpr float kMostWeight = 1000;

void ReadChest(engine::ContentNode node, EventContent::Chest& out) {
  const std::vector<engine::ContentNode> prices = node.Array("prices");
  node.Check(prices.size() == out.prices.size(), "prices",
             "must list 2 ways to buy: one per buy button");
  for (std::size_t i = 0; i < prices.size() && i < out.prices.size(); ++i) {
    engine::ContentNode p = prices[i];
    out.prices[i].chests = Positive(p, "chests", kMostChests);
    out.prices[i].crystals = Positive(p, "crystals", kMostCrystals);
    p.Finish();
  }
  // Compared only when both offers were read; otherwise an entry still at its default would take
  // part and could add a misleading second error.
  if (prices.size() == out.prices.size())
    node.Check(out.prices[0].chests != out.prices[1].chests, "prices",
               "must sell two different numbers of chests");
  const std::vector<double> weights = node.NumberArray("weights");
  node.Check(weights.size() == out.weights.size(), "weights",
             "must list 4 weights: rare, epic, legendary, exclusive");
  // Weights are relative and need not add up to a fixed total. Zero is allowed and takes that pool
  // out of the draw.
  for (std::size_t i = 0; i < weights.size() && i < out.weights.size(); ++i) {
    node.Check(weights[i] >= 0 && weights[i] <= kMostWeight, "weights",
               "must be 0 to " + std::to_string(static_cast<int>(kMostWeight)));
    out.weights[i] = static_cast<float>(weights[i]);
  }
  // No length is required here. CheckChest decides whether the chest can do without its own cards.
  out.cards = node.StringArray("cards");
  node.Finish();
}

}  // namespace

std::optional<EventContent> LoadEventContent(const std::filesystem::path& dir,
                                             engine::ContentErrors& errors) {
  const std::string name = "events.json";
  // Remembers how many errors were there before, so that faults from files loaded earlier do not
  // make this one fail.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  EventContent out;
  ReadConquest(root.Child("conquest"), out.conquest);
  ReadRadar(root.Child("radar"), out.radar);
  ReadCoin(root.Child("ladder"), MerdivenEventOdul::kKinds, false, out.ladder);
  ReadCoin(root.Child("police"), PoliceEventOdul::kKinds, true, out.police);
  ReadChest(root.Child("chest"), out.chest);
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

namespace {

// Returns the index of the first card with this name. With eventCard set, a card of another rarity
// is reported but its index is still returned. An unknown name is reported and gives 0, which is
// also a valid index, so the result may be used only if no error was added.
int CardNamed(const CardContent& cards, const std::string& name, const std::string& key,
              bool eventCard, engine::ContentErrors& errors) {
  for (std::size_t i = 0; i < cards.cards.size(); ++i) {
    if (cards.cards[i].name != name) continue;
    if (eventCard && cards.cards[i].rarity != kart::Kalite::eventer)
      errors.Add("events.json", key, "'" + name + "' must be an event card (rarity eventer)");
    return static_cast<int>(i);
  }
  errors.Add("events.json", key, "'" + name + "' is no card of cards.json");
  return 0;
}

// The event chest's exclusive cards are found in no other event, and its roll can always draw a
// card: the card pools grow with the age, so the first age's must hold one it weighs.
void CheckChest(EventContent& events, const CardContent& cards, engine::ContentErrors& errors) {
  EventContent::Chest& chest = events.chest;
  // Cleared first so that a repeated check does not append the numbers twice.
  chest.cardNumbers.clear();
  for (std::size_t i = 0; i < chest.cards.size(); ++i) {
    const std::string key = "chest.cards[" + std::to_string(i) + "]";
    const std::string& name = chest.cards[i];
    // Compares the name with the conquest card, the radar cards and the chest's own earlier
    // entries. Searching only the entries before i keeps a card from matching itself: in A, B, A
    // only the last A is reported.
    const bool elsewhere =
        name == events.conquest.card ||
        std::find(events.radar.cards.begin(), events.radar.cards.end(), name) !=
            events.radar.cards.end() ||
        std::find(chest.cards.begin(), chest.cards.begin() + static_cast<std::ptrdiff_t>(i),
                  name) != chest.cards.begin() + static_cast<std::ptrdiff_t>(i);
    if (elsewhere) errors.Add("events.json", key, "'" + name + "' is given elsewhere already");
    chest.cardNumbers.push_back(CardNamed(cards, name, key, true, errors));
  }
  bool drawable = false;
  for (std::size_t tier = 0; tier < chest.weights.size(); ++tier) {
    if (!(chest.weights[tier] > 0)) continue;
    // The last weight belongs to the chest's own card list and not to a rarity pool, so it can be
    // drawn from as soon as that list has an entry, whatever the age.
    if (tier == chest.weights.size() - 1) {
      drawable = drawable || !chest.cards.empty();
      continue;
    }
    // Relies on the rarity values matching the weight positions. With weights 0, 0, 5, 0, some
    // card of rarity value 2 must be available by age 1, or the chest is reported. If all weights
    // are 0, nothing is drawable and the same error appears.
    for (const CardInfo& c : cards.cards)
      drawable = drawable || (static_cast<std::size_t>(c.rarity) == tier && c.firstAge <= 1);
  }
  if (!drawable)
    errors.Add("events.json", "chest",
               "every pool the event chest weighs is empty in the first age: it could draw no "
               "card");
}

}  // namespace

// Fills in the card numbers as it checks, which is why events is not const. Conquest and chest
// cards must be event cards; the radar, ladder and police cards may have any rarity.
void CheckEvents(EventContent& events, const CardContent& cards, engine::ContentErrors& errors) {
  events.conquest.cardNumber =
      CardNamed(cards, events.conquest.card, "conquest.card", true, errors);
  for (std::size_t i = 0; i < events.radar.cards.size(); ++i)
    events.radar.cardNumbers[i] = CardNamed(
        cards, events.radar.cards[i], "radar.cards[" + std::to_string(i) + "]", false, errors);
  // The pairs hold pointers, so the loop writes the numbers into events itself and not into
  // copies. The name becomes the start of the place shown in errors, such as "police.kartlar[3]".
  for (auto [coin, name] :
       {std::pair{&events.ladder, "ladder"}, std::pair{&events.police, "police"}}) {
    const std::string at = name;
    for (std::size_t i = 0; i < coin->cards.size(); ++i)
      coin->cardNumbers[i] =
          CardNamed(cards, coin->cards[i], at + ".cards[" + std::to_string(i) + "]", false, errors);
    coin->kartNumbers.clear();
    for (std::size_t i = 0; i < coin->kartlar.size(); ++i)
      coin->kartNumbers.push_back(CardNamed(
          cards, coin->kartlar[i], at + ".kartlar[" + std::to_string(i) + "]", false, errors));
  }
  CheckChest(events, cards, errors);
}
