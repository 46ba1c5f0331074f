#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/ContentReader.h"
#include "progression/GuideManager.h"

struct PageContent;

// content/guide.json: the hint circle of the first two ages and the head-up items its hints
// address by index, each a page element path ("BottomCanvas/BottomBar/OrdersButton") or "" for
// an index this head-up layout has no item for.
//   {"circle": path, "bottomCanvas": path, "topCanvasSecond": path, "topItems": [7 paths],
//    "bottomItems": [7 paths]}
// Bottom item 2, the general upgrade button that the first hint reveals, must be named.
struct GuideContent {
  static constexpr std::size_t kItems = GuideManager::kItems;
  std::string circle;
  std::string bottomCanvas;
  std::string topCanvasSecond;
  std::array<std::string, kItems> topItems;
  std::array<std::string, kItems> bottomItems;
};

std::optional<GuideContent> LoadGuideContent(const std::filesystem::path& contentDir,
                                             engine::ContentErrors& errors);
// Every path named must be an element of a page file.
void CheckGuideTargets(const GuideContent& guide, const PageContent& pages,
                       engine::ContentErrors& errors);
