#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "collection/ItemFormulas.h"
#include "collection/item.h"
#include "engine/content/ContentReader.h"
#include "engine/ui/PageFile.h"

// One equipment piece as authored: its slot, quality, icon, whether it is scrap (fodder only),
// and the two special percentages of its slot (the others are 0).
struct PieceInfo {
  item::Nerelik slot = item::Nerelik::Kafa;
  item::Kalite quality = item::Kalite::common;
  bool scrap = false;
  std::string icon;
  float TumCalisanlarKosuHiziYuzdesi = 0;
  float TumCalisanlarWorkingSpeedYuzdesi = 0;
  float KasiyerTekSeferdeisTamamlamaYuzdesi = 0;
  float KasiyerWorkingSpeedYuzdesi = 0;
  float TumCalisanlarTekSeferdeisTamamlamaYuzdesi = 0;
  float MukemmelSilahYuzdesi = 0;
};

// content/equipment.json: the pieces in their authored order, which numbers them in the save
// file (append, never reorder), and the frames the equipment page draws around a piece of each
// quality (small in the lists, big in the detail):
//   {"frames": [4 images], "bigFrames": [4 images],
//    "pieces": [{"slot": "Kafa"|"Don"|"El", "quality", "icon", "scrap", and the slot's two
//                percentages by their field names}]}
struct EquipmentContent {
  std::array<engine::ImageDef, item_formulas::kQualities> frames{};
  std::array<engine::ImageDef, item_formulas::kQualities> bigFrames{};
  std::vector<PieceInfo> pieces;
};

// Reads and checks equipment.json; nullopt on any error.
std::optional<EquipmentContent> LoadEquipmentContent(const std::filesystem::path& contentDir,
                                                     engine::ContentErrors& errors);

struct LookContent;
// Every icon the equipment names exists.
void CheckEquipment(const EquipmentContent& equipment, const LookContent& looks,
                    engine::ContentErrors& errors);
