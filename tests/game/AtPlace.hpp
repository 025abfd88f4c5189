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
    // The text of the last row printed, without its row number.
    std::string lastLine() const {
        const std::string& last = transcript().back();
        return last.substr(last.find(' ') + 1);
    }
};

}  // namespace game::testing
