// The game's test fixture: the script played on a scripted console until the typed lines run
// out or the program ends, a place entered in a given state, and the two tables a place's
// tests are made of: the answer to one line, and where one line leads.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedConsole.hpp"
#include "game/Driver.hpp"

namespace game::testing {

using Lines = std::vector<std::string>;

struct Session {
    ScriptedConsole console;
    Game game;
    bool ended = false;  // the end step was reached

    explicit Session(Edition edition, Lines lines = {})
        : console(std::move(lines)), game{console, edition, {}, {}} {}
    // The game refers to the console: a session stays where it was made.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs from `step` until the end step or until the typed lines run out.
    Session& playFrom(Step step) {
        try {
            game::playFrom(game, step);
            ended = true;
        } catch (const console::Stopped&) {
        }
        return *this;
    }
    // A new game: the title screen with an empty password, then the lines given.
    Session& newGame() {
        console.typeFirst("");
        return playFrom(Step::Title);
    }
    const Lines& transcript() const { return console.transcript; }
};

using StateSetUp = std::function<void(GameState&)>;

inline StateSetUp inChapter(float chapter) {
    return [chapter](GameState& s) { s.chapter = chapter; };
}

// A game under way, about to play a place from the step the test chooses: the rock countdown
// idle and Ziro's greeting shown, as after a chapter password, then `setUp`.
struct AtPlace : Session {
    AtPlace(Edition edition, const StateSetUp& setUp, Lines lines = {})
        : Session(edition, std::move(lines)) {
        game.state.rockCountdown = -1;
        game.state.greetingShown = 1;
        if (setUp) setUp(game.state);
    }
};

// The lines as the transcript shows them printed from `row` on.
inline Lines fromRow(int row, const Lines& lines) {
    Lines rows;
    for (const std::string& line : lines) rows.push_back(std::to_string(row++) + " " + line);
    return rows;
}

// One line typed at the place's first prompt and the last row it prints.
struct Answer {
    Edition edition;
    std::string line;
    std::string answer;
    StateSetUp setUp = nullptr;
};

inline void expectAnswers(Step place, const std::vector<Answer>& answers) {
    for (const Answer& a : answers) {
        AtPlace session(a.edition, a.setUp, {a.line});
        session.playFrom(place);
        const std::string row = std::to_string(session.console.row() - 1);
        EXPECT_EQ(session.transcript().back(), row + " " + a.answer) << a.line;
    }
}

// One line typed at the place's first prompt and the step the place jumps to.
struct Move {
    Edition edition;
    std::string line;
    Step to;
    StateSetUp setUp = nullptr;
};

inline void expectMoves(Step place, const std::vector<Move>& moves) {
    for (const Move& m : moves) {
        AtPlace session(m.edition, m.setUp, {m.line});
        EXPECT_EQ(game::run(session.game, place), m.to) << m.line;
    }
}

}  // namespace game::testing
