// The title and password screen, and the new-game routine it calls before every password.
#pragma once

#include "game/Script.hpp"
#include "game/Step.hpp"

namespace game {

// From step 5 or step 10 to the backyard, with or without a chapter's preset.
Step TitleScreen(Game& game, Step from);
void NewGame(Game& game);

}  // namespace game
