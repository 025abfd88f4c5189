// A place is data on the one place loop: its pictures, its description, the optional steps
// it has, and its rule list. The few steps that are a place's own are hooks.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/Rules.hpp"

namespace game {

// A test at entry: when it holds, the file is loaded as the scene picture (a later load
// replaces an earlier one).
struct PictureChoice {
    Condition when;  // nullptr: always
    const char* file;
};

// A description or state line, printed when its condition holds.
struct DescriptionLine {
    Condition when;  // nullptr: always
    Said text;
};

enum class Countdown {
    None,
    DownTo1,  // the backyard and the shed: only while above 1
    DownTo0,  // only while above 0
};

struct Place {
    Step entry;
    std::vector<PictureChoice> pictures;
    std::vector<DescriptionLine> description;
    std::vector<Rule> rules;
    bool rowTestBeforeDescription = true;
    bool crashChecks = false;  // before the prompt and after the rules
    Countdown countdown = Countdown::None;
    // Entry tests before the screen is cleared; may jump elsewhere.
    OwnStep beforeClear = nullptr;
    // Right after the screen is cleared.
    void (*afterClear)(Game&) = nullptr;
    // After the cursor is placed, before the "LOOK" re-entry point.
    void (*greeting)(Game&) = nullptr;
    // After the line is read and counted down, before it is upper-cased; may jump.
    OwnStep afterInput = nullptr;
};

// Loads the file of every choice whose test holds, in order, as the scene picture.
void choosePicture(Game& game, std::span<const PictureChoice> choices);

// Runs the place from its entry, its "LOOK" re-entry or its prompt until it jumps away.
Step runPlace(Game& game, const Place& place, Step from);

}  // namespace game
