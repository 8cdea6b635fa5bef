// The text field: focus, typing by characters, the length limit, backspace and caret keys with
// repeat, text set by code made sane, the caret's place and blink, typed text asked for.
#include <gtest/gtest.h>

#include "engine/ui/ui_text_field.h"
#include "engine/utf8.h"
#include "ui_test_support.h"

using engine::DrawCommand;
using engine::UiTextField;
using engine::Vec2;

namespace {

// Every character is a quarter of the font size wide, so places are easy to work out.
class EvenMeasure final : public engine::TextMeasure {
 public:
  Vec2 measure(const std::string& text, engine::FontId, float fontSize, float) const override {
    return {static_cast<float>(engine::utf8::length(text)) * fontSize / 4, fontSize};
  }
};

struct FieldScreen {
  UiScreen s;
  EvenMeasure measure;
  UiTextField* field = nullptr;
  std::vector<std::string> heard;
  std::vector<DrawCommand> drawn;

  FieldScreen() {
    s.h.engine().setTextMeasure(&measure);
    // 600 x 80 at (100, 100); the text box starts 16 px in, characters are 10 px wide at 40 px.
    field = &s.element("Name", {100, 100}, {600, 80}).add<UiTextField>();
    field->onValueChanged.emplace_back([this](const std::string& t) { heard.push_back(t); });
    s.h.engine().onDraw = [this](const engine::DrawList& list) {
      drawn.clear();
      for (const DrawCommand* c : list.sorted()) drawn.push_back(*c);
    };
    s.h.step();
  }
  engine::Input& input() { return s.input(); }
  void focus() { s.mouseClick({650, 140}); }
  void type(const std::string& text) {
    input().textInput(text);
    s.h.step();
  }
  void press(const std::string& key) {
    input().keyDown(key);
    s.h.step();
    input().keyUp(key);
    s.h.step();
  }
  const DrawCommand* caret() const {
    for (const DrawCommand& c : drawn)
      if (c.kind == DrawCommand::Kind::Fill && c.dest.w < 10) return &c;
    return nullptr;
  }
};

}  // namespace

TEST(UiTextField, TypingAndEditingWorkOnWholeCharacters) {
  struct Case {
    const char* what;
    std::size_t maxLength;
    std::vector<std::string> steps;  // text to type, or a key name in brackets
    std::string text;
    std::size_t caret;
  };
  const Case cases[] = {
      {"multi-byte characters go in whole", 0, {"Zoë ", "東京😀"}, "Zoë 東京😀", 7},
      {"backspace takes a whole character", 0, {"a東😀", "[backspace]"}, "a東", 2},
      {"backspace through every width", 0, {"é東😀", "[backspace]", "[backspace]", "[backspace]", "[backspace]"}, "", 0},
      {"the limit counts characters, not bytes", 3, {"ééé", "é"}, "ééé", 3},
      {"a typed run stops at the limit", 4, {"abcdefgh"}, "abcd", 4},
      {"control characters never go in",
       0,
       {"a\tb\x7F\n\xC2\x85"
        "c"},
       "abc",
       3},
      {"malformed bytes go in as U+FFFD", 0, {"a\xFFz"}, "a\xEF\xBF\xBDz", 3},
      {"left and right move by characters", 0, {"東京", "[left]", "-", "[left]", "[left]", "[left]", "<"}, "<東-京", 1},
      {"backspace in the middle", 0, {"abc", "[left]", "[backspace]"}, "ac", 1},
      {"right stops at the end", 0, {"ab", "[right]", "c"}, "abc", 3},
  };
  for (const Case& c : cases) {
    FieldScreen f;
    f.field->maxLength = c.maxLength;
    f.focus();
    ASSERT_TRUE(f.field->focused()) << c.what;
    for (const std::string& step : c.steps) {
      if (step.size() > 2 && step.front() == '[')
        f.press(step.substr(1, step.size() - 2));
      else
        f.type(step);
    }
    EXPECT_EQ(f.field->text(), c.text) << c.what;
    EXPECT_EQ(f.field->caret(), c.caret) << c.what;
    ASSERT_FALSE(f.heard.empty()) << c.what;
    EXPECT_EQ(f.heard.back(), c.text) << c.what;
  }
}

// A controller has no letters: up and down step the character at the caret through a set, and
// at the end of the text add one; left and right move the caret as on a keyboard.
TEST(UiTextField, UpAndDownPickCharactersAtTheCaret) {
  struct Case {
    const char* what;
    std::u32string set;
    std::size_t maxLength;
    std::vector<std::string> steps;  // text to type, or a key name in brackets
    std::string text;
    std::size_t caret;
  };
  const Case cases[] = {
      {"up at the end adds the first and stays before it", U"ABC", 0, {"[up]"}, "A", 0},
      {"down at the end adds the last", U"ABC", 0, {"[down]"}, "C", 0},
      {"up steps to the next, round", U"ABC", 0, {"[up]", "[up]", "[up]", "[up]"}, "A", 0},
      {"down steps back, round", U"ABC", 0, {"[up]", "[down]"}, "C", 0},
      {"right moves on to add the next", U"ABC", 0, {"[up]", "[right]", "[up]", "[up]"}, "AB", 1},
      {"a character outside the set steps to its ends", U"ABC", 0, {"x", "[left]", "[down]"}, "C", 0},
      {"whole characters of any width", U"ЖЯ東", 0, {"[up]", "[up]", "[up]"}, "東", 0},
      {"the limit holds", U"AB", 2, {"xy", "[up]"}, "xy", 2},
      {"without a set up and down do nothing", U"", 0, {"ab", "[up]", "[down]"}, "ab", 2},
  };
  for (const Case& c : cases) {
    FieldScreen f;
    f.field->maxLength = c.maxLength;
    f.field->pickCharacters = c.set;
    f.focus();
    for (const std::string& step : c.steps) {
      if (step.size() > 2 && step.front() == '[')
        f.press(step.substr(1, step.size() - 2));
      else
        f.type(step);
    }
    EXPECT_EQ(f.field->text(), c.text) << c.what;
    EXPECT_EQ(f.field->caret(), c.caret) << c.what;
  }
}

TEST(UiTextField, FocusComesWithAPressAndGoesWithReturnAPressElsewhereOrHiding) {
  FieldScreen f;
  f.type("lost");
  EXPECT_EQ(f.field->text(), "") << "typing goes nowhere without focus";
  EXPECT_FALSE(f.input().textInputWanted());

  f.field->interactable = false;
  f.focus();
  EXPECT_FALSE(f.field->focused()) << "an unusable field takes no focus";
  f.field->interactable = true;

  struct Case {
    const char* what;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"return", [&] { f.press("return"); }},
      {"a press elsewhere",
       [&] {
         f.s.mouseClick({50, 50});
       }},
      {"a touch elsewhere",
       [&] {
         f.s.tap({900, 500});
       }},
      {"hiding",
       [&] {
         f.field->object().setActive(false);
         f.s.h.step();
         f.field->object().setActive(true);
         f.s.h.step();
       }},
      {"becoming unusable",
       [&] {
         f.field->interactable = false;
         f.s.h.step();
         f.field->interactable = true;
       }},
  };
  for (const Case& c : cases) {
    f.focus();
    ASSERT_TRUE(f.field->focused()) << c.what;
    EXPECT_TRUE(f.input().textInputWanted()) << "a focused field asks for typed text: " << c.what;
    c.end();
    EXPECT_FALSE(f.field->focused()) << c.what;
    f.s.h.step();
    EXPECT_FALSE(f.input().textInputWanted()) << c.what;
    f.type("x");
    EXPECT_EQ(f.field->text(), "") << c.what;
  }
}

TEST(UiTextField, HeldKeysRepeatAfterADelay) {
  FieldScreen f;
  f.focus();
  f.type(std::string(40, 'a'));
  f.input().keyDown("backspace");
  // One at the press, none until the delay has passed, then one every interval: in one second
  // of 60 frames that is 1 + (1 - 0.45) / 0.05 = 12 (frames land a hair after each due time).
  const int frames = 60;
  f.s.h.step(frames);
  f.input().keyUp("backspace");
  f.s.h.step();
  const std::size_t expectedLeft =
      40 - (1 + static_cast<std::size_t>((1.0 - UiTextField::kRepeatDelay) / UiTextField::kRepeatInterval));
  EXPECT_NEAR(static_cast<double>(engine::utf8::length(f.field->text())), static_cast<double>(expectedLeft), 1.0);
  const std::size_t left = engine::utf8::length(f.field->text());
  f.s.h.step(30);
  EXPECT_EQ(engine::utf8::length(f.field->text()), left) << "nothing once the key is up";
}

TEST(UiTextField, TextSetByCodeIsMadeSaneAndHeardOnlyWhenAsked) {
  struct Case {
    std::string set;
    std::size_t maxLength;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", 0, "plain"},
      {"bad\xC3(bytes\xFF", 0, "bad\xEF\xBF\xBD(bytes\xEF\xBF\xBD"},
      {"tab\tand\nline", 0, "tabandline"},
      {std::string(1 << 20, 'x'), 32, std::string(32, 'x')},
      {"東京😀é"
       "abc",
       4, "東京😀é"},
  };
  for (const Case& c : cases) {
    FieldScreen f;
    f.field->maxLength = c.maxLength;
    f.field->setTextWithoutNotify(c.set);
    EXPECT_EQ(f.field->text(), c.shown);
    EXPECT_EQ(f.field->caret(), engine::utf8::length(c.shown)) << "the caret goes to the end";
    EXPECT_TRUE(f.heard.empty());
    f.field->setText(c.set);
    EXPECT_TRUE(f.heard.empty()) << "the same text again is no change";
    f.field->setText("ok");
    EXPECT_EQ(f.heard, std::vector<std::string>{"ok"});
  }
}

TEST(UiTextField, TheCaretStandsBehindItsCharacterAndBlinks) {
  FieldScreen f;
  f.field->setTextWithoutNotify("abcdef");
  f.s.h.step();
  EXPECT_EQ(f.caret(), nullptr) << "no caret without focus";
  ASSERT_FALSE(f.drawn.empty());
  const DrawCommand* text = nullptr;
  for (const DrawCommand& c : f.drawn)
    if (c.kind == DrawCommand::Kind::Text) text = &c;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->dest, (engine::RectF{116, 100, 568, 80}));
  EXPECT_EQ(text->hAlign, engine::HAlign::Left);

  // A press between the second and third character (x = 116 + 10 * 2.3) puts the caret there.
  f.s.mouseClick({139, 140});
  ASSERT_TRUE(f.field->focused());
  EXPECT_EQ(f.field->caret(), 2u);
  ASSERT_NE(f.caret(), nullptr) << "shown at once after a press";
  EXPECT_FLOAT_EQ(f.caret()->dest.x, 136);

  // Half a period on, half off, with a frame's slack at each edge.
  int shown = 0, hidden = 0;
  for (int frame = 0; frame < 60; ++frame) {
    f.s.h.step();
    (f.caret() ? shown : hidden)++;
  }
  EXPECT_NEAR(shown, 30, 2);
  EXPECT_NEAR(hidden, 30, 2);

  // Without a text measure (a bare headless engine) a press puts the caret at the end.
  f.s.h.engine().setTextMeasure(nullptr);
  f.s.mouseClick({139, 140});
  EXPECT_EQ(f.field->caret(), 6u);
  f.s.h.engine().setTextMeasure(&f.measure);

  // Text too wide for the box is drawn smaller, so it and the caret still fit.
  f.field->setTextWithoutNotify(std::string(100, 'w'));
  f.s.h.step(60);  // whichever phase: look at the text
  for (const DrawCommand& c : f.drawn) {
    if (c.kind == DrawCommand::Kind::Text) {
      EXPECT_LE(100 * c.fontSize / 4, 568.0f);
    }
  }
}
