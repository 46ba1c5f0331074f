#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentReader.h"
#include "engine/ui/PageFile.h"

// content/pages/: the shared styles (styles.json) and every page file, each named by its root
// element's id, which is unique across the files.
struct PageContent {
  engine::PageStyles styles;
  std::map<std::string, engine::PageFile, std::less<>> pages;

  // The page whose root is `id`; throws std::out_of_range when there is none (the content
  // check makes sure every page the game builds is there).
  const engine::PageFile& Page(std::string_view id) const;
  // An element by its page's root id and its path below it: "TopCanvas/Wallet/Para".
  const engine::PageElement* FindElement(std::string_view path) const;
};

// Reads every page file and checks it, its styles, and that it holds what the game's code binds;
// nullopt on any error.
std::optional<PageContent> LoadPageContent(const std::filesystem::path& contentDir,
                                           engine::ContentErrors& errors);

struct LookContent;
// Every sprite the pages name, their images' and their particle effects', is an icon: a built-in
// one or one of looks.json's. An unknown name would be drawn as a plain rectangle.
void CheckPageSprites(const PageContent& pages, const LookContent& looks,
                      engine::ContentErrors& errors);
