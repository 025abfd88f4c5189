// The game from the title screen to the end step: each routine runs until it jumps, and the
// driver runs the routine of the step it jumped to. Nothing of a routine stays on the stack.
#pragma once

#include "console/Console.hpp"
#include "game/Script.hpp"
#include "game/Step.hpp"
#include "game/editions/Edition.hpp"

namespace game {

// Runs the routine that begins at `step` until it jumps; returns where it jumps to.
Step run(Game& game, Step step);
// Runs from `step` until the end step.
void playFrom(Game& game, Step step);
// The whole program's script.
void play(console::Console& console, Edition edition);

}  // namespace game
