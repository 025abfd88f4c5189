// Plays the script on a scripted console until the typed lines run out or the program ends.
#pragma once

#include <string>
#include <vector>

#include "ScriptedConsole.hpp"
#include "game/Driver.hpp"

namespace game::testing {

struct Session {
    ScriptedConsole console;
    Game game;
    bool ended = false;  // the end step was reached

    explicit Session(Edition edition, std::vector<std::string> lines = {})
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
    const std::vector<std::string>& transcript() const { return console.transcript; }
};

}  // namespace game::testing
