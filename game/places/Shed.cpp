// The shed east of the backyard shows how far the dog's plans have come, and its open door
// in chapter 5 is the way to the ending.
#include "game/editions/Words.hpp"
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// Shared by rule 1, opening the door before chapter 5, and rule 3, going north or down before
// chapter 4; its Spanish line is the same as the one for closed.
const Said locked{"THE DOOR IS LOCKED", "LA PUERTA ESTA CERRADA"};
// Answers entering the shed before chapter 4, and looking at the shed in any chapter, since rule
// 16 has no condition.
const Said closed{"THE DOOR IS CLOSED", "LA PUERTA ESTA CERRADA"};
// Answers taking the ball, the ham or the cat, from chapter 1, 2 and 3 in turn, by rules 17 to 19.
const Said notNeeded{"YOU DON'T NEED IT", "NO LO NECISTA"};

// clang-format off
const Place place{
    .entry = Step::Shed,
    .pictures = {
        {chapterIs<0>, "shed.grh"},
        {chapterIs<1>, "shed2.grh"},
        {chapterIs<2>, "shed3.grh"},
        {chapterIs<3>, "shed4.grh"},
        {chapterIs<4>, "shed5.grh"},
        {chapterIs<5>, "shed6.grh"},
    },
    .description = {
        {nullptr, {"YOU ARE IN FRONT OF THE SHED. THE ENTRANCE IS NORTH.", "ESTA AL LADO DE NAVE. LA ENTRADA ES EL NORTE. EL PATIO"}},
        {nullptr, {"THE BACKYARD IS TO THE WEST.", "TRASERO ES OESTE."}},
        {[](const GameState& s) { return s.chapter > 0 && s.chapter < 4; },
         {"ALL OF THE DOG'S OBJECTS ARE HERE.", "TODOS LOS ARTICIULOS DEL DUZEZ ESTA AQUI."}},
        {chapterIs<4>, {"THERE IS A CATAPULT HERE.", "HAY UNA CATAPULTA AQUI."}},
        {chapterIs<5>, {"THE DOOR TO THE SHED IS OPEN.", "LA PUERTA A LA NAVE ESTA ABIERTO."}},
    },
    .rules = {
        /*  1 */ {{"OPEN DOOR"}, {"ABRIR PUERTA"}, chapterBelow<5>, says(locked)},
        /*  2 */ {{"OPEN DOOR"}, {"ABRIR PUERTA"}, chapterIs<5>, says({"THE DOOR IS ALREADY OPEN", "LA PUERTA ESTA ABIERTA YA"})},
        // The locked door answers "A" and "ABAJO" in both editions; the open one takes the
        // edition's own word for down.
        /*  3 */ {{"N", "NORTH", "A", "ABAJO"}, {"N", "NORTE", "A", "ABAJO"}, chapterBelow<4>, says(locked)},
        /*  7 */ {{"N", "NORTH", "D", "DOWN", "ENTER SHED"}, {"N", "NORTE", "A", "ABAJO", "ENTRAR NAVE"}, chapterIs<5>,
                  goTo(Step::Ending)},
        /* 12 */ {{"ENTER SHED"}, {"ENTRAR NAVE"}, chapterBelow<4>, says(closed)},
        /* 13 */ {{"WEST", "W"}, {"OESTE", "O"}, nullptr, goTo(Step::Backyard)},
        /* 15 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::Shed))},
        /* 16 */ {{"LOOK SHED"}, {"MIRAR NAVE"}, nullptr, says(closed)},
        /* 17 */ {{"TAKE BALL"}, {"TOMAR PELOTA"}, chapterFrom<1>, says(notNeeded)},
        /* 18 */ {{"TAKE HAM"}, {"TOMAR JAMON"}, chapterFrom<2>, says(notNeeded)},
        /* 19 */ {{"TAKE CAT"}, {"TOMAR GATO"}, chapterFrom<3>, says(notNeeded)},
        /* 20 */ {{"TAKE CATAPULT"}, {"TOMAR CATAPULTA"}, chapterFrom<4>, says({"IT'S TOO HEAVY", "ES DEMASIADO PESADO"})},
        /* 21 */ {{"LOOK CATAPULT"}, {"MIRAR CATAPULTA"}, chapterFrom<4>, says({"HOW SUSPICIOUS", "QUE EXTRANO"})},
    },
    .rowTestBeforeDescription = false,
    .countdown = Countdown::DownTo1,
};
// clang-format on

constexpr int firstScreenStep = 16000;
// Passed to showScreen as the step of each final screen; the first matches the step number
// Places.hpp gives Ending.
constexpr int secondScreenStep = 16100;

}  // namespace

const Place& shed() {
    return place;
}

// Reached through rule 7 when the chapter is 5. Each screen's lines end with the press-Enter line
// and a wait in ask, so the second screen is drawn only after the player answers the first.
Step Ending(Game& game) {
    showScreen(game, "final.grh", firstScreenStep);
    // The message runs over three rows, one say call each; the two editions break their text at
    // different words, so each reads on only within its own rows.
    say(game, {"THANKS TO YOU, THE DOG HAS SUCCEEDED IN HIS",
               "GRACIAS A USTED, EL DUZEZ HA TENIDO EXITO EN SUS"});
    say(game, {"PLANS! THE STREETS WILL RUN RED WITH THE BLOOD",
               "PLANES! LAS CALLES SE VUELVEN DE COLOR ROJO CON LA"});
    say(game, {"OF THE SWEDISH.", "SANGRE DE LOS SUECOS."});
    say(game, words::pressEnter);
    ask(game);
    showScreen(game, "final2.grh", secondScreenStep);
    say(game, {"VIVA SPAIN!", "VIVA LA ESPANA!"});
    // An empty row parts the last line from the prompt to press Enter.
    printLine(game, "");
    say(game, words::pressEnter);
    ask(game);
    // No place follows: the game goes to the end step instead of a prompt.
    return Step::ProgramEnd;
}

}  // namespace game::places
