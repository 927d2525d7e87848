/*
 * Drives a text field with keys, typed text, compositions and the mouse, and checks its text, what
 * it draws and the phases it reports. One object stands in for both the device and the graphics,
 * so the tests see the keyboard's area, fill the clipboard and know the width of every letter.
 * Events go in through `send` at 0 ms, and the drawn commands are sorted out by type. Time is
 * always passed in, so blinking is tested without waiting.
 */
#include "engine/textfield.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/utf8.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = TextField::Phase;

KeyPressed key(Key key) {
    return {.key = key};
}
KeyPressed shift(Key key) {
    return {.key = key, .selecting = true};
}
KeyPressed ctrl(Key key) {
    return {.key = key, .byWord = true};
}

/// A keyboard, a clipboard and a font whose letters are half as wide as high.
struct Surroundings : Device, Graphics {
    std::optional<Rect> keyboard;
    std::string clipboard;

    void showKeyboard(Rect area) override { keyboard = area; }
    void hideKeyboard() override { keyboard.reset(); }
    [[nodiscard]] std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    // Steps by character and not by byte, so that é, which has two bytes, is as wide as any other
    // letter.
    [[nodiscard]] double textWidth(std::string_view text, double fontSize) const override {
        double width = 0;
        for (std::size_t at = 0; at < text.size(); at = nextCharacter(text, at)) width += fontSize / 2;
        return width;
    }

    [[nodiscard]] std::string platformName() const override { return {}; }
    [[nodiscard]] Size pixelSize() const override { return {}; }
    [[nodiscard]] Insets safeAreaInsets() const override { return {}; }
    void hideStatusBar() override {}
    [[nodiscard]] bool isOnline() const override { return false; }
    std::uint32_t randomSeed() override { return 0; }
    void print(std::string_view /*line*/) override {}
    void reportError(std::string_view /*line*/) override {}
    void setTextureFilter(TextureFilter /*filter*/) override {}
    void setFont(std::string_view /*font*/) override {}
    void draw(const DrawList& /*list*/) override {}
};

/// A field with room for ten letters, each 10 wide, from x = 7 of the content and x = 107 of the screen.
class TextFieldTest : public testing::Test {
protected:
    TextFieldTest() {
        // Takes the focus before there is a listener, so `phases` starts out empty, without a
        // `began`.
        field.takeFocus(0ms);
        field.setListener([this](Phase phase) { phases.push_back(phase); });
    }

    void send(const std::vector<InputEvent>& events) {
        for (const auto& event : events) field.handle(event, 0ms);
    }

    // Picks the commands of one type out of all that the field draws, in the order drawn.
    template <typename Command>
    [[nodiscard]] std::vector<Command> drawn(Milliseconds now = 0ms) const {
        std::vector<DrawCommand> commands;
        field.draw(commands, now, 1);
        std::vector<Command> found;
        for (const auto& command : commands) {
            if (const auto* wanted = std::get_if<Command>(&command)) found.push_back(*wanted);
        }
        return found;
    }

    [[nodiscard]] std::string shownText() const { return drawn<DrawText>().at(0).text; }
    // Counts in letters from the left edge of the text. It takes the first rectangle for the
    // caret, which does not hold during a composition, whose underline comes first.
    [[nodiscard]] double caretColumn() const { return (drawn<DrawRect>().at(0).area.left - 7) / 10; }

    Surroundings surroundings;
    TextField field{surroundings, surroundings, {.area = {0, 0, 115, 40}, .fontSize = 30}, {100, 0}};
    std::vector<Phase> phases;
};

TEST_F(TextFieldTest, EditsAsANativeFieldDoes) {
    struct Case {
        std::vector<InputEvent> events;
        std::string expected;  ///< After typing "|" as well.
    };
    // The typed "|" marks where the caret ended up, and replaces whatever is selected. By word,
    // left stops at the start of a word and right at its end: from the front, two steps right give
    // "go  to|". In the last case the second copy has nothing selected and must leave the é on the
    // clipboard.
    const std::vector<Case> cases{
        {{key(Key::backspace)}, "go  to caf|"},
        {{key(Key::left), key(Key::erase), key(Key::erase), key(Key::right)}, "go  to caf|"},
        {{key(Key::home), key(Key::backspace), key(Key::left), key(Key::right)}, "g|o  to café"},
        {{ctrl(Key::left), ctrl(Key::left)}, "go  |to café"},
        {{key(Key::home), ctrl(Key::right), ctrl(Key::right)}, "go  to| café"},
        {{ctrl(Key::backspace), ctrl(Key::backspace)}, "go  |"},
        {{key(Key::home), ctrl(Key::erase), ctrl(Key::erase)}, "| café"},
        {{shift(Key::left), shift(Key::left)}, "go  to ca|"},
        {{shift(Key::home), key(Key::right)}, "go  to café|"},
        {{key(Key::selectAll), key(Key::left)}, "|go  to café"},
        {{ctrl(Key::left), shift(Key::end), ctrl(Key::backspace)}, "go  to |"},
        {{ctrl(Key::left), shift(Key::end), key(Key::cut), key(Key::home), key(Key::paste)}, "café|go  to "},
        {{shift(Key::left), key(Key::copy), key(Key::end), key(Key::copy), key(Key::paste)}, "go  to caféé|"},
    };
    for (const auto& [events, expected] : cases) {
        // Also puts the caret at the end, where every case starts.
        field.setText("go  to café");
        send(events);
        send({TextTyped{"|"}});
        EXPECT_EQ(field.text(), expected);
    }
}

TEST_F(TextFieldTest, TheMousePlacesTheCaretAndSelects) {
    // Turns a column of the text into a place on the screen. The caret goes to the nearest gap
    // between letters: 1.4 to the first, 1.6 to the second.
    const auto at = [](double column) { return Point{107 + column * 10, 20}; };
    const Point below{400, 300};
    // A drag that starts in the field goes on selecting outside it, here from column 2 to the end.
    // A press outside moves nothing, and a drag from there selects nothing, so "|" lands at the
    // end. Two clicks select the word, three the whole text.
    const std::vector<std::pair<std::vector<InputEvent>, std::string>> cases{
        {{Pointed{at(1.4)}}, "g|o to bar"},
        {{Pointed{at(1.6)}}, "go| to bar"},
        {{Pointed{at(2)}, Pointed{.place = below, .selecting = true}}, "go|"},
        {{Pointed{below}, Pointed{.place = {0, 300}, .selecting = true}}, "go to bar|"},
        {{Pointed{.place = at(4), .clicks = 2}}, "go | bar"},
        {{Pointed{.place = at(4), .clicks = 3}}, "|"},
    };
    for (const auto& [events, expected] : cases) {
        field.setText("go to bar");
        send(events);
        send({TextTyped{"|"}});
        EXPECT_EQ(field.text(), expected);
    }
}

TEST_F(TextFieldTest, TellsOfChangesAndTakesInputOnlyWithTheFocus) {
    field.setText("n");
    // Only the typed letter counts as editing: there is nothing to erase behind the n, and moving
    // the caret changes no text.
    send({key(Key::erase), TextTyped{"o"}, key(Key::left), key(Key::enter)});
    field.loseFocus();
    // On the screen the field starts at x = 100, so a click at 50 misses it, although 50 lies
    // within its area in the content.
    send({TextTyped{"x"}, key(Key::enter), Pointed{{50, 20}}});
    EXPECT_EQ(surroundings.keyboard, std::nullopt);
    EXPECT_THAT(drawn<DrawRect>(), IsEmpty());

    send({Pointed{{150, 20}}});
    EXPECT_EQ(surroundings.keyboard, (Rect{100, 0, 115, 40}));
    EXPECT_EQ(field.text(), "no");
    EXPECT_THAT(phases, ElementsAre(Phase::editing, Phase::submitted, Phase::ended, Phase::began));
}

TEST_F(TextFieldTest, AListenerMayDetachItselfAndGoOn) {
    // The listener is replaced while it runs, and then still reads what it captured. The string is
    // too long to be stored inside the string object, so reading it after its release would touch
    // freed memory.
    field.setListener([this, farewell = std::string(100, '.')](Phase) {
        field.setListener({});
        field.loseFocus();
        field.setText(farewell);
    });
    send({key(Key::enter)});
    EXPECT_EQ(field.text(), std::string(100, '.'));
    EXPECT_FALSE(field.hasFocus());
}

TEST_F(TextFieldTest, ScrollsJustEnoughToShowTheCaret) {
    // Of sixteen letters the last ten fit, so the view starts at g with the caret at its right
    // edge.
    send({TextTyped{"abcdefghijklmnop"}});
    EXPECT_EQ(shownText(), "ghijklmnop");
    EXPECT_EQ(caretColumn(), 10);

    // The caret goes from 16 back to 5, just before f. The view moves by the one letter that this
    // needs.
    send(std::vector<InputEvent>(11, key(Key::left)));
    EXPECT_EQ(shownText(), "fghijklmnop");
    EXPECT_EQ(caretColumn(), 0);

    // Erasing from f on leaves five letters, which fit, so the view goes back to the start of the
    // text.
    send({shift(Key::end), key(Key::erase)});
    EXPECT_EQ(shownText(), "abcde");
    EXPECT_EQ(caretColumn(), 5);
}

TEST_F(TextFieldTest, TheCaretBlinksAfterEachKeyForAWhileAndThenStays) {
    const auto caretShows = [this](Milliseconds now) { return drawn<DrawRect>(now).size() == 1; };
    // The focus came at 0 ms, so 700 ms lies in the second phase, from 530 to 1060 ms, which is
    // hidden.
    EXPECT_FALSE(caretShows(700ms));
    field.handle(key(Key::left), 700ms);
    // The caret's phases from the key on, each 530 ms: shown, hidden, ... and from the tenth on, shown.
    const std::vector<std::pair<Milliseconds, bool>> expected{
        {700ms, true},   {1229ms, true},  {1230ms, false}, {1760ms, true},
        {5470ms, false}, {5999ms, false}, {6000ms, true},  {60000ms, true}};
    for (const auto& [now, shows] : expected) EXPECT_EQ(caretShows(now), shows) << now.count();
    // Nothing is due once it stays, so the screen may sleep.
    EXPECT_EQ(field.nextChange(1000ms), 1230ms);
    // The tenth phase starts at 700 + 9 × 530 = 5470 ms and is the last one hidden.
    EXPECT_EQ(field.nextChange(5470ms), 6000ms);
    EXPECT_EQ(field.nextChange(6000ms), never);
}

TEST_F(TextFieldTest, ShowsACompositionUnderlinedUntilItIsTyped) {
    // While a composition is open, backspace and Enter belong to the input method: they neither
    // change the text nor submit it.
    send({TextTyped{"ab"}, key(Key::left), TextComposed{"にほ"}, key(Key::backspace), key(Key::enter)});
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(shownText(), "aにほb");
    // The underline starts after the a, at 7 + 10 = 17, and is two letters wide.
    EXPECT_EQ(drawn<DrawRect>().at(0).area, (Rect{17, 30, 20, 1}));

    // The typed text takes the place of the composition.
    send({TextTyped{"日本"}});
    EXPECT_EQ(shownText(), "a日本b");
    EXPECT_THAT(phases, ElementsAre(Phase::editing, Phase::editing));
}

TEST_F(TextFieldTest, APasteIsCleanedAndCutBetweenCharacters) {
    // Cleaned, the start is five bytes long: a, a space for the line break, and three for the
    // replacement character.
    surroundings.clipboard = "a\n\xFF";
    for (int count = 0; count < 100'000; ++count) surroundings.clipboard += "é";
    // With two bytes to each é after those five, the first paste ends one byte short of the
    // capacity, as half an é may not go in. The a of the second paste fills that byte.
    send({key(Key::paste), key(Key::paste)});
    EXPECT_THAT(field.text(), testing::StartsWith("a \uFFFDéé"));
    EXPECT_THAT(field.text(), testing::EndsWith("éa"));
    EXPECT_EQ(field.text().size(), LineEditor::capacity);
}

TEST_F(TextFieldTest, HoldsAnyBytesThatAreSetButDrawsOnlyWhatIsInView) {
    const std::string text = std::string(1'000'000, '\x80') + "\nthe end\xC3";
    field.setText(text);
    // The text that was set is already beyond the capacity, so the x finds no room.
    send({TextTyped{"x"}});
    // `EXPECT_EQ` would print both texts on a failure, a million bytes each.
    EXPECT_TRUE(field.text() == text);
    // These are the last ten characters, with one replacement for each bad byte.
    EXPECT_EQ(shownText(), "\uFFFD the end\uFFFD");
}

}  // namespace
}  // namespace engine
