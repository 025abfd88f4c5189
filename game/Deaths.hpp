// The death screens and the game-over prompt. A death is the end of the game: only the
// game-over prompt follows, and from there the end of the program or a new game.
#pragma once

#include "game/Script.hpp"
#include "game/Step.hpp"

namespace game {

bool isDeathScreen(Step step);
// Shows one death screen (the radio death sings first) and returns the next screen or the
// game-over prompt.
Step deathScreen(Game& game, Step screen);
Step GameOver(Game& game);

}  // namespace game
