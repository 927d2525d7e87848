#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/picture.h"
#include "scn/steps.h"

namespace kelvarre {

/// In lower case.
using Phrases = std::vector<std::string>;

/// A scene as its script describes it: a picture, an opening text, and what the player can type or what
/// happens by itself.
///
/// A script changes nothing. It is read on entry and again before every line, so a plain `if` on the state
/// of the game is always up to date; what it wants done it writes down as Steps.
class Scene {
public:
    /// One row of the phrase table.
    struct Group {
        enum class Match { nearly, exactly, byStart };

        Phrases input;
        Match match;
        Steps steps;

        [[nodiscard]] bool accepts(std::string_view line) const;
    };

    /// All that a script has said.
    struct Description {
        std::vector<engine::Sequence> sequences;  ///< None for a single picture.
        std::string firstSequence;                ///< Played on entry; empty if the picture rests.
        std::string opening;
        Steps entry;
        Steps timer;
        std::deque<Group> groups;
        Steps wrongAnswer;
    };

    Scene(const GameTable& gameTable, const StageFlags& stageFlags, int refusals)
        : gameTable_(gameTable), stageFlags_(stageFlags), refusals_(refusals) {}

    // The state of the game.

    [[nodiscard]] const GameTable& gameTable() const { return gameTable_; }
    [[nodiscard]] bool has(Flag flag) const { return gameTable_.has(flag); }
    [[nodiscard]] bool doorOpen() const { return stageFlags_.doorOpen; }
    [[nodiscard]] int refusals() const { return refusals_; }

    /// Digit 1 to 4 of the safe's code.
    [[nodiscard]] std::string digit(int position) const {
        return gameTable_.safeCode.substr(position - 1, 1);
    }

    // What the player sees first. The picture is the file of the scene's number.

    /// The file is a sheet. Plays the sequence `first`; with none, rests on the first frame.
    void sheet(std::vector<engine::Sequence> sequences, std::string first = {});
    void opening(std::string text);

    // What happens.

    Steps& onEntry() { return description_.entry; }

    /// Makes this a timed scene, in which the player cannot type.
    Steps& after(engine::Milliseconds delay) { return description_.timer.after(delay); }

    /// A line that is one of the phrases, give or take a typing error. The first group to match wins.
    Steps& on(Phrases phrases);
    Steps& onExactly(Phrases phrases);
    Steps& onLineStarting(Phrases starts);

    /// Any line that matches no group.
    Steps& onAnyLine() { return description_.wrongAnswer; }

    /// The answer to such a line.
    void otherwise(std::string wrongAnswer) { onAnyLine().say(std::move(wrongAnswer)); }

    [[nodiscard]] Description takeDescription() &&;

private:
    Steps& addGroup(Phrases phrases, Group::Match match);

    const GameTable& gameTable_;
    const StageFlags& stageFlags_;
    int refusals_;
    Description description_;
};

using Script = void (*)(Scene&);

}  // namespace kelvarre
