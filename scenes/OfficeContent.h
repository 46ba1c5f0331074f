#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/OfisEsya.h"
#include "engine/content/ContentReader.h"

struct LookContent;

// content/office.json: the office furniture in save order (its place in the list is the number
// its save keys carry), each with the kind of bonus it gives, its highest level and its price
// base:
//   {"pieces": [{"kind": "str|hp|stun|combo|regen|kazanc", "maxLevel": n, "CrystalStartFiyat": b}]}
// The same office stands in every age's shop.
struct OfficeContent {
  // The age move carries the keys of pieces 0 to 7 into the next age.
  static constexpr std::size_t kMostPieces = 8;
  struct Piece {
    OfisEsya::Ozellik kind = OfisEsya::Ozellik::str;
    int maxLevel = 1;
    int CrystalStartFiyat = 1;
  };
  std::vector<Piece> pieces;
};

std::optional<OfficeContent> LoadOfficeContent(const std::filesystem::path& contentDir,
                                               engine::ContentErrors& errors);

// The furniture's looks fit its pieces: as many pieces, and for each a stage and a picture for
// every level and one stage before the buy.
void CheckOffice(const OfficeContent& office, const LookContent& looks,
                 engine::ContentErrors& errors);
