// A session in one place of the town: the state set up first, the rock idle unless set up
// otherwise, then the place entered and the lines typed.
#pragma once

#include <string>
#include <vector>

#include "Play.hpp"

namespace game::testing {

struct AtPlace : Session {
    AtPlace(Edition edition, void (*setUp)(GameState&), std::vector<std::string> lines)
        : Session(edition, std::move(lines)) {
        game.state.rockCountdown = -1;
        if (setUp != nullptr) setUp(game.state);
    }
    // Runs the place from `step` until it jumps, and returns where it jumps to.
    Step leave(Step step) { return run(game, step); }
};

// The lines as the transcript shows them printed from `row` on.
inline std::vector<std::string> fromRow(int row, const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    for (const std::string& line : lines) rows.push_back(std::to_string(row++) + " " + line);
    return rows;
}

}  // namespace game::testing
