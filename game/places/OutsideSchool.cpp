// In front of the school, east of the crossroads: the way into the classroom.
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// clang-format off
const Place place{
    .entry = Step::OutsideSchool,
    .pictures = {{nullptr, "outsideschool.grh"}},
    .description = {
        {nullptr, {"YOU ARE IN FRONT OF THE SCHOOL. THE ENTRANCE IS", "SE ENCUENTRA EN FRENTE DE LA ESCUELA. LA ENTRADA"}},
        {nullptr, {"TO THE NORTH. THE ROAD CONTINUES WEST.", "ES EL NORTE. EL CAMINO CONDUCE OESTE."}},
    },
    .rules = {
        /* 1 */ {{"N", "NORTH"}, {"N", "NORTE"}, nullptr, goTo(Step::Classroom)},
        /* 2 */ {{"W", "WEST"}, {"O", "OUSTE"}, nullptr, goTo(Step::Crossroads)},
        /* 3 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::OutsideSchool))},
    },
    .rowTestBeforeDescription = false,
};
// clang-format on

}  // namespace

const Place& outsideSchool() {
    return place;
}

}  // namespace game::places
