/*
 * Checks the front of Ziro's house, the town square and the ruined square that replaces it,
 * through the same Play.hpp harness. The cases cover each place's picture and text, the moves and
 * the stay-in-place answers. They also cover the rock countdown the places share. The front lowers
 * it on each line and prints the crash when it finds 1, and entering the square at 1 is death by
 * the rock. The ruins count down to 0, printing each value, and from chapter 4 the square hands
 * over to the ruins, whose blood message shows the keypad number.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

// Printed when the front of the house finds the countdown at 1, before it asks for a command.
const std::string crash = "****BOOOOOOOM**** YOU HEAR A LOUD CRASH OUTSIDE.";
// Shared set-up putting the game in chapter 4, where the square is in ruins.
const StateSetUp chapter4 = inChapter(4);

// From chapter 4 the TownSquare step shows the ruined picture and text instead of the intact
// square.
TEST(TownSquare, EachPlaceDrawsItsPictureAndDescribesItselfInBothEditions) {
    struct Case {
        Edition edition;
        Step place;
        StateSetUp setUp;
        Lines transcript;
    };
    const std::vector<Case> cases{
        {Edition::English,
         Step::FrontOfHouse,
         nullptr,
         {"clear", "picture exterior.grh", "29 YOU ARE IN FRONT OF ZIRO'S HOUSE. THE ENTRANCE",
          "30 IS NORTH. THE TOWN SQUARE IS WEST AND THE ROAD", "31 LEADS EAST."}},
        {Edition::Spanish,
         Step::FrontOfHouse,
         nullptr,
         {"clear", "picture exterior.grh",
          "29 SE ENCUENTRA FUERA DE LA CASA DE ZIRO. LA ENTRACE ES",
          "30 DEL NORTE. LA PLAZA PUEBLO ES OESTE Y EL CAMINO", "31 HACIA ES ESTE."}},
        {Edition::English,
         Step::TownSquare,
         nullptr,
         {"clear", "picture townsquare.grh", "29 YOU ARE IN THE TOWNSQUARE. THE HAM STORE IS",
          "30 NORTH AND THE GENERAL STORE IS WEST. THE GHETTO",
          "31 IS TO THE SOUTH AND ZIRO'S HOUSE IS EAST."}},
        {Edition::Spanish,
         Step::TownSquare,
         nullptr,
         {"clear", "picture townsquare.grh", "29 ESTA EN LA PLAZA DEL PUEBLO. LA JAMONERIA ESTA AL",
          "30 NORTE Y ALMACEN SE ENCUENTRA AL OESTE. LOS TUGURIOS",
          "31 ES EL SUR Y LA CASA DE ZIRO SE ENCUENTRA AL ESTE."}},
        {Edition::English,
         Step::TownSquare,
         chapter4,
         {"clear", "picture townsquare2.grh", "29 A HUGE ROCK HAS DESTROYED THE TOWNSQUARE.",
          "30 THERE IS A MESSAGE WRITTEN IN BLOOD. IT LOOKS LIKE", "31 A NUMBER."}},
        {Edition::Spanish,
         Step::TownSquare,
         chapter4,
         {"clear", "picture townsquare2.grh",
          "29 ES UNA ROCA GIGANTE DONDE LA PLAZA PUEBLO SOLIA SER.",
          "30 HAY UN MENSAJE ESCRITO EN LA SANGRE. PARECE SER", "31 UN NUMERO."}},
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, c.setUp, {});
        session.playFrom(c.place);
        // The picture row names the failing case.
        EXPECT_EQ(session.transcript(), c.transcript) << c.transcript[1];
    }
}

// A target of look(step) means LOOK redescribes the same place. The Spanish edition takes O and
// OUSTE for west, and the ruins can only be left to the east.
TEST(TownSquare, MovesBetweenTheFrontTheSquareAndTheRuins) {
    expectMoves(Step::FrontOfHouse, {{Edition::English, "N", Step::House},
                                     {Edition::Spanish, "NORTE", Step::House},
                                     {Edition::English, "west", Step::TownSquare},
                                     {Edition::Spanish, "O", Step::TownSquare},
                                     {Edition::Spanish, "OUSTE", Step::TownSquare},
                                     {Edition::English, "E", Step::Crossroads},
                                     {Edition::Spanish, "ESTE", Step::Crossroads},
                                     {Edition::English, "LOOK", look(Step::FrontOfHouse)}});
    expectMoves(Step::TownSquare, {{Edition::English, "NORTH", Step::HamStore},
                                   {Edition::Spanish, "N", Step::HamStore},
                                   {Edition::English, "W", Step::GeneralStore},
                                   {Edition::Spanish, "OUSTE", Step::GeneralStore},
                                   {Edition::English, "SOUTH", Step::Ghetto},
                                   {Edition::Spanish, "SUR", Step::Ghetto},
                                   {Edition::English, "E", Step::FrontOfHouse},
                                   {Edition::English, "EAST", Step::FrontOfHouse},
                                   {Edition::Spanish, "ESTE", Step::FrontOfHouse},
                                   {Edition::Spanish, "MIRAR", look(Step::TownSquare)}});
    expectMoves(Step::RuinedSquare, {{Edition::English, "E", Step::FrontOfHouse},
                                     {Edition::English, "EAST", Step::FrontOfHouse},
                                     {Edition::Spanish, "ESTE", Step::FrontOfHouse},
                                     {Edition::English, "LOOK", look(Step::RuinedSquare)}});
}

// On entry the TownSquare step decides before drawing anything. A countdown of 1 means the giant
// rock in any chapter, and otherwise chapter 4 or later goes to the ruins. Only below chapter 4 is
// the square itself shown, where the typed N reaches the ham store. The return value of run is the
// step it hands over to.
TEST(TownSquare, EntryKillsAtCountdown1AndShowsTheRuinsFromChapter4) {
    struct Case {
        float chapter;
        float countdown;
        Step next;
    };
    const std::vector<Case> cases{
        {0, 1, Step::GiantRock},    {3, 1, Step::GiantRock},     {4, 1, Step::GiantRock},
        {5, 1, Step::GiantRock},    {4, -1, Step::RuinedSquare}, {4, 0, Step::RuinedSquare},
        {4, 2, Step::RuinedSquare}, {4, 3, Step::RuinedSquare},  {5, 4, Step::RuinedSquare},
        {3, 2, Step::HamStore},     {0, -1, Step::HamStore},
    };
    for (const Case& c : cases) {
        Session session(Edition::English, {"N"});
        session.game.state.chapter = c.chapter;
        session.game.state.rockCountdown = c.countdown;
        EXPECT_EQ(game::run(session.game, Step::TownSquare), c.next)
            << c.chapter << " " << c.countdown;
        // Nothing of the square is drawn before it hands over.
        EXPECT_EQ(session.transcript().empty(), c.next != Step::HamStore);
        // The intact square does not count down.
        EXPECT_EQ(session.game.state.rockCountdown, c.countdown);
    }
}

// Typing W at the front with the count at 2 leaves it at 1, so the square's entry check sends the
// player straight to the rock death screen, dead6.grh, with no crash row first.
TEST(TownSquare, GoingWestAtCountdown2IsTheRockDeath) {
    Session session(Edition::English, {"W"});
    session.game.state.rockCountdown = 2;
    session.playFrom(Step::FrontOfHouse);
    EXPECT_EQ(session.console.since("32 COMMAND? W"),
              (Lines{"32 COMMAND? W", "clear", "picture dead6.grh",
                     "29 YOU ARE SMASHED BY A GIANT ROCK.", "30 PLEASE PRESS ENTER TO CONTINUE."}));
}

// These replies leave the player where they are. Spanish OESTE is not understood in any of these
// places, and the English edition does not take the Spanish MIRAR ALMACEN.
TEST(TownSquare, AnswersThatStayInPlace) {
    expectAnswers(Step::FrontOfHouse, {{Edition::Spanish, "OESTE", "NO ENTIENDO"},
                                       {Edition::English, "S", "YOU CAN'T GO THAT WAY"}});
    expectAnswers(Step::TownSquare,
                  {{Edition::Spanish, "MIRAR JAMONERIA", "ELLOS VENDEN LOTES DE JAMON"},
                   {Edition::Spanish, "MIRAR ALMACEN", "VENDEN DE TODO"},
                   {Edition::Spanish, "OESTE", "NO ENTIENDO"},
                   {Edition::English, "LOOK STORE", "I DON'T UNDERSTAND"},
                   {Edition::English, "MIRAR ALMACEN", "I DON'T UNDERSTAND"}});
    // The ruins block north, west and south in both editions; only east leads out.
    expectAnswers(Step::RuinedSquare, {{Edition::English, "N", "THE PATH IS BLOCKED"},
                                       {Edition::English, "NORTH", "THE PATH IS BLOCKED"},
                                       {Edition::English, "w", "THE PATH IS BLOCKED"},
                                       {Edition::English, "WEST", "THE PATH IS BLOCKED"},
                                       {Edition::English, "S", "THE PATH IS BLOCKED"},
                                       {Edition::English, "SOUTH", "THE PATH IS BLOCKED"},
                                       {Edition::Spanish, "NORTE", "EL CAMINO ESTA BLOQUEADO"},
                                       {Edition::Spanish, "O", "EL CAMINO ESTA BLOQUEADO"},
                                       {Edition::Spanish, "SUR", "EL CAMINO ESTA BLOQUEADO"},
                                       {Edition::Spanish, "OESTE", "NO ENTIENDO"}});
}

// All twelve commands, in either edition and letter case, print the keypad number with a blank
// after it, on the row below the prompt, leaving the cursor on row 34.
TEST(TownSquare, TheBloodReadsTheKeypadNumberOnOneRow) {
    struct Case {
        Edition edition;
        std::string command;
        std::string row;
    };
    const std::vector<Case> cases{
        {Edition::English, "LOOK MESSAGE", "THE MESSAGE READS THE NUMBER 7 "},
        {Edition::English, "look number", "THE MESSAGE READS THE NUMBER 7 "},
        {Edition::English, "READ MESSAGE", "THE MESSAGE READS THE NUMBER 7 "},
        {Edition::English, "READ NUMBER", "THE MESSAGE READS THE NUMBER 7 "},
        {Edition::English, "LOOK BLOOD", "THE MESSAGE READS THE NUMBER 7 "},
        {Edition::English, "READ BLOOD", "THE MESSAGE READS THE NUMBER 7 "},
        {Edition::Spanish, "MIRAR MENSAJE", "EL MENSAJE DICE EL NUMERO 7 "},
        {Edition::Spanish, "MIRAR NUMERO", "EL MENSAJE DICE EL NUMERO 7 "},
        {Edition::Spanish, "LEER MENSAJE", "EL MENSAJE DICE EL NUMERO 7 "},
        {Edition::Spanish, "LEER NUMERO", "EL MENSAJE DICE EL NUMERO 7 "},
        {Edition::Spanish, "MIRAR SANGRE", "EL MENSAJE DICE EL NUMERO 7 "},
        {Edition::Spanish, "LEER SANGRE", "EL MENSAJE DICE EL NUMERO 7 "},
    };
    for (const Case& c : cases) {
        // Chapter 4 and a known keypad number, so the ruins can be played directly.
        AtPlace session(c.edition, [](GameState& s) { s.chapter = 4, s.keypadNumber = 7; },
                        {c.command});
        session.playFrom(Step::RuinedSquare);
        EXPECT_EQ(session.transcript().back(), "33 " + c.row) << c.command;
        EXPECT_EQ(session.console.row(), 34) << c.command;
    }
}

// In the ruins, starting from 3, each line prints the lowered count between blanks: 2, 1, 0, then
// 0 again. The fourth reply lands on row 29 because the input on row 38 blanks the text area, and
// no crash is raised here.
TEST(TownSquare, RuinsCountDownWithoutACrashAndTheFrontCrashes) {
    AtPlace ruins(Edition::English, [](GameState& s) { s.chapter = 4, s.rockCountdown = 3; },
                  {"NUBES", "NUBES", "NUBES", "NUBES"});
    ruins.playFrom(Step::RuinedSquare);
    EXPECT_EQ(ruins.console.since("32 COMMAND? NUBES"),
              (Lines{"32 COMMAND? NUBES", "33  2 ", "34 COMMAND? NUBES", "35  1 ",
                     "36 COMMAND? NUBES", "37  0 ", "38 COMMAND? NUBES", "29  0 "}));
    EXPECT_EQ(ruins.game.state.crashHappened, 0);

    const Lines frontEntry{"clear", "picture exterior.grh",
                           "29 YOU ARE IN FRONT OF ZIRO'S HOUSE. THE ENTRANCE",
                           "30 IS NORTH. THE TOWN SQUARE IS WEST AND THE ROAD", "31 LEADS EAST."};
    // Leaving the ruins east at 2: the front finds 1 on entry.
    AtPlace east(Edition::English, [](GameState& s) { s.chapter = 4, s.rockCountdown = 2; },
                 {"EAST"});
    east.playFrom(Step::RuinedSquare);
    Lines expected = frontEntry;
    expected.push_back("32 " + crash);
    EXPECT_EQ(east.console.since("clear"), expected);

    // At the front with the count at 2, the first line brings it to 1, so the crash row follows
    // the answer. The second line takes it to 0 and adds no further crash row, with crashHappened
    // now 1.
    AtPlace front(Edition::Spanish, [](GameState& s) { s.rockCountdown = 2; }, {"XYZZY", "XYZZY"});
    front.playFrom(Step::FrontOfHouse);
    EXPECT_EQ(front.console.since("32 COMANDO? XYZZY"),
              (Lines{"32 COMANDO? XYZZY", "33 NO ENTIENDO",
                     "34 ****BOOOOOOOM**** USTED ESCUCHA UN GOLPE FUERTE.", "35 COMANDO? XYZZY",
                     "36 NO ENTIENDO"}));
    EXPECT_EQ(front.game.state.crashHappened, 1);
    EXPECT_EQ(front.game.state.rockCountdown, 0);

    // The intact square prints the countdown unchanged after an unknown word.
    AtPlace square(Edition::English, [](GameState& s) { s.rockCountdown = 3; }, {"NUBES"});
    square.playFrom(Step::TownSquare);
    EXPECT_EQ(square.transcript().back(), "33  3 ");
}

// A LOOK typed on row 36 at the front reprints its text just below the prompt. In the ruins the
// same row blanks the text area first, and the text restarts at row 29.
TEST(TownSquare, LookBlanksInTheRuinsButNotInTheFront) {
    AtPlace front(Edition::English, nullptr, {"SING", "SING", "LOOK"});
    front.playFrom(Step::FrontOfHouse);
    EXPECT_EQ(front.console.since("36 COMMAND? LOOK"),
              (Lines{"36 COMMAND? LOOK", "37 YOU ARE IN FRONT OF ZIRO'S HOUSE. THE ENTRANCE",
                     "38 IS NORTH. THE TOWN SQUARE IS WEST AND THE ROAD", "39 LEADS EAST."}));

    AtPlace ruins(Edition::English, chapter4, {"SING", "SING", "LOOK"});
    ruins.playFrom(Step::RuinedSquare);
    EXPECT_EQ(ruins.console.since("36 COMMAND? LOOK"),
              (Lines{"36 COMMAND? LOOK", "29 A HUGE ROCK HAS DESTROYED THE TOWNSQUARE.",
                     "30 THERE IS A MESSAGE WRITTEN IN BLOOD. IT LOOKS LIKE", "31 A NUMBER."}));
}

}  // namespace
}  // namespace game::testing
