// The fallback of every place's rules: directions, the inventory, quit and restart, general
// verbs, looks at carried items, two deaths and the hidden commands.
#pragma once

#include <optional>

#include "game/Script.hpp"
#include "game/Step.hpp"

namespace game {

// Answers the command line; returns the step it leaves by, or nothing when it returns.
std::optional<Step> SharedCommands(Game& game);

}  // namespace game
