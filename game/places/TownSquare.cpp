// The town square, the hub of the shops and the ghetto, until the rock falls on it in
// chapter 4; from then on the ruins carry the keypad's third number, written in blood.
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// Whoever stands in the square when the rock comes down dies; from chapter 4 the square is
// rubble whether the crash was heard or not.
std::optional<Step> squareEntry(Game& game) {
    if (game.state.rockCountdown == 1) return Step::GiantRock;
    if (game.state.chapter >= 4) return Step::RuinedSquare;
    return std::nullopt;
}

// One row: the text, then the number with a blank on either side.
std::optional<Step> readBlood(Game& game) {
    const char* text =
        Said{"THE MESSAGE READS THE NUMBER", "EL MENSAJE DICE EL NUMERO"}.in(game.edition);
    game.console.fitText(text);
    game.console.printText(text, false);
    printNumberLine(game, game.state.keypadNumber);
    return std::nullopt;
}

const Said blocked{"THE PATH IS BLOCKED", "EL CAMINO ESTA BLOQUEADO"};

// clang-format off
const Place square{
    .entry = Step::TownSquare,
    .pictures = {{nullptr, "townsquare.grh"}},
    .description = {
        {nullptr, {"YOU ARE IN THE TOWNSQUARE. THE HAM STORE IS", "ESTA EN LA PLAZA DEL PUEBLO. LA JAMONERIA ESTA AL"}},
        {nullptr, {"NORTH AND THE GENERAL STORE IS WEST. THE GHETTO", "NORTE Y ALMACEN SE ENCUENTRA AL OESTE. LOS TUGURIOS"}},
        {nullptr, {"IS TO THE SOUTH AND ZIRO'S HOUSE IS EAST.", "ES EL SUR Y LA CASA DE ZIRO SE ENCUENTRA AL ESTE."}},
    },
    .rules = {
        /* 1 */ {{"N", "NORTH"}, {"N", "NORTE"}, nullptr, goTo(Step::HamStore)},
        /* 2 */ {{"W", "WEST"}, {"O", "OUSTE"}, nullptr, goTo(Step::GeneralStore)},
        /* 3 */ {{"E"}, {"E"}, nullptr, goTo(Step::FrontOfHouse)},
        /* 4 */ {{"S", "SOUTH"}, {"S", "SUR"}, nullptr, goTo(Step::Ghetto)},
        /* 5 */ {{"EAST"}, {"ESTE"}, nullptr, goTo(Step::FrontOfHouse)},
        /* 6 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::TownSquare))},
        /* 7 */ {{}, {"MIRAR JAMONERIA"}, nullptr, says({nullptr, "ELLOS VENDEN LOTES DE JAMON"})},
        /* 8 */ {{}, {"MIRAR ALMACEN"}, nullptr, says({nullptr, "VENDEN DE TODO"})},
    },
    .beforeClear = squareEntry,
};

const Place ruins{
    .entry = Step::RuinedSquare,
    .pictures = {{nullptr, "townsquare2.grh"}},
    .description = {
        {nullptr, {"A HUGE ROCK HAS DESTROYED THE TOWNSQUARE.", "ES UNA ROCA GIGANTE DONDE LA PLAZA PUEBLO SOLIA SER."}},
        {nullptr, {"THERE IS A MESSAGE WRITTEN IN BLOOD. IT LOOKS LIKE", "HAY UN MENSAJE ESCRITO EN LA SANGRE. PARECE SER"}},
        {nullptr, {"A NUMBER.", "UN NUMERO."}},
    },
    .rules = {
        /* 1 */ {{"N", "NORTH", "W", "WEST"}, {"N", "NORTE", "O", "OUSTE"}, nullptr, says(blocked)},
        /* 2 */ {{"E"}, {"E"}, nullptr, goTo(Step::FrontOfHouse)},
        /* 3 */ {{"S", "SOUTH"}, {"S", "SUR"}, nullptr, says(blocked)},
        /* 4 */ {{"EAST"}, {"ESTE"}, nullptr, goTo(Step::FrontOfHouse)},
        /* 5 */ {{"LOOK MESSAGE", "LOOK NUMBER", "READ MESSAGE", "READ NUMBER", "LOOK BLOOD", "READ BLOOD"},
                 {"MIRAR MENSAJE", "MIRAR NUMERO", "LEER MENSAJE", "LEER NUMERO", "MIRAR SANGRE", "LEER SANGRE"},
                 nullptr, runs(readBlood)},
        /* 6 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::RuinedSquare))},
    },
    .countdown = Countdown::DownTo0,
};
// clang-format on

}  // namespace

const Place& townSquare() {
    return square;
}

const Place& ruinedSquare() {
    return ruins;
}

}  // namespace game::places
