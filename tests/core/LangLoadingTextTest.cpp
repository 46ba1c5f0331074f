// The loading scene's word, written from the language table once the first-run defaults exist.

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/ui/Label.h"
#include "localization/LangEN.h"
#include "localization/LangFLE.h"
#include "tests/support/TestGame.h"

namespace {

std::string LoadingWord(TestGame& game) {
  engine::Object* word = game.runtime().world().Find("LoadingPage/LoadingText");
  if (!word) return "(no loading word)";
  return word->GetComponent<engine::Label>()->text;
}

// On a first start the system language is chosen before the word is written.
TEST(LangLoadingTextTest, FirstStartShowsTheWordInTheSystemLanguage) {
  TestGame::Setup setup;
  setup.language = engine::SystemLanguage::Dutch;
  TestGame game(setup);
  game.Launch();
  game.Advance(0.5);
  EXPECT_EQ(GameManager::Language, 11);
  EXPECT_EQ(LoadingWord(game), LangFLE().loading());
}

// Later starts write the word before the save is loaded: a cold start shows it in English.
TEST(LangLoadingTextTest, LaterColdStartShowsTheWordInEnglish) {
  TestGame::Setup setup;
  setup.language = engine::SystemLanguage::Dutch;
  setup.prepareSave = [](engine::SaveStore& save) {
    save.Set("ilkgiris", 1);
    save.Set("Language", 11);
  };
  TestGame game(setup);
  game.Launch();
  game.Advance(0.5);
  EXPECT_EQ(LoadingWord(game), LangEN().loading());
  game.Advance(0.4);
  EXPECT_EQ(GameManager::Language, 11);
}

}  // namespace
