/*
 * Reads office.json into the ordered list of furniture pieces and, in a second step, checks that
 * the looks loaded from looks.json fit that list. Problems go into the caller's error list instead
 * of ending the read at the first one, and the loader returns nothing if that list grew.
 * CheckOffice takes its expected counts from the pieces, so it runs on content that has already
 * loaded.
 */
#include "scenes/OfficeContent.h"

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "scenes/ContentReads.h"
#include "scenes/LookContent.h"

namespace {

// The messages in ReadPiece spell out both limits as text, so a new limit needs new wording there
// too.
constexpr int kHighestLevel = 50;
constexpr int kHighestBase = 1000;

// The kinds' names in the order of OfisEsya::Ozellik.
constexpr std::array<std::string_view, 6> kKinds = {"str",   "hp",    "stun",
                                                    "combo", "regen", "kazanc"};

// The place of the name in kKinds is cast straight to the enum, so the two must keep the same
// order. A piece that fails a check is still returned; the error it leaves makes LoadOfficeContent
// drop the whole list.
OfficeContent::Piece ReadPiece(engine::ContentNode node) {
  OfficeContent::Piece p;
  p.kind = static_cast<OfisEsya::Ozellik>(content_reads::ReadNameIndex(node, "kind", kKinds));
  p.maxLevel = node.Int("maxLevel");
  node.Check(p.maxLevel >= 1 && p.maxLevel <= kHighestLevel, "maxLevel", "must be 1 to 50");
  p.CrystalStartFiyat = node.Int("CrystalStartFiyat");
  node.Check(p.CrystalStartFiyat >= 1 && p.CrystalStartFiyat <= kHighestBase, "CrystalStartFiyat",
             "must be 1 to 1000");
  node.Finish();
  return p;
}

}  // namespace

std::optional<OfficeContent> LoadOfficeContent(const std::filesystem::path& dir,
                                               engine::ContentErrors& errors) {
  const std::string name = "office.json";
  // The list may already hold errors of other files, so only growth from here on counts as a
  // failure of this one.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  OfficeContent out;
  for (engine::ContentNode piece : root.Array("pieces"))
    out.pieces.push_back(ReadPiece(piece));
  root.Check(!out.pieces.empty() && out.pieces.size() <= OfficeContent::kMostPieces, "pieces",
             "must list 1 to 8 pieces: the next age keeps pieces 0 to 7");
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

void CheckOffice(const OfficeContent& office, const LookContent& looks,
                 engine::ContentErrors& errors) {
  const auto& furniture = looks.office.furniture;
  // The loop below indexes both lists with the same number, so unequal lengths end the check here.
  if (furniture.size() != office.pieces.size()) {
    errors.Add("looks.json", "office.furniture",
               "must list a look for each of the " + std::to_string(office.pieces.size()) +
                   " pieces of office.json");
    return;
  }
  for (std::size_t i = 0; i < furniture.size(); ++i) {
    // Levels count from 0, hence the one more: a maxLevel of 3 gives levels 0 to 3 and asks for 4
    // stages and 4 pictures.
    const auto levels = static_cast<std::size_t>(office.pieces[i].maxLevel) + 1;
    const std::string at = "office.furniture[" + std::to_string(i) + "]";
    if (furniture[i].stages.size() != levels)
      errors.Add(
          "looks.json", at + ".stages",
          "must list " + std::to_string(levels) +
              " stages: one before the buy and one for each level up to the highest but one, "
              "as piece " +
              std::to_string(i) + " of office.json has levels 0 to " +
              std::to_string(office.pieces[i].maxLevel));
    if (furniture[i].pictures.size() != levels)
      errors.Add("looks.json", at + ".pictures",
                 "must list " + std::to_string(levels) + " pictures, one for each of levels 0 to " +
                     std::to_string(office.pieces[i].maxLevel));
  }
}
