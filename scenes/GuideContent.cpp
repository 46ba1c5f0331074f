/*
 * Reads guide.json into a set of page element paths and checks them in two stages. Loading looks
 * at the file alone: its keys, the list lengths and the names that are required. The check against
 * the pages is a separate call, because it needs the page content, which comes from another
 * loader.
 */
#include "scenes/GuideContent.h"

#include <nlohmann/json.hpp>

#include "scenes/PageContent.h"

namespace {

constexpr const char* kFile = "guide.json";

void ReadItems(engine::ContentNode& root, const char* key,
               std::array<std::string, GuideContent::kItems>& out) {
  std::vector<std::string> paths = root.StringArray(key);
  // The length is checked before copying, as a longer list would be written past the end of the
  // fixed array. On a mismatch the output keeps its empty strings and the added error fails the
  // load.
  if (paths.size() != out.size()) {
    root.Error(key, "must list " + std::to_string(out.size()) + " items, not " +
                        std::to_string(paths.size()));
    return;
  }
  std::copy(paths.begin(), paths.end(), out.begin());
}

}  // namespace

std::optional<GuideContent> LoadGuideContent(const std::filesystem::path& dir,
                                             engine::ContentErrors& errors) {
  // The error list is shared with the other loaders, so success is judged by growth: 3 lines
  // before and 3 after means this file is fine.
  std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / kFile, kFile, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, kFile, "", errors);
  GuideContent out;
  out.circle = root.String("circle");
  root.Check(!out.circle.empty(), "circle", "must name the hint circle");
  out.bottomCanvas = root.String("bottomCanvas");
  out.topCanvasSecond = root.String("topCanvasSecond");
  ReadItems(root, "topItems", out.topItems);
  ReadItems(root, "bottomItems", out.bottomItems);
  // A list of the wrong length leaves this item empty, so it is reported here as well.
  root.Check(!out.bottomItems[2].empty(), "bottomItems",
             "item 2 must name the general upgrade button");
  // Comes before the count is compared, so that an error added here still fails the load.
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

void CheckGuideTargets(const GuideContent& guide, const PageContent& pages,
                       engine::ContentErrors& errors) {
  auto check = [&](const std::string& path, const std::string& key) {
    // An empty path is allowed and skipped; the required ones were already checked while loading.
    if (!path.empty() && !pages.FindElement(path))
      errors.Add(kFile, key, "names no page element \"" + path + "\"");
  };
  check(guide.circle, "circle");
  check(guide.bottomCanvas, "bottomCanvas");
  check(guide.topCanvasSecond, "topCanvasSecond");
  for (std::size_t i = 0; i < GuideContent::kItems; ++i) {
    // The index goes into the key, so an error names the exact entry, such as "topItems[3]".
    check(guide.topItems[i], "topItems[" + std::to_string(i) + "]");
    check(guide.bottomItems[i], "bottomItems[" + std::to_string(i) + "]");
  }
}
