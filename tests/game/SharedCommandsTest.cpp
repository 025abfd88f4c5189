/*
 * Tests for commands whose answers do not depend on the place. They cover wrong directions,
 * quitting and restarting, looking at carried items, words the description does not suggest,
 * hidden number lines, the inventory, and jumps to another place. Most run in the backyard through
 * expectAnswers, with a state set-up where an answer depends on what is carried.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

TEST(SharedCommands, RowsThatPrintAnswerInTheirEdition) {
    // The chained assignment sets every listed item to 1, meaning carried, for the look answers
    // below.
    const auto carryAll = [](GameState& s) {
        s.aerosol = s.ham = s.ball = s.mathBook = s.photo = s.camera = s.license = s.buzzsaw =
            s.money = s.ladder = s.cat = 1;
    };
    // An item value of 2, as for the ball or the cat, makes its command not understood. The quit
    // and restart refusals need chapter 4. Lines with a leading or trailing blank are not
    // understood.
    expectAnswers(
        Step::Backyard,
        {
            {Edition::English, "N", "YOU CAN'T GO THAT WAY"},
            {Edition::English, "WEST", "YOU CAN'T GO THAT WAY"},
            {Edition::English, "DOWN", "I DON'T UNDERSTAND"},
            {Edition::Spanish, "OUSTE", "NO SE PUEDE IR POR ESE CAMINO"},
            {Edition::Spanish, "W", "QUE GRINGO!"},
            {Edition::Spanish, "WEST", "QUE GRINGO!"},
            {Edition::Spanish, "OESTE", "NO ENTIENDO"},
            {Edition::English, "QUIT", "YOU CAN'T QUIT NOW. THE DOG WON'T ALLOW IT.", inChapter(4)},
            {Edition::English, "REINICIAR", "YOU CAN'T RESTART NOW. THE DOG WON'T ALLOW IT.",
             inChapter(4)},
            {Edition::Spanish, "DEJAR", "USTED NO PUEDE DEJAR AHORA. EL DUZEZ NO PERMITEN.",
             inChapter(4)},
            {Edition::English, "SING", "I LIKE TO SING!"},
            {Edition::Spanish, "BAILAR", "ME GUSTA BAILAR!"},
            {Edition::English, "PLAY", "YOU ALREADY ARE!"},
            {Edition::Spanish, "PENE", "QUE BOCA ORINAL!"},
            {Edition::Spanish, "FUCK", "QUE GRINGO!"},
            {Edition::English, "ASSHOLE", "WHAT A FILTHY MOUTH!"},
            {Edition::English, "LOOK AEROSOL", "'COMPLETE WITH CHLOROFLUOROCARBONS'", carryAll},
            {Edition::Spanish, "MIRAR JAMON", "QUE JAMON DELICIOSO!", carryAll},
            {Edition::English, "LOOK BALL", "WHAT A FUN BALL!", carryAll},
            {Edition::English, "LOOK BALL", "I DON'T UNDERSTAND", [](GameState& s) { s.ball = 2; }},
            {Edition::English, "LOOK BOOK", "HOW BORING!", carryAll},
            {Edition::Spanish, "MIRAR FOTO", "ESTA FOTO SEXY DE ZIRO ES FASCINANTE", carryAll},
            {Edition::English, "LOOK CAMERA", "IT COULD BE NEWER", carryAll},
            {Edition::English, "USE CAMERA", "THIS PHOTO ISN'T SEXY ENOUGH",
             [](GameState& s) { s.camera = 1, s.heat = 2; }},
            {Edition::English, "LOOK LICENSE", "A LICENSE TO USE BUZZSAWS", carryAll},
            {Edition::Spanish, "MIRAR SIERRA", "QUE SIERRA PELIGROSO!", carryAll},
            {Edition::English, "LOOK MONEY", "A BIT OF MONEY", carryAll},
            {Edition::Spanish, "MIRAR ESCALERA", "ES GRANDE", carryAll},
            {Edition::English, "KILL", "WHO DO YOU WANT TO KILL?"},
            {Edition::Spanish, "USAR", "QUE QUIERES USAR?"},
            {Edition::English, "BUY", "WHAT DO YOU WANT TO BUY?"},
            {Edition::Spanish, "TOMAR", "QUE QUIERES TOMAR?"},
            {Edition::English, "LOOK CAT", "HOW HANDSOME!", carryAll},
            {Edition::English, "KILL CAT", "I DON'T UNDERSTAND", [](GameState& s) { s.cat = 2; }},
            {Edition::Spanish, "DAR", "QUE QUIERES DAR?"},
            {Edition::English, "TALK", "WITH WHOM DO YOU WANT TO TALK?"},
            {Edition::English, "", "I DON'T UNDERSTAND"},
            {Edition::English, " QUIT", "I DON'T UNDERSTAND"},
            {Edition::Spanish, "QUIT ", "NO ENTIENDO"},
        });
}

// The backyard has rules of its own for the aerosol and the camera: elsewhere the shared rows
// answer while they are carried.
TEST(SharedCommands, AerosolAndCameraAnswerElsewhereWhileCarried) {
    // Both items are carried. The last entry drops the set-up, and then the camera command is not
    // understood.
    const auto carried = [](GameState& s) { s.aerosol = s.camera = 1; };
    expectAnswers(
        Step::House,
        {
            {Edition::English, "USE AEROSOL", "BE CAREFUL! IT CAN CAUSE GLOBAL WARMING", carried},
            {Edition::Spanish, "USAR AEROSOL", "CUIDADO! QUE CAUSA CALENTAMIENTO GLOBAL", carried},
            {Edition::English, "USE CAMERA", "WHAT A BORING PHOTO!", carried},
            {Edition::Spanish, "USAR CAMARA", "QUE FOTO ABURRIDO!", carried},
            {Edition::English, "USE CAMERA", "I DON'T UNDERSTAND"},
        });
}

// The hidden words print a number row with a blank before and after the digits. BRUMAS shows
// keypadNumber, here 7. In the default state NUBES shows -1 and FRIO shows 0.
TEST(SharedCommands, NumberLinesShowTheHiddenNumbers) {
    AtPlace keypad(Edition::English, [](GameState& s) { s.keypadNumber = 7; }, {"BRUMAS"});
    keypad.playFrom(Step::Backyard);
    EXPECT_EQ(keypad.transcript().back(), "34  7 ");
    AtPlace countdown(Edition::Spanish, nullptr, {"NUBES"});
    countdown.playFrom(Step::Backyard);
    EXPECT_EQ(countdown.transcript().back(), "34 -1 ");

    // "TU SABES FRIO" prints no answer row, and afterwards FRIO shows 1 instead of 0.
    AtPlace flag(Edition::English, nullptr, {"FRIO", "TU SABES FRIO", "FRIO"});
    flag.playFrom(Step::Backyard);
    EXPECT_EQ(flag.console.since("33 COMMAND? FRIO"),
              (Lines{"33 COMMAND? FRIO", "34  0 ", "35 COMMAND? TU SABES FRIO", "36 COMMAND? FRIO",
                     "37  1 "}));
}

// With nothing carried, only the heading is printed, at row 29, after the text area has been
// blanked.
TEST(SharedCommands, InventoryBlanksTheTextAreaAndListsInItsOrder) {
    AtPlace empty(Edition::English, nullptr, {"I"});
    empty.playFrom(Step::Backyard);
    EXPECT_EQ(empty.console.since("33 COMMAND? I"), (Lines{"33 COMMAND? I", "29 YOU HAVE:"}));

    AtPlace full(Edition::Spanish,
                 [](GameState& s) {
                     // Everything is set to 1 except the ball, which at 2 is left out of the list.
                     // The expected rows give the fixed order in which items are listed.
                     s.buzzsaw = s.plutonium = s.mathBook = s.license = s.camera = s.photo =
                         s.money = s.aerosol = s.cat = s.ladder = s.ham = 1;
                     s.ball = 2;
                 },
                 {"INVENTARIO"});
    full.playFrom(Step::Backyard);
    EXPECT_EQ(full.console.since("33 COMANDO? INVENTARIO"),
              (Lines{"33 COMANDO? INVENTARIO", "29 USTED TIENE:", "30 UN JAMON", "31 UNA ESCALERA",
                     "32 UN GATO", "33 UN AEROSOL", "34 ALGUNOS DE DINERO",
                     "35 UNA FOTO SEXY DE ZIRO", "36 UNA CAMARA", "37 UNA LICENCIA DE SIERRA",
                     "38 UN LIBRO DE MATEMATICAS", "39 PLUTONIO", "40 UNA SIERRA"}));
}

// Before the hidden word the ladder is 2 and the money 1. Afterwards the inventory lists the
// ladder, the aerosol, the money and the camera.
TEST(SharedCommands, HiddenGiftMakesItemsCarriedAgain) {
    AtPlace session(Edition::English, [](GameState& s) { s.ladder = 2, s.money = 1; },
                    {"TU SABES GALERIA", "I"});
    session.playFrom(Step::Backyard);
    EXPECT_EQ(
        session.console.since("29 YOU HAVE:"),
        (Lines{"29 YOU HAVE:", "30 A LADDER", "31 AN AEROSOL", "32 SOME MONEY", "33 A CAMERA"}));
}

// The crash flag is set for the jump to work. CIERVO prints nothing and leaves the ghetto's rows
// on screen, and the next prompt follows on row 33.
TEST(SharedCommands, CiervoJumpsToTheBackyardPromptWithoutRedrawing) {
    AtPlace session(Edition::English, [](GameState& s) { s.crashHappened = 1; },
                    {"CIERVO", "NUBES", "LOOK"});
    session.playFrom(Step::Ghetto);
    // The ghetto's picture and text stay; from the next line on, the backyard answers and
    // counts the rock down.
    EXPECT_EQ(
        session.transcript(),
        (Lines{"clear", "picture ghetto.grh",
               "29 YOU ARE IN THE GHETTO. IT SMELLS LIKE TRASH HERE.", "30 THE ONLY EXIT IS NORTH.",
               "31 THERE IS A LADDER AND A BUM HERE.", "32 COMMAND? CIERVO", "33 COMMAND? NUBES",
               "34  3 ", "35 COMMAND? LOOK", "29 YOU ARE IN THE BACKYARD. THERE IS A SHED TO THE",
               "30 EAST AND THE HOUSE IS TO THE SOUTH.",
               "31 ZIRO AND THE DOG IS HERE. THE SUN IS HIGH", "32 IN THE SKY."}));
    // The jump sets chapter 4. NUBES showed the rock countdown as 3, and after the later LOOK it
    // is 2.
    EXPECT_EQ(session.game.state.chapter, 4);
    EXPECT_EQ(session.game.state.rockCountdown, 2);
}

// Before chapter 4, quit and restart are not refused. Lower-case "quit" ends the run with "end",
// and RESTART's last clear is followed by the logo picture.
TEST(SharedCommands, QuitAndRestartBeforeChapter4LeaveThePlace) {
    AtPlace quit(Edition::Spanish, inChapter(3), {"quit"});
    quit.playFrom(Step::Backyard);
    EXPECT_TRUE(quit.ended);
    EXPECT_EQ(quit.transcript().back(), "end");

    AtPlace restart(Edition::English, inChapter(3), {"RESTART"});
    restart.playFrom(Step::Backyard);
    EXPECT_EQ(restart.console.since("clear")[1], "picture logo.grh");
}

}  // namespace
}  // namespace game::testing
