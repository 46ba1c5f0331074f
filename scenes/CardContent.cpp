/*
 * Loads the commander cards and the chest settings from cards.json, then checks them against the
 * rest of the content. LoadCardContent reads the sections in turn, keeps going after a bad one so
 * that a single run reports as much as it can, and returns nothing if an error was added. What
 * depends on icons or the number of ages waits for CheckCards, which takes the loaded result.
 * Cards are referred to by their index in the list, so their order carries meaning.
 */
#include "scenes/CardContent.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/text/NumberText.h"
#include "scenes/ContentReads.h"
#include "scenes/LookContent.h"

namespace {

using engine::ContentNode;
namespace cf = card_formulas;

constexpr const char* kFile = "cards.json";

// The names content uses, as the code names the values.
constexpr std::array<std::string_view, cf::kRarities> kRarityNames = {"rare", "epic", "legendery",
                                                                      "eventer"};
// A name's place in this table is cast straight to kart::Ozellik and also compared with the kind
// numbers of card_formulas, so the order must match both. The same holds for kRarityNames and
// kart::Kalite.
constexpr std::array<std::string_view, cf::kBonusKinds> kBonusNames = {
    "otopark",       "kasalar",       "kazanc",         "orderalani",
    "promosyon",     "offlinekazanc", "musterikosma",   "durakotobushiz",
    "calisanlarhiz", "reklambonus",   "kristalbankasi", "aracci"};

bool Finite(double v) {
  return std::isfinite(v);
}

// Reads one card and reports its faults on its own node. A card with faults is still returned,
// which keeps the indices of the cards after it right; the caller drops the whole result later.
CardInfo ReadCard(ContentNode node) {
  CardInfo c;
  c.name = node.String("name");
  node.Check(!c.name.empty(), "name", "must not be empty");
  c.rarity = static_cast<kart::Kalite>(content_reads::ReadNameIndex(node, "rarity", kRarityNames));
  c.bonus = static_cast<kart::Ozellik>(content_reads::ReadNameIndex(node, "bonus", kBonusNames));
  c.step = node.Float("step");
  // The step is a share per card level: 0.05 adds 5% a level, so 50% at level 10.
  node.Check(Finite(c.step) && c.step > 0 && c.step <= 1, "step", "must be above 0 and at most 1");
  c.firstAge = node.Int("firstAge");
  node.Check(c.firstAge >= 1, "firstAge", "must be an age from 1");
  c.hp = node.Int("hp");
  c.str = node.Int("str");
  node.Check(c.hp >= 0, "hp", "must not be negative");
  node.Check(c.str >= 0, "str", "must not be negative");
  c.stun = node.Float("stun");
  c.combo = node.Float("combo");
  c.regen = node.Float("regen");
  for (auto [key, v] :
       {std::pair<const char*, float>{"stun", c.stun}, {"combo", c.combo}, {"regen", c.regen}})
    node.Check(Finite(v) && v >= 0, key, "must be a number of 0 or more");
  c.portrait = node.String("portrait");
  c.lockedPortrait = node.String("lockedPortrait");
  node.Finish();
  return c;
}

}  // namespace

std::optional<CardContent> LoadCardContent(const std::filesystem::path& dir,
                                           engine::ContentErrors& errors) {
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / kFile, kFile, errors);
  if (!json) return std::nullopt;
  ContentNode root(*json, kFile, "", errors);
  CardContent out;

  // A list of the wrong length is reported, and the loop copies only the common part, so neither
  // array is overrun. The card backs, chest rows and pictures below follow the same pattern.
  const std::vector<std::string> icons = root.StringArray("bonusIcons");
  if (icons.size() != out.bonusIcons.size())
    root.Error("bonusIcons", "must name 12 icons, one for each bonus kind");
  for (std::size_t i = 0; i < icons.size() && i < out.bonusIcons.size(); ++i)
    out.bonusIcons[i] = icons[i];

  std::vector<ContentNode> backs = root.Array("cardBacks");
  if (backs.size() != out.cardBacks.size())
    root.Error("cardBacks", "must list 4 images, one for each rarity");
  for (std::size_t i = 0; i < backs.size() && i < out.cardBacks.size(); ++i)
    out.cardBacks[i] = content_reads::ReadImage(backs[i]);

  std::vector<ContentNode> rows = root.Array("chestWeights");
  if (rows.size() != out.chestWeights.size())
    root.Error("chestWeights", "must list 4 rows, one for each card-chest kind");
  for (std::size_t k = 0; k < rows.size() && k < out.chestWeights.size(); ++k) {
    const auto& raw = rows[k].raw();
    bool ok = raw.is_array() && raw.size() == 4;
    // The type test must stand before get, which throws on a string, for example; ok in the loop
    // condition ends the scan at the first bad weight.
    for (std::size_t i = 0; ok && i < 4; ++i) {
      ok = raw[i].is_number() && Finite(raw[i].get<double>()) && raw[i].get<double>() >= 0;
      if (ok) out.chestWeights[k][i] = raw[i].get<float>();
    }
    // Only the first three weights count towards the sum: {0, 0, 0, 5} is refused although its
    // total is 5, while {70, 25, 5, 0} passes.
    if (!ok)
      rows[k].Error("must be 4 weights of 0 or more (rare, epic, legendary, unused)");
    else if (out.chestWeights[k][0] + out.chestWeights[k][1] + out.chestWeights[k][2] <= 0)
      rows[k].Error("must give one of the first three rarities a weight above 0");
  }

  out.operationLevelCaps = root.IntArray("operationLevelCaps");
  if (out.operationLevelCaps.size() != static_cast<std::size_t>(cf::kMaxLevel + 1))
    root.Error("operationLevelCaps",
               "must list 11 operation levels, one for each card level 0 to 10");
  // Each cap is compared with the one before it: 10, 20, 15 is an error at the third, while equal
  // neighbours such as 20, 20 pass.
  for (std::size_t i = 0; i < out.operationLevelCaps.size(); ++i) {
    const int cap = out.operationLevelCaps[i];
    if (cap < 1 || cap > cf::kMaxOperationLevel)
      root.Error("operationLevelCaps", "must hold operation levels from 1 to 100");
    else if (i > 0 && cap < out.operationLevelCaps[i - 1])
      root.Error("operationLevelCaps", "must not fall as the card level rises");
  }

  std::vector<ContentNode> pictures = root.Array("chestPictures");
  if (pictures.size() != out.chestPictures.size())
    root.Error("chestPictures", "must list 4 pairs of pictures, one for each card-chest kind");
  for (std::size_t k = 0; k < pictures.size() && k < out.chestPictures.size(); ++k) {
    const auto& raw = pictures[k].raw();
    if (raw.is_array() && raw.size() == 2 && raw[0].is_string() && raw[1].is_string()) {
      out.chestPictures[k] = {raw[0].get<std::string>(), raw[1].get<std::string>()};
    } else {
      pictures[k].Error("must be two icons: the chest closed and open");
    }
  }
  // Kept as a name until the cards are read; only then can it be turned into an index.
  const std::string tutorialCard = root.String("tutorialCard");

  std::vector<ContentNode> cards = root.Array("cards");
  if (cards.empty()) root.Error("cards", "must list at least one card");
  std::set<std::string> names;
  for (ContentNode& node : cards) {
    out.cards.push_back(ReadCard(node));
    if (!names.insert(out.cards.back().name).second)
      node.Error("name", "repeats the card \"" + out.cards.back().name + "\"");
  }

  // The tutorial's card is a card of the collection that a card chest could give.
  const auto tutorial = std::find_if(out.cards.begin(), out.cards.end(),
                                     [&](const CardInfo& c) { return c.name == tutorialCard; });
  // The stored number is the distance from the first card, so the third card gives 2. On either
  // error tutorialCard keeps its default 0, which no caller sees because the load then fails.
  if (tutorial == out.cards.end())
    root.Error("tutorialCard", "names no card \"" + tutorialCard + "\"");
  else if (tutorial->rarity == kart::Kalite::eventer)
    root.Error("tutorialCard", "must not be an event card");
  else
    out.tutorialCard = static_cast<int>(tutorial - out.cards.begin());

  // A card that shortens a time acts as 2 - m = 1 - (the sum of its kind's steps x levels): the
  // kind's cards, every one at the top level, must leave a tenth of the time.
  for (int kind = 0; kind < cf::kBonusKinds; ++kind) {
    if (!cf::ShortensTime(kind)) continue;
    // With steps 0.02, 0.03 and 0.03 at level 10 the cut is 0.8, leaving a fifth of the time;
    // steps adding up to 0.1 would leave none and are refused.
    float most = 0;
    for (const CardInfo& c : out.cards)
      if (static_cast<int>(c.bonus) == kind) most += c.step * static_cast<float>(cf::kMaxLevel);
    if (most > cf::kMostTimeCut)
      root.Error("cards", "the cards of bonus \"" + std::string(kBonusNames[kind]) +
                              "\" shorten its time by " + engine::FormatFixed(most * 100, 0) +
                              "% at the top level; at most 90% is allowed");
  }
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

void CheckCards(const CardContent& cards, const LookContent& looks, int ages,
                engine::ContentErrors& errors) {
  auto icon = [&](const std::string& name, const std::string& where) {
    if (!looks.HasIcon(name))
      errors.Add(kFile, where, "names no icon \"" + name + "\" (built-in or looks.json icons)");
  };
  for (std::size_t i = 0; i < cards.bonusIcons.size(); ++i)
    icon(cards.bonusIcons[i], "bonusIcons[" + std::to_string(i) + "]");
  for (std::size_t i = 0; i < cards.cardBacks.size(); ++i)
    icon(cards.cardBacks[i].sprite, "cardBacks[" + std::to_string(i) + "].sprite");
  for (std::size_t k = 0; k < cards.chestPictures.size(); ++k) {
    for (std::size_t i = 0; i < 2; ++i)
      icon(cards.chestPictures[k][i],
           "chestPictures[" + std::to_string(k) + "][" + std::to_string(i) + "]");
  }
  for (std::size_t i = 0; i < cards.cards.size(); ++i) {
    const CardInfo& c = cards.cards[i];
    const std::string at = "cards[" + std::to_string(i) + "]";
    icon(c.portrait, at + ".portrait");
    icon(c.lockedPortrait, at + ".lockedPortrait");
    // Only the upper bound is tested here; ReadCard has already refused ages below 1.
    if (c.firstAge > ages)
      errors.Add(kFile, at + ".firstAge",
                 "must be one of the " + std::to_string(ages) + " ages (zones.json)");
  }
  // The chests draw a rarity by its weight, then a card of that rarity whose first age has come.
  static constexpr const char* kTiers[] = {"rare", "epic", "legendary"};
  // A card becomes available at its firstAge and stays so, which puts the gaps in the early ages.
  // If the earliest epic card has firstAge 3 and a chest weighs epic, ages 1 and 2 are reported.
  for (int age = 1; age <= ages; ++age) {
    for (int tier = 0; tier < 3; ++tier) {
      // One chest kind with a weight above 0 is enough to require a card of this rarity. The
      // fourth weight is unused and has no tier here.
      bool weighed = false;
      for (const auto& w : cards.chestWeights)
        weighed = weighed || w[static_cast<std::size_t>(tier)] > 0;
      if (!weighed) continue;
      bool found = false;
      for (const CardInfo& c : cards.cards)
        found = found || (static_cast<int>(c.rarity) == tier && c.firstAge <= age);
      if (!found)
        errors.Add(kFile, "cards",
                   "age " + std::to_string(age) + " has no " + kTiers[tier] +
                       " card for the card chests that weigh that rarity");
    }
  }
}
