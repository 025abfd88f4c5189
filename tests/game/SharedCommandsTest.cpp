#include <gtest/gtest.h>

#include "AtPlace.hpp"
#include "Play.hpp"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(SharedCommands, RowsThatPrintAnswerInTheirEdition) {
    struct Case {
        Edition edition;
        std::string line;
        void (*setUp)(GameState&);
        std::string answer;
    };
    const auto carryAll = [](GameState& s) {
        s.aerosol = s.ham = s.ball = s.mathBook = s.photo = s.camera = s.license = s.buzzsaw =
            s.money = s.ladder = s.cat = 1;
    };
    const std::vector<Case> cases{
        {Edition::English, "N", nullptr, "YOU CAN'T GO THAT WAY"},
        {Edition::English, "WEST", nullptr, "YOU CAN'T GO THAT WAY"},
        {Edition::English, "DOWN", nullptr, "I DON'T UNDERSTAND"},
        {Edition::Spanish, "OUSTE", nullptr, "NO SE PUEDE IR POR ESE CAMINO"},
        {Edition::Spanish, "W", nullptr, "QUE GRINGO!"},
        {Edition::Spanish, "WEST", nullptr, "QUE GRINGO!"},
        {Edition::Spanish, "OESTE", nullptr, "NO ENTIENDO"},
        {Edition::English, "QUIT", [](GameState& s) { s.chapter = 4; },
         "YOU CAN'T QUIT NOW. THE DOG WON'T ALLOW IT."},
        {Edition::English, "REINICIAR", [](GameState& s) { s.chapter = 4; },
         "YOU CAN'T RESTART NOW. THE DOG WON'T ALLOW IT."},
        {Edition::Spanish, "DEJAR", [](GameState& s) { s.chapter = 4; },
         "USTED NO PUEDE DEJAR AHORA. EL DUZEZ NO PERMITEN."},
        {Edition::English, "SING", nullptr, "I LIKE TO SING!"},
        {Edition::Spanish, "BAILAR", nullptr, "ME GUSTA BAILAR!"},
        {Edition::English, "PLAY", nullptr, "YOU ALREADY ARE!"},
        {Edition::Spanish, "PENE", nullptr, "QUE BOCA ORINAL!"},
        {Edition::Spanish, "FUCK", nullptr, "QUE GRINGO!"},
        {Edition::English, "ASSHOLE", nullptr, "WHAT A FILTHY MOUTH!"},
        {Edition::English, "LOOK AEROSOL", carryAll, "'COMPLETE WITH CHLOROFLUOROCARBONS'"},
        {Edition::Spanish, "MIRAR JAMON", carryAll, "QUE JAMON DELICIOSO!"},
        {Edition::English, "LOOK BALL", carryAll, "WHAT A FUN BALL!"},
        {Edition::English, "LOOK BALL", [](GameState& s) { s.ball = 2; }, "I DON'T UNDERSTAND"},
        {Edition::English, "LOOK BOOK", carryAll, "HOW BORING!"},
        {Edition::Spanish, "MIRAR FOTO", carryAll, "ESTA FOTO SEXY DE ZIRO ES FASCINANTE"},
        {Edition::English, "LOOK CAMERA", carryAll, "IT COULD BE NEWER"},
        {Edition::English, "USE CAMERA", [](GameState& s) { s.camera = 1, s.heat = 2; },
         "THIS PHOTO ISN'T SEXY ENOUGH"},
        {Edition::English, "LOOK LICENSE", carryAll, "A LICENSE TO USE BUZZSAWS"},
        {Edition::Spanish, "MIRAR SIERRA", carryAll, "QUE SIERRA PELIGROSO!"},
        {Edition::English, "LOOK MONEY", carryAll, "A BIT OF MONEY"},
        {Edition::Spanish, "MIRAR ESCALERA", carryAll, "ES GRANDE"},
        {Edition::English, "KILL", nullptr, "WHO DO YOU WANT TO KILL?"},
        {Edition::Spanish, "USAR", nullptr, "QUE QUIERES USAR?"},
        {Edition::English, "BUY", nullptr, "WHAT DO YOU WANT TO BUY?"},
        {Edition::Spanish, "TOMAR", nullptr, "QUE QUIERES TOMAR?"},
        {Edition::English, "LOOK CAT", carryAll, "HOW HANDSOME!"},
        {Edition::English, "KILL CAT", [](GameState& s) { s.cat = 2; }, "I DON'T UNDERSTAND"},
        {Edition::Spanish, "DAR", nullptr, "QUE QUIERES DAR?"},
        {Edition::English, "TALK", nullptr, "WITH WHOM DO YOU WANT TO TALK?"},
        {Edition::English, "", nullptr, "I DON'T UNDERSTAND"},
        {Edition::English, " QUIT", nullptr, "I DON'T UNDERSTAND"},
        {Edition::Spanish, "QUIT ", nullptr, "NO ENTIENDO"},
    };
    for (const Case& c : cases) {
        InBackyard answer(c.edition, c.setUp, {c.line});
        EXPECT_EQ(answer.transcript().back(), "34 " + c.answer) << c.line;
    }
}

// The backyard has rules of its own for the aerosol and the camera: elsewhere the shared rows
// answer while they are carried.
TEST(SharedCommands, AerosolAndCameraAnswerElsewhereWhileCarried) {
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

TEST(SharedCommands, NumberLinesShowTheHiddenNumbers) {
    InBackyard keypad(Edition::English, [](GameState& s) { s.keypadNumber = 7; }, {"BRUMAS"});
    EXPECT_EQ(keypad.transcript().back(), "34  7 ");
    InBackyard countdown(Edition::Spanish, nullptr, {"NUBES"});
    EXPECT_EQ(countdown.transcript().back(), "34 -1 ");

    Session flag(Edition::English, {"FRIO", "TU SABES FRIO", "FRIO"});
    flag.game.state.greetingShown = 1;
    flag.playFrom(Step::Backyard);
    EXPECT_EQ(flag.console.since("33 COMMAND? FRIO"),
              (Lines{"33 COMMAND? FRIO", "34  0 ", "35 COMMAND? TU SABES FRIO", "36 COMMAND? FRIO",
                     "37  1 "}));
}

TEST(SharedCommands, InventoryBlanksTheTextAreaAndListsInItsOrder) {
    InBackyard empty(Edition::English, nullptr, {"I"});
    EXPECT_EQ(empty.console.since("33 COMMAND? I"), (Lines{"33 COMMAND? I", "29 YOU HAVE:"}));

    InBackyard full(Edition::Spanish,
                    [](GameState& s) {
                        s.buzzsaw = s.plutonium = s.mathBook = s.license = s.camera = s.photo =
                            s.money = s.aerosol = s.cat = s.ladder = s.ham = 1;
                        s.ball = 2;
                    },
                    {"INVENTARIO"});
    EXPECT_EQ(full.console.since("33 COMANDO? INVENTARIO"),
              (Lines{"33 COMANDO? INVENTARIO", "29 USTED TIENE:", "30 UN JAMON", "31 UNA ESCALERA",
                     "32 UN GATO", "33 UN AEROSOL", "34 ALGUNOS DE DINERO",
                     "35 UNA FOTO SEXY DE ZIRO", "36 UNA CAMARA", "37 UNA LICENCIA DE SIERRA",
                     "38 UN LIBRO DE MATEMATICAS", "39 PLUTONIO", "40 UNA SIERRA"}));
}

TEST(SharedCommands, HiddenGiftMakesItemsCarriedAgain) {
    Session session(Edition::English, {"TU SABES GALERIA", "I"});
    session.game.state.greetingShown = 1;
    session.game.state.ladder = 2;
    session.game.state.money = 1;
    session.playFrom(Step::Backyard);
    EXPECT_EQ(
        session.console.since("29 YOU HAVE:"),
        (Lines{"29 YOU HAVE:", "30 A LADDER", "31 AN AEROSOL", "32 SOME MONEY", "33 A CAMERA"}));
}

TEST(SharedCommands, CiervoJumpsToTheBackyardPromptWithoutRedrawing) {
    Session session(Edition::English, {"CIERVO", "NUBES", "LOOK"});
    session.game.state.rockCountdown = -1;
    session.game.state.crashHappened = 1;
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
    EXPECT_EQ(session.game.state.chapter, 4);
    EXPECT_EQ(session.game.state.rockCountdown, 2);
}

TEST(SharedCommands, QuitAndRestartBeforeChapter4LeaveThePlace) {
    Session quit(Edition::Spanish, {"quit"});
    quit.game.state.chapter = 3;
    quit.playFrom(Step::Backyard);
    EXPECT_TRUE(quit.ended);
    EXPECT_EQ(quit.transcript().back(), "end");

    Session restart(Edition::English, {"RESTART"});
    restart.game.state.chapter = 3;
    restart.playFrom(Step::Backyard);
    EXPECT_EQ(restart.console.since("clear")[1], "picture logo.grh");
}

}  // namespace
}  // namespace game::testing
