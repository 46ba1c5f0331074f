#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "collection/CardFormulas.h"
#include "collection/kart.h"
#include "engine/content/ContentReader.h"
#include "engine/ui/PageFile.h"

// One commander card as authored: its name, rarity, shop bonus kind and step, the first age its
// card chests may give it, its battle stats per operation level and its portraits (icons).
struct CardInfo {
  std::string name;
  kart::Kalite rarity = kart::Kalite::rare;
  kart::Ozellik bonus = kart::Ozellik::otopark;
  float step = 0;
  int firstAge = 1;
  int hp = 0, str = 0;
  float stun = 0, combo = 0, regen = 0;
  std::string portrait;
  std::string lockedPortrait;
};

// content/cards.json: the cards in their authored order, which numbers them in the save file
// (append, never reorder), and what the collection and its page share:
//   {"bonusIcons": [12 icons, by bonus kind], "cardBacks": [4 images, by rarity],
//    "chestWeights": [4 rows of 4 weights, by card-chest kind], "operationLevelCaps": [11],
//    "chestPictures": [4 pairs of icons, closed and open, by card-chest kind],
//    "tutorialCard": the name of the card the tutorial's first chest gives,
//    "cards": [{"name", "rarity", "bonus", "step", "firstAge", "hp", "str", "stun", "combo",
//               "regen", "portrait", "lockedPortrait"}]}
struct CardContent {
  std::array<std::string, card_formulas::kBonusKinds> bonusIcons{};
  std::array<engine::ImageDef, card_formulas::kRarities> cardBacks{};
  std::array<std::array<float, 4>, card_formulas::kChestKinds> chestWeights{};
  // By card level 0 to 10, the highest operation level the commander page lets a card reach.
  std::vector<int> operationLevelCaps;
  // The card-chest page's pictures of each kind of chest: closed, open.
  std::array<std::array<std::string, 2>, card_formulas::kChestKinds> chestPictures{};
  // The card the tutorial's first card chest gives (its index in `cards`).
  int tutorialCard = 0;
  std::vector<CardInfo> cards;
};

// Reads and checks cards.json; nullopt on any error. The checks that need the other content
// (icons, the number of ages) are CheckCards'.
std::optional<CardContent> LoadCardContent(const std::filesystem::path& contentDir,
                                           engine::ContentErrors& errors);

struct LookContent;
// Every icon the cards and the card chests name exists; every first age is one of the `ages`; and
// in every age each rarity a card chest's weights can draw has a card.
void CheckCards(const CardContent& cards, const LookContent& looks, int ages,
                engine::ContentErrors& errors);
