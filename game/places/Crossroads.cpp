// The crossroads east of Ziro's house: the junction to the plant, the school and the park,
// and one of the three places where the falling rock is heard.
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// clang-format off
const Place place{
    .entry = Step::Crossroads,
    .pictures = {{nullptr, "road.grh"}},
    .description = {
        {nullptr, {"YOU ARE AT THE CROSSROADS. TO THE NORTH IS ", "SE ENCUNETA EN UNA ENCRUCIJADA. AL NORTE SE "}},
        {nullptr, {"THE NUCLEAR POWER PLANT. TO THE EAST IS THE", "ENCUENTRA LA PRODUCCION DE ENERGIA NUCLEAR. AL ESTE"}},
        {nullptr, {"SCHOOL. TO THE SOUTH IS THE PARK, AND TO THE WEST", "ES LA ESCUELA. AL SUR ESTA EL PARQUE Y AL OUSTE ES"}},
        {nullptr, {"IS ZIRO'S HOUSE.", "LA CASA DE ZIRO."}},
    },
    .rules = {
        /* 1 */ {{"N", "NORTH"}, {"N", "NORTE"}, nullptr, goTo(Step::PowerPlant)},
        /* 2 */ {{"W", "WEST"}, {"O", "OUSTE"}, nullptr, goTo(Step::FrontOfHouse)},
        /* 3 */ {{"E", "EAST"}, {"E", "ESTE"}, nullptr, goTo(Step::OutsideSchool)},
        /* 4 */ {{"S", "SOUTH"}, {"S", "SUR"}, nullptr, goTo(Step::Park)},
        /* 5 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::Crossroads))},
    },
    .crashChecks = true,
    .countdown = Countdown::DownTo0,
};
// clang-format on

}  // namespace

const Place& crossroads() {
    return place;
}

}  // namespace game::places
