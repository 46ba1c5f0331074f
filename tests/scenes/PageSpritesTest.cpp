/*
 * Loads a fixture page with its styles, gives the sprite check one drawn icon to find, and
 * compares the complete list of errors with the expected one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenes/LookContent.h"
#include "scenes/PageContent.h"

namespace {

const std::filesystem::path kDir = std::filesystem::path(BRELLIK_TEST_FIXTURES) / "pages";

TEST(PageSpritesTest, ASpriteThatIsNoIconIsAnErrorNamingTheElement) {
  engine::ContentErrors errors;
  auto styles = engine::LoadPageStyles(kDir / "styles.json", "pages/styles.json", errors);
  ASSERT_TRUE(styles) << errors.Report();
  auto page = engine::LoadPageFile(kDir / "unknown-sprite.json", "pages/unknown-sprite.json",
                                   *styles, errors);
  ASSERT_TRUE(page) << errors.Report();
  PageContent pages;
  pages.pages.emplace(page->root.id, *page);
  LookContent looks;
  // This is the one drawn icon added, so any other sprite name on the page has to be a built-in
  // icon to pass.
  looks.icons["icon_drawn"] = {engine::IconFigure{
      engine::IconFigure::Kind::Circle, {{0.5f, 0.5f}}, 0.4f, 0, engine::Color::White()}};

  // The check adds to the same collector the loaders wrote to, so an error left over from loading
  // would show up in the comparison too.
  CheckPageSprites(pages, looks, errors);
  // No sprite, a built-in icon and a drawn one pass; a style's sprite counts as the element's.
  const std::vector<std::string> expected = {
      "pages/unknown-sprite.json: Shelf/Styled.image.sprite: names no icon \"panel_dark\" "
      "(built-in or looks.json icons)",
      "pages/unknown-sprite.json: Shelf/Styled/Badge.image.sprite: names no icon "
      "\"icon_missing\" (built-in or looks.json icons)",
      "pages/unknown-sprite.json: Shelf/Styled/Sparkles.particles.sprite: names no icon "
      "\"spark_missing\" (built-in or looks.json icons)",
      "pages/unknown-sprite.json: Shelf/Styled/Copies.label.sprites: names no icon "
      "\"copy_missing\" (built-in or looks.json icons)"};
  // Comparing whole lists also fails on an extra error or a changed order.
  EXPECT_EQ(errors.lines(), expected);
}

}  // namespace
