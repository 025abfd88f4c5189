// The outskirts' place tests: a session in one place that can be set up further before it
// plays, and the two kinds of table the tests are made of: the answer to one line, and
// where one line leads.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InPlace.hpp"

namespace game::testing {

// The state prepared as for `InPlace`; the test plays it from the step it chooses.
struct AtPlace : Session {
    AtPlace(Edition edition, StateSetUp setUp, std::vector<std::string> lines)
        : Session(edition, std::move(lines)) {
        prepare(game.state, setUp);
    }
};

// The lines as the transcript shows them printed from `row` on.
inline std::vector<std::string> fromRow(int row, const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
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
        const InPlace session(a.edition, place, a.setUp, {a.line});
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
        EXPECT_EQ(jumpAfter(m.edition, place, m.setUp, m.line), m.to) << m.line;
    }
}

}  // namespace game::testing
