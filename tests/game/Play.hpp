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

    // Runs from `step` until the end step or until the typed lines run out.
    Session& playFrom(Step step) {
        try {
            game::playFrom(game, step);
            ended = true;
        } catch (const console::Stopped&) {
        }
        return *this;
    }
    Session& type(std::vector<std::string> lines) {
        for (const auto& line : lines) console.type(line);
        return *this;
    }
    const std::vector<std::string>& transcript() const { return console.transcript; }
};

// A new game in the backyard: the title screen with an empty password, then `lines`.
inline Session newGame(Edition edition, std::vector<std::string> lines) {
    lines.insert(lines.begin(), "");
    Session session(edition, std::move(lines));
    session.playFrom(Step::Title);
    return session;
}

}  // namespace game::testing
