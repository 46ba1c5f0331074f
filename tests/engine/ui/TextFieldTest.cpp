/*
 * Drives a text field along its two input routes and checks which characters end up in its text.
 * Typed text goes through Input::FeedText and is read after frames have run, while text from
 * ScreenKeyboard::Deliver is checked at once. The field must hold the focus first, from a tap or
 * from Focus(), or its text stays as it was.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/input/Input.h"
#include "engine/platform/ScreenKeyboard.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Input;
using engine::ScreenKeyboard;
using engine::TextField;

// A field on a canvas, tappable, with its label, taking at most five ASCII letters.
class TextFieldTest : public ::testing::Test, public UiScene {
 protected:
  TextFieldTest() {
    engine::Object* canvas = NewCanvas("Canvas");
    engine::Object* o = Element(canvas, "Field", {0, 0}, {600, 120});
    o->AddComponent<engine::Image>();
    o->AddComponent<engine::Button>();
    label = o->AddComponent<engine::Label>();
    field = o->AddComponent<TextField>();
    field->textLabel = label;
    field->characterLimit = 5;
    // The rule gets one whole character, which may be several UTF-8 bytes, so the size test
    // refuses those before isalpha looks at a byte. The cast is needed because isalpha is
    // undefined for negative char values.
    field->accepts = [](std::string_view c) {
      return c.size() == 1 && std::isalpha(static_cast<unsigned char>(c[0]));
    };
    Frame();
  }
  void Type(const std::string& text) {
    Input::FeedText(text);
    Frame();
    Frame();
  }
  engine::Label* label = nullptr;
  TextField* field = nullptr;
};

TEST_F(TextFieldTest, TypingCountsOnlyOnceTheFieldIsTapped) {
  Type("abc");
  EXPECT_EQ(field->text, "") << "no focus, no text";
  EXPECT_FALSE(ScreenKeyboard::open());
  ASSERT_TRUE(driver().TapItem("Field").delivered);
  EXPECT_TRUE(field->focused());
  EXPECT_TRUE(ScreenKeyboard::open()) << "a tap asks for the screen keyboard";
  Type("abc");
  EXPECT_EQ(field->text, "abc");
  EXPECT_EQ(label->text, "abc");
  EXPECT_FALSE(label->richText) << "typed tags are shown, not read";
}

TEST_F(TextFieldTest, TheRulesHoldForTypedAndDeliveredText) {
  // The last input is split before its `b` because a hex escape takes in all hex digits that
  // follow, and b is one.
  struct Case {
    const char* input;
    const char* kept;
  } cases[] = {
      {"ab1c", "abc"},        // refused characters are skipped
      {"abcdefgh", "abcde"},  // the limit
      {"a\tb\nc", "abc"},     // control characters
      {"a\xC3\xA9"
       "b",
       "ab"},  // a two-byte character the rule refuses
  };
  field->Focus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // Empties the field of the previous case's text before typing; the delivery further down needs
    // no such step.
    field->SetText("");
    Type(c.input);
    EXPECT_EQ(field->text, c.kept);
    ScreenKeyboard::Deliver(c.input);
    EXPECT_EQ(field->text, c.kept) << "the screen keyboard's text replaces the field's";
  }
}

TEST_F(TextFieldTest, BackspaceRemovesOneWholeCharacter) {
  // Without a rule the two-byte é is let in. It counts as one character, so a single backspace
  // must take both of its bytes.
  field->accepts = {};
  field->Focus();
  Type("a\xC3\xA9");
  EXPECT_EQ(field->characterCount(), 2u);
  Input::FeedKeyDown("backspace");
  Frame();
  EXPECT_EQ(field->text, "a");
  // The first press removes the "a"; the other two meet an empty field and must change nothing.
  for (int i = 0; i < 3; ++i) {
    Input::FeedKeyDown("backspace");
    Frame();
  }
  EXPECT_EQ(field->text, "");
}

TEST_F(TextFieldTest, SwitchedOffTheFieldLetsGoOfTheKeyboard) {
  field->Focus();
  field->gameObject()->SetActive(false);
  EXPECT_FALSE(ScreenKeyboard::open());
  // Being shown again does not bring the focus back, so neither typing nor a late delivery may
  // reach the field.
  field->gameObject()->SetActive(true);
  Type("abc");
  EXPECT_EQ(field->text, "");
  ScreenKeyboard::Deliver("xyz");
  EXPECT_EQ(field->text, "");
}

}  // namespace
