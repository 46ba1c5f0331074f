#pragma once

#include <array>
#include <vector>

#include "collection/ItemFormulas.h"
#include "collection/item.h"
#include "engine/Engine.h"

// The equipment collection: the parent of every piece, in the authored order that numbers the
// pieces. Its statics are the owned pieces, the equipment-chest pools by quality (every piece
// that is not scrap, owned or not), the owned pieces of each slot and the piece worn in each
// slot (empty while nothing is worn). It keeps the rules of wearing and of fusion.
class itemler : public engine::Component {
 public:
  using Items = std::vector<engine::Handle<item>>;
  static inline Items Tumitemler{};
  static inline Items All_commons{};
  static inline Items All_rares{};
  static inline Items All_epics{};
  static inline Items All_legends{};
  static inline Items Kafalik{};
  static inline Items Gogusluk{};
  static inline Items Ellik{};
  static inline engine::Handle<item> GiyilenKafalik{};
  static inline engine::Handle<item> GiyilenGogusluk{};
  static inline engine::Handle<item> GiyilenEllik{};

  // The owned pieces of slot 0 to 2 (head, body, hand) and the slot's worn piece.
  static Items& SlotList(int slot);
  static engine::Handle<item>& Giyilen(int slot);
  // The equipment-chest pool of quality 0 to 3.
  static Items& Pool(int quality);

  static void AddtoList(Items& list, item* piece);
  static void RemovetoList(Items& list, item* piece);
  // Sorts by quality value, highest first; pieces of one quality may end in any order.
  static void KaliteyeGoreDiz(Items& list);
  static void Arrageit() { KaliteyeGoreDiz(Kafalik); }

  // Wears an owned piece that is not scrap: the slot's previous piece is taken off; "Giyilen" +
  // slot names it.
  static void Giy(item& piece);
  // Takes a worn piece off: the slot is empty, "Giyilen" + slot is -1.
  static void Cikar(item& piece);
  // Burns the fodder into the target in the order given and applies the experience gathered,
  // all saved as one change. The target itself, worn pieces, pieces not owned and pieces of
  // another slot are never burnt; scrap is.
  static void Fuse(item& target, const Items& fodder);

  // The lists are emptied, then every piece loads in child order.
  void Awake() override;

  static void ResetStatics();
};
