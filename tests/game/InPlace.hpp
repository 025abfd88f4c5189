// Starting a place in a given state, for the places' transcript tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Play.hpp"

namespace game::testing {

using StateSetUp = void (*)(GameState&);

// The rock countdown idle as after a new game, then `setUp`.
inline void prepare(GameState& state, StateSetUp setUp) {
    state.rockCountdown = -1;
    if (setUp != nullptr) setUp(state);
}

// A session that enters `place` with the rock countdown idle and `setUp` applied, and types
// `lines` there until they run out.
struct InPlace : Session {
    InPlace(Edition edition, Step place, StateSetUp setUp, std::vector<std::string> lines)
        : Session(edition, std::move(lines)) {
        prepare(game.state, setUp);
        playFrom(place);
    }
};

// A session in the backyard after its description (rows 29 to 32), the greeting already
// shown; `setUp` may be nothing.
struct InBackyard : Session {
    InBackyard(Edition edition, StateSetUp setUp, std::vector<std::string> lines)
        : Session(edition, std::move(lines)) {
        game.state.greetingShown = 1;
        prepare(game.state, setUp);
        playFrom(Step::Backyard);
    }
};

// Where a place jumps to when `line` is typed at its first prompt.
inline Step jumpAfter(Edition edition, Step place, StateSetUp setUp, const std::string& line) {
    Session session(edition, {line});
    prepare(session.game.state, setUp);
    return game::run(session.game, place);
}

}  // namespace game::testing
