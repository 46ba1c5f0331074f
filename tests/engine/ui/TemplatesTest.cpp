/*
 * Checks that a page registered as a template library can be copied, by slash-separated path, into
 * a live world. Library() builds the page data in memory; the test registers it, makes copies
 * under a canvas, compares them and clears the registry again. The registry is reached through
 * static calls, not through the scene, so its content does not end with a test's UiScene.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Templates.h"
#include "tests/engine/ui/UiScene.h"

namespace {

engine::PageFile Library() {
  engine::PageFile page;
  page.file = "pages/library.json";
  page.root.id = "Spawn";
  page.root.active = false;
  engine::PageElement group;
  group.id = "Effects";
  engine::PageElement spark;
  spark.id = "Spark";
  spark.particles = engine::ParticlesDef{};
  engine::PageElement text;
  text.id = "Text";
  text.label = engine::LabelDef{};
  text.label->text = "+1";
  // push_back copies the element, so the tree is filled from the leaf up: a child added to `spark`
  // after `spark` went into `group` would be missing from the page.
  spark.children.push_back(text);
  group.children.push_back(spark);
  page.root.children.push_back(group);
  return page;
}

TEST(TemplatesTest, EachCopyIsAFreshShownObjectWithItsPartsAndChildren) {
  UiScene ui;
  // Starts from an empty registry, so that only the library registered here can answer the
  // lookups.
  engine::Templates::Clear();
  engine::Templates::Register(Library());
  EXPECT_TRUE(engine::Templates::Has("Spawn"));
  EXPECT_TRUE(engine::Templates::Has("Spawn/Effects/Spark/Text"));
  engine::Object* canvas = ui.NewCanvas("Canvas");

  engine::Object* a = engine::Templates::Instantiate(ui.world(), "Spawn/Effects/Spark", canvas);
  engine::Object* b = engine::Templates::Instantiate(ui.world(), "Spawn/Effects/Spark", canvas);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->parent(), canvas);
  EXPECT_EQ(a->name(), "Spark");
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(a->GetComponent<engine::ParticleSystem>());
  ASSERT_TRUE(a->Find("Text"));
  a->Find("Text")->GetComponent<engine::Label>()->text = "changed";
  EXPECT_EQ(b->Find("Text")->GetComponent<engine::Label>()->text, "+1") << "copies share nothing";

  EXPECT_TRUE(engine::Templates::Instantiate(ui.world(), "Spawn", canvas)->activeSelf())
      << "a copy shows even when its library's root starts hidden";
  EXPECT_EQ(engine::Templates::Instantiate(ui.world(), "Spawn/Nothing", canvas), nullptr);
  engine::Templates::Clear();
  EXPECT_FALSE(engine::Templates::Has("Spawn"));
}

}  // namespace
