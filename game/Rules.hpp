// A rule list is a table: for each row the command texts of both editions, a condition on
// the game state and an effect. A place's rows are tried in order and the first row whose text
// equals the whole command line and whose condition holds runs; when none does, the shared
// commands answer.
//
// A row's leading `/* n */` is its number in the script's own rule list, to find it there
// again. Where the script gives each phrasing of one effect a row of its own, they share one
// row here under the first number, hence the gaps; the backyard's row 23 is two rows here
// because its editions do different things.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "game/Script.hpp"
#include "game/Step.hpp"

namespace game {

using Condition = bool (*)(const GameState&);

// Conditions on the chapter, the one field most rows test.
template <int value>
bool chapterIs(const GameState& s) {
    return s.chapter == value;
}
template <int value>
bool chapterBelow(const GameState& s) {
    return s.chapter < value;
}
template <int value>
bool chapterFrom(const GameState& s) {
    return s.chapter >= value;
}
// A step of the script's own. It returns the step it jumps to, or nothing to carry on after
// the rule list as a printing row does.
using OwnStep = std::optional<Step> (*)(Game&);

struct Effect {
    std::vector<Said> lines;   // printed first, one line each
    std::optional<Step> jump;  // then a jump, or carry on after the rule list
    OwnStep own = nullptr;     // or a step of the place's own
};

inline Effect says(Said line) {
    return {{line}, std::nullopt, nullptr};
}
inline Effect says(std::initializer_list<Said> lines) {
    return {lines, std::nullopt, nullptr};
}
inline Effect goTo(Step step) {
    return {{}, step, nullptr};
}
inline Effect runs(OwnStep step) {
    return {{}, std::nullopt, step};
}

// An item taken where it lay: its line, the item carried, the new picture drawn over the old
// one at `drawStep`; the text stays and the place goes on at its prompt.
struct Take {
    Said line;
    float GameState::*item;
    const char* picture;
    int drawStep;
    Step place;
};

template <const Take& take>
std::optional<Step> takes(Game& game) {
    say(game, take.line);
    game.state.*take.item = 1;
    showScene(game, take.picture, take.drawStep);
    return prompt(take.place);
}

struct Rule {
    std::vector<std::string_view> english;  // empty: the edition has no such row
    std::vector<std::string_view> spanish;
    Condition when;  // nullptr: always
    Effect effect;
};

// What happened to a command line: nothing matched, or a row ran and carries on or jumps.
struct Outcome {
    bool matched = false;
    std::optional<Step> jump;
};

// Runs the first matching row of `rules`.
Outcome applyRules(Game& game, const std::vector<Rule>& rules);

}  // namespace game
