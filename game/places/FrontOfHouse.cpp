// The front of Ziro's house: the crossing between the house, the town square and the road
// east. The rock's crash is heard from here too.
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// clang-format off
const Place place{
    .entry = Step::FrontOfHouse,
    .pictures = {{nullptr, "exterior.grh"}},
    .description = {
        {nullptr, {"YOU ARE IN FRONT OF ZIRO'S HOUSE. THE ENTRANCE", "SE ENCUENTRA FUERA DE LA CASA DE ZIRO. LA ENTRACE ES"}},
        {nullptr, {"IS NORTH. THE TOWN SQUARE IS WEST AND THE ROAD", "DEL NORTE. LA PLAZA PUEBLO ES OESTE Y EL CAMINO"}},
        {nullptr, {"LEADS EAST.", "HACIA ES ESTE."}},
    },
    .rules = {
        /* 1 */ {{"N", "NORTH"}, {"N", "NORTE"}, nullptr, goTo(Step::House)},
        /* 2 */ {{"W", "WEST"}, {"O", "OUSTE"}, nullptr, goTo(Step::TownSquare)},
        /* 3 */ {{"E", "EAST"}, {"E", "ESTE"}, nullptr, goTo(Step::Crossroads)},
        /* 4 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::FrontOfHouse))},
    },
    .rowTestBeforeDescription = false,
    .crashChecks = true,
    .countdown = Countdown::DownTo0,
};
// clang-format on

}  // namespace

const Place& frontOfHouse() {
    return place;
}

}  // namespace game::places
