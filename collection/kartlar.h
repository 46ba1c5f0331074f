#pragma once

#include <array>
#include <vector>

#include "collection/CardFormulas.h"
#include "engine/Engine.h"

class kart;

// The commander card collection: the parent of every card object, in the authored order that
// numbers the cards. Its statics are the lists other parts of the game read: every card, the
// card-chest pools of the current age by rarity, and the owned cards. 0.5 s after the scene
// starts, and after every card level bought, it recomputes the twelve card multipliers of the
// shop (GameManager::Kart_*).
class kartlar : public engine::Component {
 public:
  using Cards = std::vector<engine::Handle<kart>>;
  static inline Cards Tumkartlar{};
  static inline Cards All_rare_karts{};
  static inline Cards All_epic_karts{};
  static inline Cards All_legend_karts{};
  static inline Cards AktifKartlar{};
  static constexpr std::array<int, card_formulas::kChestKinds> cikmaSayisi =
      card_formulas::kCardsPerChest;

  // The rarity weights of one card-chest kind: rare, epic, legendary (the fourth is not drawn).
  struct Yuzdeler {
    std::array<float, 4> CikmaYuzdesi{};
  };
  // One record per card-chest kind 0 to 3.
  std::array<Yuzdeler, card_formulas::kChestKinds> yuzdeInfo{};

  // Appends the card unless the list holds it; removes it if present.
  static void AddtoList(Cards& list, kart* card);
  static void RemovetoList(Cards& list, kart* card);
  // The card numbered `kartNum`; null when the collection has none.
  static kart* Numarali(int kartNum);

  // Sets every multiplier to 1 and adds each card's step x level to its kind's multiplier.
  void StartKartAyarlari();

  void Awake() override;
  void Start() override;

  static void ResetStatics();

 private:
  engine::Routine startlater();
};
