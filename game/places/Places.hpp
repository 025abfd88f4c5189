// The places of the town and the routines between them, by the name the driver knows them.
#pragma once

#include "game/Place.hpp"

namespace game::places {

const Place& backyard();
const Place& house();
const Place& hamStore();
const Place& generalStore();
const Place& ghetto();
// Step 3000: the dog on television, then the house entered afresh.
Step TvScene(Game& game);
const Place& frontOfHouse();
const Place& townSquare();
const Place& ruinedSquare();
const Place& crossroads();
const Place& park();
const Place& outsideSchool();
const Place& classroom();
// Step 1660: the dog's chapter-4 step, then the backyard's prompt.
Step dogsChapter4(Game& game);

const Place& powerPlant();
// Step 13500: the door keypad; the inside when the code is right.
Step DoorKeypad(Game& game);
const Place& insidePlant();
const Place& shed();
// Step 16000: the two final screens, then the end step.
Step Ending(Game& game);

}  // namespace game::places
