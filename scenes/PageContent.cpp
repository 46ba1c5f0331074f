/*
 * Loads the page files of a content directory into a map keyed by root id, finds pages and
 * elements in it, and walks their trees to check sprite names. Styles are read first because every
 * page file is loaded against them; the binding check comes last and runs only if reading added no
 * error. The sprite check is a separate pass, since it also needs the looks content.
 */
#include "scenes/PageContent.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "scenes/LookContent.h"
#include "scenes/PageBindings.h"

namespace {

// Goes down the tree depth first, growing the path as it goes ("TopCanvas", then
// "TopCanvas/Wallet"), so an error names the exact element and key. An empty sprite name counts as
// no sprite and passes.
void CheckSprites(const engine::PageElement& e, const std::string& parentPath,
                  const std::string& file, const LookContent& looks,
                  engine::ContentErrors& errors) {
  const std::string path = parentPath.empty() ? e.id : parentPath + "/" + e.id;
  auto check = [&](const std::string& sprite, const char* key) {
    if (!sprite.empty() && !looks.HasIcon(sprite))
      errors.Add(file, path + "." + key,
                 "names no icon \"" + sprite + "\" (built-in or looks.json icons)");
  };
  if (e.image) check(e.image->sprite, "image.sprite");
  if (e.particles) check(e.particles->sprite, "particles.sprite");
  if (e.label) {
    for (const std::string& sprite : e.label->sprites)
      check(sprite, "label.sprites");
  }
  for (const engine::PageElement& child : e.children)
    CheckSprites(child, path, file, looks, errors);
}

}  // namespace

const engine::PageFile& PageContent::Page(std::string_view id) const {
  auto it = pages.find(id);
  if (it == pages.end()) throw std::out_of_range("no page \"" + std::string(id) + "\"");
  return it->second;
}

// Splits at the first slash: "TopCanvas/Wallet/Para" looks up page "TopCanvas" and hands
// "Wallet/Para" to its Find. A path without a slash hands over an empty rest. An unknown page
// gives nullptr here, where Page() throws.
const engine::PageElement* PageContent::FindElement(std::string_view path) const {
  std::size_t slash = path.find('/');
  auto it = pages.find(path.substr(0, slash));
  if (it == pages.end()) return nullptr;
  return it->second.Find(slash == std::string_view::npos ? std::string_view{}
                                                         : path.substr(slash + 1));
}

std::optional<PageContent> LoadPageContent(const std::filesystem::path& contentDir,
                                           engine::ContentErrors& errors) {
  const std::filesystem::path dir = contentDir / "pages";
  // The list may already hold errors of other content, so success means that it did not grow, not
  // that it is empty.
  std::size_t before = errors.lines().size();
  auto styles = engine::LoadPageStyles(dir / "styles.json", "pages/styles.json", errors);
  if (!styles) return std::nullopt;
  PageContent out;
  out.styles = std::move(*styles);

  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".json" && entry.path().filename() != "styles.json")
      files.push_back(entry.path());
  }
  if (ec) errors.Add("pages", "", "cannot be listed: " + ec.message());
  // Directory order is unspecified; sorting fixes the order of the errors and which of two files
  // with the same id is reported as the repeat.
  std::sort(files.begin(), files.end());
  std::map<std::string, std::string> fileOf;
  for (const auto& file : files) {
    const std::string name = "pages/" + file.filename().string();
    auto page = engine::LoadPageFile(file, name, out.styles, errors);
    // A page that fails to load is skipped rather than ending the loop, so one run also reports
    // the errors of the files after it.
    if (!page) continue;
    // A copy, because the page that holds the id is moved into the map below.
    const std::string id = page->root.id;
    if (auto [it, fresh] = fileOf.emplace(id, name); !fresh) {
      errors.Add(name, id, "repeats the page id of " + it->second);
      continue;
    }
    out.pages.emplace(id, std::move(*page));
  }
  if (errors.lines().size() != before) return std::nullopt;
  // Needs the complete set of pages; after a failed load it would also report the skipped pages as
  // absent.
  CheckPageBindings(out, errors);
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

void CheckPageSprites(const PageContent& pages, const LookContent& looks,
                      engine::ContentErrors& errors) {
  for (const auto& [id, page] : pages.pages)
    CheckSprites(page.root, "", page.file, looks, errors);
}
