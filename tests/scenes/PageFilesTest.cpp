/*
 * Loads the shipped pages once per test and checks that they match what the code uses. The first
 * test takes the pages as they are: their number, the uniqueness of their element paths and their
 * bindings. The second damages copies in memory and looks for the matching error, so the files on
 * disk stay as they were. The last one follows the target of each burst back into the pages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "scenes/PageBindings.h"
#include "scenes/PageContent.h"
#include "tests/support/TestGame.h"

namespace {

// Every element path of a page, "Root/A/B".
void Paths(const engine::PageElement& e, const std::string& prefix, std::vector<std::string>& out) {
  // The root comes in with an empty prefix, so its path is its bare id. Two siblings that share an
  // id give equal paths: a Root with two children A yields Root, Root/A and Root/A, three paths of
  // which two are unique. The same id under different parents is allowed.
  std::string path = prefix.empty() ? e.id : prefix + "/" + e.id;
  out.push_back(path);
  for (const auto& c : e.children)
    Paths(c, path, out);
}

TEST(PageFilesTest, EveryPageFileLoadsWithUniqueIdsAndWhatItsCodeBinds) {
  engine::ContentErrors errors;
  auto pages = LoadPageContent(engine::ContentDirectory(), errors);
  ASSERT_TRUE(pages) << errors.Report();
  // The two lists are added up, so a page named in both would count twice and fail here.
  EXPECT_EQ(pages->pages.size(), PageUses().size() + TemplateUses().size())
      << "every page file is built or copied from, and no more";
  for (const auto& [id, page] : pages->pages) {
    SCOPED_TRACE(page.file);
    std::vector<std::string> paths;
    Paths(page.root, "", paths);
    std::set<std::string> unique(paths.begin(), paths.end());
    EXPECT_EQ(unique.size(), paths.size());
  }
  engine::ContentErrors bindingErrors;
  CheckPageBindings(*pages, bindingErrors);
  EXPECT_TRUE(bindingErrors.empty()) << bindingErrors.Report();
}

// Takes an element out of a loaded page.
bool Remove(engine::PageElement& parent, std::string_view path) {
  // The path starts below `parent`, unlike those of Paths. With no slash left, substr takes the
  // whole string and `head` is the element to erase; "TopButtons/MenuButton" first steps into
  // TopButtons, then erases MenuButton there.
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto it = parent.children.begin(); it != parent.children.end(); ++it) {
    if (it->id != head) continue;
    if (slash == std::string_view::npos) {
      parent.children.erase(it);
      return true;
    }
    // Only the first child with this id is searched, which is enough while sibling ids are unique.
    return Remove(*it, path.substr(slash + 1));
  }
  return false;
}

TEST(PageFilesTest, APageThatLacksWhatItsCodeBindsIsAnError) {
  engine::ContentErrors errors;
  auto pages = LoadPageContent(engine::ContentDirectory(), errors);
  ASSERT_TRUE(pages) << errors.Report();
  struct Case {
    const char* page;
    std::function<void(engine::PageFile&)> spoil;
    const char* expected;
  };
  const Case cases[] = {
      {"TopCanvas", [](engine::PageFile& p) { Remove(p.root, "TopButtons/MenuButton"); },
       "pages/hud.json: TopCanvas/TopButtons/MenuButton: is missing"},
      {"KaynakYok",
       [](engine::PageFile& p) {
         // The element stays and loses just its button, so the error is "must carry" and not "is
         // missing". Writing through the cast is defined because the page is a non-const copy.
         const_cast<engine::PageElement*>(p.Find("Panel/ShopButton"))->button.reset();
       },
       "pages/kaynakyok.json: KaynakYok/Panel/ShopButton: must carry a button"},
      {"BottomCanvas",
       [](engine::PageFile& p) {
         const_cast<engine::PageElement*>(p.Find("BottomBar/MarketButton/Text"))->label.reset();
       },
       "pages/bottom.json: BottomCanvas/BottomBar/MarketButton/Text: must carry a label"},
      {"EklentiUpgPage",
       [](engine::PageFile& p) { Remove(p.root, "Upgrade/Speed/SpeedButton/Effects"); },
       "pages/eklentiupgpage.json: EklentiUpgPage/Upgrade/Speed/SpeedButton/Effects: is missing"},
      {"Spawn", [](engine::PageFile& p) { Remove(p.root, "UpgEffect/Eff6"); },
       "pages/spawn.json: Spawn/UpgEffect/Eff6: is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // A fresh copy for each case keeps one case's damage out of the next one's report.
    PageContent spoilt = *pages;
    c.spoil(spoilt.pages.at(c.page));
    engine::ContentErrors found;
    CheckPageBindings(spoilt, found);
    EXPECT_NE(found.Report().find(c.expected), std::string::npos) << found.Report();
  }

  // Two faults in one copy: the check has to report both and not stop at the first.
  PageContent extra = *pages;
  engine::PageFile stray;
  stray.file = "pages/stray.json";
  stray.root.id = "Stray";
  extra.pages.emplace("Stray", stray);
  extra.pages.erase("Menu");
  engine::ContentErrors found;
  CheckPageBindings(extra, found);
  EXPECT_NE(found.Report().find("pages/stray.json: Stray: is a page the game never builds"),
            std::string::npos)
      << found.Report();
  EXPECT_NE(found.Report().find("pages: Menu: no page file has this root id"), std::string::npos)
      << found.Report();
}

TEST(PageFilesTest, EveryBurstFliesToAnElementOfThePages) {
  const GameContent& content = *ShippedContent();
  // The fixed count also keeps the loop below from passing on an empty list.
  ASSERT_EQ(content.bursts.bursts.size(), 26u);
  for (const BurstInfo& b : content.bursts.bursts) {
    if (!b.target.empty()) {
      EXPECT_TRUE(content.pages.FindElement(b.target)) << b.name;
    }
  }
}

}  // namespace
