/*
 * Loads the equipment pieces and their frames in two stages. LoadEquipmentContent reads everything
 * it can, lets the faults pile up in the shared error list and returns the content only if it
 * added none. CheckEquipment runs afterwards, once the looks are known, and tests that every icon
 * named there exists. Values kept after a fault never reach a caller, because the error count
 * makes the load fail.
 */
#include "scenes/EquipmentContent.h"

#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "scenes/ContentReads.h"
#include "scenes/LookContent.h"

namespace {

using engine::ContentNode;
namespace itf = item_formulas;

constexpr const char* kFile = "equipment.json";
// The position of a name is the value it is cast to in ReadPiece, so these two lists must keep the
// order of the item::Nerelik and item::Kalite enumerators.
constexpr std::array<std::string_view, itf::kSlots> kSlotNames = {"Kafa", "Don", "El"};
constexpr std::array<std::string_view, itf::kQualities> kQualityNames = {"common", "rare", "epic",
                                                                         "legendery"};
// A worn piece's percentage cuts a preparation time by its share: it must stay well below all.
constexpr float kMostPercent = 50;

// Ties a JSON key to the slot allowed to carry it and to the PieceInfo member it fills. Through
// the member pointer, ReadPiece handles every percentage in one loop, and a further bonus needs
// only a new row in the table.
struct Bonus {
  const char* key;
  int slot;
  float PieceInfo::*field;
};
// The special percentages by the slot whose pieces carry them.
constexpr Bonus kBonuses[] = {
    {"TumCalisanlarKosuHiziYuzdesi", 0, &PieceInfo::TumCalisanlarKosuHiziYuzdesi},
    {"TumCalisanlarWorkingSpeedYuzdesi", 0, &PieceInfo::TumCalisanlarWorkingSpeedYuzdesi},
    {"KasiyerTekSeferdeisTamamlamaYuzdesi", 1, &PieceInfo::KasiyerTekSeferdeisTamamlamaYuzdesi},
    {"KasiyerWorkingSpeedYuzdesi", 1, &PieceInfo::KasiyerWorkingSpeedYuzdesi},
    {"TumCalisanlarTekSeferdeisTamamlamaYuzdesi", 2,
     &PieceInfo::TumCalisanlarTekSeferdeisTamamlamaYuzdesi},
    {"MukemmelSilahYuzdesi", 2, &PieceInfo::MukemmelSilahYuzdesi},
};

PieceInfo ReadPiece(ContentNode node) {
  PieceInfo p;
  const int slot = content_reads::ReadNameIndex(node, "slot", kSlotNames);
  p.slot = static_cast<item::Nerelik>(slot);
  p.quality =
      static_cast<item::Kalite>(content_reads::ReadNameIndex(node, "quality", kQualityNames));
  p.icon = node.String("icon");
  p.scrap = node.Bool("scrap", false);
  for (const Bonus& b : kBonuses) {
    // Bonuses are optional: an absent one keeps the 0 from PieceInfo.
    if (!node.Has(b.key)) continue;
    const float v = node.Float(b.key);
    // An unknown slot name was read as index 0, so such a piece can draw a second error here: with
    // a mistyped "El", its MukemmelSilahYuzdesi is reported as no bonus of a Kafa piece.
    if (b.slot != slot) {
      node.Error(b.key, "is not a bonus of a " + std::string(kSlotNames[slot]) + " piece");
      continue;
    }
    // Both ends are allowed, so 0 and 50 pass while 50.5 fails. The value is stored even after a
    // fault, which does no harm as the load then returns nothing.
    node.Check(std::isfinite(v) && v >= 0 && v <= kMostPercent, b.key,
               "must be a percentage from 0 to 50");
    p.*b.field = v;
  }
  node.Finish();
  return p;
}

void ReadFrames(ContentNode& root, const char* key,
                std::array<engine::ImageDef, itf::kQualities>& out) {
  std::vector<ContentNode> frames = root.Array(key);
  if (frames.size() != out.size()) root.Error(key, "must list 4 images, one for each quality");
  // A list of the wrong length is already reported; the double bound still reads the entries that
  // fit, so that their own faults show up in the same run.
  for (std::size_t i = 0; i < frames.size() && i < out.size(); ++i)
    out[i] = content_reads::ReadImage(frames[i]);
}

}  // namespace

std::optional<EquipmentContent> LoadEquipmentContent(const std::filesystem::path& dir,
                                                     engine::ContentErrors& errors) {
  // The list may already hold faults from other files, so success is judged by whether it grew and
  // not by whether it is empty.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / kFile, kFile, errors);
  if (!json) return std::nullopt;
  ContentNode root(*json, kFile, "", errors);
  EquipmentContent out;
  ReadFrames(root, "frames", out.frames);
  ReadFrames(root, "bigFrames", out.bigFrames);
  for (ContentNode node : root.Array("pieces"))
    out.pieces.push_back(ReadPiece(node));
  // The equipment chests draw from every quality; a quality without a piece to give is a fault.
  for (int q = 0; q < itf::kQualities; ++q) {
    // Scrap does not count: a file whose only epic piece is scrap fails for epic.
    bool found = false;
    for (const PieceInfo& p : out.pieces)
      found = found || (static_cast<int>(p.quality) == q && !p.scrap);
    if (!found)
      root.Error("pieces", "must hold a " + std::string(kQualityNames[q]) +
                               " piece that is not scrap, for the equipment chests");
  }
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

void CheckEquipment(const EquipmentContent& equipment, const LookContent& looks,
                    engine::ContentErrors& errors) {
  auto icon = [&](const std::string& name, const std::string& where) {
    if (!looks.HasIcon(name))
      errors.Add(kFile, where, "names no icon \"" + name + "\" (built-in or looks.json icons)");
  };
  // One index serves both lists, as both arrays have one entry per quality. The place given in an
  // error reads like "bigFrames[2].sprite".
  for (std::size_t i = 0; i < equipment.frames.size(); ++i) {
    icon(equipment.frames[i].sprite, "frames[" + std::to_string(i) + "].sprite");
    icon(equipment.bigFrames[i].sprite, "bigFrames[" + std::to_string(i) + "].sprite");
  }
  for (std::size_t i = 0; i < equipment.pieces.size(); ++i)
    icon(equipment.pieces[i].icon, "pieces[" + std::to_string(i) + "].icon");
}
