// The ghetto: a bum guards the ladder the park needs, and only the buzzsaw gets it from him.
// Nobody may linger here: the eleventh line typed since the house was last visited is fatal.
#include "game/places/Places.hpp"

namespace game::places {

namespace {

constexpr int attackRowLimit = 36;  // the kill lines must fit in the text area
// Draw step for the dead-bum picture.
constexpr int killDrawStep = 8530;
// Draw step for the picture once the ladder is gone.
constexpr int ladderDrawStep = 8820;
// A float to match ghettoCounter. Whole numbers this small compare exactly, so the == test in
// countLine holds.
constexpr float linesBeforeKidnapping = 10;

const Said swedeIsNoMore{"THE FILTHY SWEDE IS NO MORE.", "EL SUECO SUCIO NO ES MAS"};

// Steps 8081 and 8085: every line counts, before it is even read as a command.
std::optional<Step> countLine(Game& game) {
    // Traced from the house's reset to 0: lines one to ten raise the counter to 10. The eleventh
    // line finds it at 10 and sends the player to Step::Kidnapped instead of being read.
    if (game.state.ghettoCounter == linesBeforeKidnapping) return Step::Kidnapped;
    game.state.ghettoCounter += 1;
    return std::nullopt;
}

// Step 8500. Only the bum's first death is announced; a dead bum stays as he is.
std::optional<Step> attack(Game& game) {
    GameState& s = game.state;
    // Without a buzzsaw the bum wins, even if he is already dead, because this test comes first.
    // After a kill buzzsaw is 2, so a later KILL BUM falls through to the message below.
    if (s.buzzsaw == 0) return Step::BumCounterattack;
    if (s.bumState > 0) {
        say(game, swedeIsNoMore);
        return prompt(Step::Ghetto);
    }
    // Checked before the three lines of the kill, so that they fit in the text area.
    rowTest(game, attackRowLimit);
    say(game, {"YOU KILLED THE BUM. IT IS A NECESSARY SACRIFICE",
               "USTED MATO EL VAGABUNDO. EL ES UN SACRIFICIO"});
    say(game, {"FOR THE DOG. THE BUZZSAW AND THE LICENSE EXPLODED.",
               "NECESARIO PARA EL DUZEZ. LA SIERRA Y LA"});
    // Only the Spanish text needs a third line; the English one is nullptr.
    say(game, {nullptr, "LICENCIA EXPLOTADO."});
    // 1 means dead with the ladder still there. The ladder rule needs exactly 1, and takeLadder
    // later moves it to 2.
    s.bumState = 1;
    // Both items are spent. USE BUZZSAW needs 1, and the store's buzzsaw rules test the licence
    // only for 0 or 1.
    s.buzzsaw = 2;
    s.license = 2;
    showScene(game, "ghetto2.grh", killDrawStep);
    return prompt(Step::Ghetto);
}

// Step 8750.
std::optional<Step> takeLadder(Game& game) {
    GameState& s = game.state;
    if (s.ladder > 0) {
        say(game, {"YOU ALREADY TOOK THE LADDER", "YA LO HIZO LA ESCALERA"});
        return prompt(Step::Ghetto);
    }
    say(game, {"YOU TOOK THE LADDER", "USTED TOMO LA ESCALERA"});
    // bumState 2 selects ghetto3.grh. No take-ladder rule matches it afterwards, since one tests 0
    // and the other 1.
    s.bumState = 2;
    s.ladder = 1;
    showScene(game, "ghetto3.grh", ladderDrawStep);
    return prompt(Step::Ghetto);
}

// True only at 0, before the kill.
bool bumAlive(const GameState& s) {
    return s.bumState == 0;
}
// Covers both 1 and 2, so the bum stays dead in the text after the ladder is gone.
bool bumDead(const GameState& s) {
    return s.bumState > 0;
}

// clang-format off
const Place place{
    .entry = Step::Ghetto,
    .pictures = {
        {[](const GameState& s) { return s.bumState == 0; }, "ghetto.grh"},
        {[](const GameState& s) { return s.bumState == 1; }, "ghetto2.grh"},
        {[](const GameState& s) { return s.bumState == 2; }, "ghetto3.grh"},
    },
    .description = {
        {nullptr, {"YOU ARE IN THE GHETTO. IT SMELLS LIKE TRASH HERE.", "SE ENCUNETRA EN LOS TUGURIOS. ESTA LUGAR HUELE A"}},
        {nullptr, {"THE ONLY EXIT IS NORTH.", "BASURA. LA UNICA SALIDA ES NORTE."}},
        {[](const GameState& s) { return s.ladder == 0 && s.bumState < 1; },
         {"THERE IS A LADDER AND A BUM HERE.", "HAY UNA ESCALERA Y UN VAGABUNDO AQUI."}},
        {[](const GameState& s) { return s.ladder == 0 && s.bumState >= 1; },
         {"THERE IS A LADDER AND A DEAD BUM HERE.", "HAY UNA ESCALERA Y UN VAGABUNDO MUERTOS AQUI."}},
        {[](const GameState& s) { return s.ladder == 1; }, {"THERE IS A DEAD BUM HERE.", "HAY UN VAGABUNDO MUERTOS AQUI."}},
    },
    .rules = {
        /*  1 */ {{"TAKE LADDER"}, {"TOMAR ESCALERA"}, bumAlive,
                  says({"THE BUM WON'T LET YOU TAKE IT", "EL VAGABUNDO NO LE PERMITIRA TOMA"})},
        /*  2 */ {{"TAKE LADDER"}, {"TOMAR ESCALERA"}, [](const GameState& s) { return s.bumState == 1; }, runs(takeLadder)},
        /*  3 */ {{"KILL BUM"}, {"MATAR VAGABUNDO"}, nullptr, runs(attack)},
        /*  4 */ {{"USE BUZZSAW"}, {"USAR SIERRA"}, [](const GameState& s) { return s.buzzsaw == 1; }, runs(attack)},
        /*  5 */ {{"LOOK BUM"}, {"MIRAR VAGABUNDO"}, bumAlive, says({"IT'S A DIRTY SWEDE.", "ES UN SUECO SUCIO"})},
        /*  6 */ {{"LOOK BUM"}, {"MIRAR VAGABUNDO"}, bumDead, says(swedeIsNoMore)},
        /*  7 */ {{"TAKE BUM"}, {"TOMAR VAGABUNDO"}, bumAlive,
                  says({"DON'T TOUCH! THE CURSE OF THE SWEDISH IS DANGEROUS.",
                        "NO LO TOQUES! LA MALDICION DEL SUECO ES PELIGROSO."})},
        /*  8 */ {{"TAKE BUM", "TAKE HEAD"}, {"TOMAR VAGABUNDO", "TOMAR CABEZA"}, bumDead, goTo(Step::SwedishCurse)},
        /* 10 */ {{"LOOK LADDER"}, {"MIRAR LADDER"}, [](const GameState& s) { return s.ladder == 0; },
                  says({"IT LOOKS LIKE A LADDER", "MIRA LA ESCALERA DE ESTUDIO"})},
        /* 11 */ {{"LOOK LADDER"}, {"MIRAR LADDER"}, [](const GameState& s) { return s.ladder == 1; },
                  says({"YOU TOOK THE LADDER", "USTED YA TIENE LA ESCALERA"})},
        /* 12 */ {{"N", "NORTH"}, {"N", "NORTE"}, nullptr, goTo(Step::TownSquare)},
        /* 14 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::Ghetto))},
        /* 15 */ {{"TALK BUM"}, {"HABLAR VAGABUNDO"}, nullptr,
                  says({"HE IS TOO STUPID TO UNDERSTAND YOUR WORDS",
                        "EL ES DEMASIADO PEREZOSO Y ESTUPIDO PARA APRENDER ESPANOL"})},
    },
    .afterInput = countLine,
};
// clang-format on

}  // namespace

// Returns the file's single static Place.
const Place& ghetto() {
    return place;
}

}  // namespace game::places
