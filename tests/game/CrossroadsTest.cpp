/*
 * Checks the crossroads in both editions: its picture and description, the move and look words
 * each edition takes, the answers for words it does not take, and the rock countdown the place
 * steps down. Each test builds a session at the place with an edition, an optional state set-up
 * and the lines to type, then compares transcript rows, console rows or GameState fields. The
 * countdown tests place the step and crash check once on arrival, before the first prompt, and
 * again after the answer to each typed line that does not leave.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

// Kept without row numbers so the rows can be checked wherever they land; fromRow numbers them
// from a given row, as the Spanish list written out in full shows with rows 29 to 32.
const Lines englishDescription{
    "YOU ARE AT THE CROSSROADS. TO THE NORTH IS ", "THE NUCLEAR POWER PLANT. TO THE EAST IS THE",
    "SCHOOL. TO THE SOUTH IS THE PARK, AND TO THE WEST", "IS ZIRO'S HOUSE."};

TEST(Crossroads, DescribesItselfInBothEditions) {
    AtPlace english(Edition::English, nullptr, {});
    english.playFrom(Step::Crossroads);
    Lines expected{"clear", "picture road.grh"};
    for (const std::string& row : fromRow(29, englishDescription)) expected.push_back(row);
    EXPECT_EQ(english.transcript(), expected);

    AtPlace spanish(Edition::Spanish, nullptr, {});
    spanish.playFrom(Step::Crossroads);
    EXPECT_EQ(
        spanish.transcript(),
        (Lines{"clear", "picture road.grh", "29 SE ENCUNETA EN UNA ENCRUCIJADA. AL NORTE SE ",
               "30 ENCUENTRA LA PRODUCCION DE ENERGIA NUCLEAR. AL ESTE",
               "31 ES LA ESCUELA. AL SUR ESTA EL PARQUE Y AL OUSTE ES", "32 LA CASA DE ZIRO."}));
    // The transcript holds a prompt row only once a line is typed there, so the waiting row-33
    // prompt is read from the console.
    EXPECT_EQ(spanish.console.rowText(33), "COMANDO? ");
}

TEST(Crossroads, MovesInEachEditionsWords) {
    // Each English direction is taken as a letter and as a word, lower-case north included;
    // Spanish takes O and OUSTE for west, and LOOK or MIRAR describes the place again.
    expectMoves(Step::Crossroads, {
                                      {Edition::English, "N", Step::PowerPlant},
                                      {Edition::English, "north", Step::PowerPlant},
                                      {Edition::English, "W", Step::FrontOfHouse},
                                      {Edition::English, "WEST", Step::FrontOfHouse},
                                      {Edition::English, "E", Step::OutsideSchool},
                                      {Edition::English, "EAST", Step::OutsideSchool},
                                      {Edition::English, "S", Step::Park},
                                      {Edition::English, "SOUTH", Step::Park},
                                      {Edition::English, "LOOK", look(Step::Crossroads)},
                                      {Edition::Spanish, "NORTE", Step::PowerPlant},
                                      {Edition::Spanish, "O", Step::FrontOfHouse},
                                      {Edition::Spanish, "OUSTE", Step::FrontOfHouse},
                                      {Edition::Spanish, "ESTE", Step::OutsideSchool},
                                      {Edition::Spanish, "SUR", Step::Park},
                                      {Edition::Spanish, "MIRAR", look(Step::Crossroads)},
                                  });
}

TEST(Crossroads, OtherDirectionWordsFallToTheSharedAnswers) {
    // A word from the other edition is no move here: in Spanish, W and WEST draw QUE GRINGO!,
    // while OESTE and NORTH get the plain not-understood answer, as O and D do in English.
    expectAnswers(Step::Crossroads, {
                                        {Edition::Spanish, "W", "QUE GRINGO!"},
                                        {Edition::Spanish, "WEST", "QUE GRINGO!"},
                                        {Edition::Spanish, "OESTE", "NO ENTIENDO"},
                                        {Edition::Spanish, "NORTH", "NO ENTIENDO"},
                                        {Edition::English, "O", "I DON'T UNDERSTAND"},
                                        {Edition::English, "D", "I DON'T UNDERSTAND"},
                                    });
}

TEST(Crossroads, ArrivingWhenTheRockIsDueCrashesBeforeThePrompt) {
    // Countdown 1 is stepped to 0 on arrival, so the crash row follows the description at row 33
    // and the prompt drops to row 34.
    AtPlace english(Edition::English, [](GameState& s) { s.rockCountdown = 1; }, {});
    english.playFrom(Step::Crossroads);
    EXPECT_EQ(english.transcript().back(), "33 ****BOOOOOOOM**** YOU HEAR A LOUD CRASH OUTSIDE.");
    EXPECT_EQ(english.console.rowText(34), "COMMAND? ");
    EXPECT_EQ(english.game.state.crashHappened, 1);
    EXPECT_EQ(english.game.state.rockCountdown, 0);

    AtPlace spanish(Edition::Spanish, [](GameState& s) { s.rockCountdown = 1; }, {});
    spanish.playFrom(Step::Crossroads);
    EXPECT_EQ(spanish.transcript().back(), "33 ****BOOOOOOOM**** USTED ESCUCHA UN GOLPE FUERTE.");
}

// Countdown 2 leaves 1 after arrival, so the typed line's answer prints first and its step to 0
// puts the crash on the next row; countdown 3 needs two lines, and the empty line counts as one,
// which puts DANCE on row 35.
TEST(Crossroads, ALineThatBringsTheRockDueCrashesAfterItsAnswer) {
    const std::string crash = "****BOOOOOOOM**** YOU HEAR A LOUD CRASH OUTSIDE.";
    struct Case {
        float countdown;
        Lines typed;
        Lines after;  // the rows from the last prompt on
    };
    // LOOK typed at row 33 prints the description from row 34 on, so the crash lands on row 38.
    Lines afterLook{"33 COMMAND? LOOK"};
    for (const std::string& row : fromRow(34, englishDescription)) afterLook.push_back(row);
    afterLook.push_back("38 " + crash);
    const std::vector<Case> cases{
        {2, {"SING"}, {"33 COMMAND? SING", "34 I LIKE TO SING!", "35 " + crash}},
        {2, {"LOOK"}, afterLook},
        {3, {"", "DANCE"}, {"35 COMMAND? DANCE", "36 I LIKE TO DANCE!", "37 " + crash}},
    };
    for (const Case& c : cases) {
        AtPlace session(Edition::English, nullptr, c.typed);
        session.game.state.rockCountdown = c.countdown;
        session.playFrom(Step::Crossroads);
        const std::string& lastPrompt = c.after.front();
        EXPECT_EQ(session.console.since(lastPrompt), c.after) << lastPrompt;
        EXPECT_EQ(session.game.state.crashHappened, 1) << lastPrompt;
        EXPECT_EQ(session.game.state.rockCountdown, 0) << lastPrompt;
    }
}

// Countdown 2 becomes 1 on arrival; S then returns Park from run before any per-line step, so the
// count stays 1 and no crash row is printed.
TEST(Crossroads, AMoveLeavesBeforeAnyCrashCheck) {
    AtPlace session(Edition::English, [](GameState& s) { s.rockCountdown = 2; }, {"S"});
    EXPECT_EQ(run(session.game, Step::Crossroads), Step::Park);
    EXPECT_EQ(session.transcript().back(), "33 COMMAND? S");
    EXPECT_EQ(session.game.state.rockCountdown, 1);
    EXPECT_EQ(session.game.state.crashHappened, 0);
}

// A countdown at or below 0 is left alone, and with crashHappened already 1 a live count runs down
// without a second crash: 4 falls to 3 on arrival and to 0 over the first three SINGs, then holds.
TEST(Crossroads, CountsOnlyWhileAbove0AndCrashesOnlyOnce) {
    struct Case {
        float countdown;
        float crashHappened;
        float countdownAfter;
    };
    const std::vector<Case> cases{
        {-1, 0, -1},
        {0, 0, 0},
        {0, 1, 0},
        {4, 1, 0},  // armed again by the hidden command after the crash
    };
    for (const Case& c : cases) {
        AtPlace session(Edition::English, nullptr, {"SING", "SING", "SING", "SING", "LOOK"});
        session.game.state.rockCountdown = c.countdown;
        session.game.state.crashHappened = c.crashHappened;
        session.playFrom(Step::Crossroads);
        EXPECT_EQ(session.game.state.rockCountdown, c.countdownAfter) << c.countdown;
        EXPECT_EQ(session.game.state.crashHappened, c.crashHappened) << c.countdown;
        for (const std::string& row : session.transcript()) {
            EXPECT_EQ(row.find("BOOOOOOOM"), std::string::npos) << c.countdown;
        }
    }
}

// SING at row 33 is answered on 34, so LOOK is typed at 35; its description starts again at 29 and
// row 34, which held the old answer, ends up blank.
TEST(Crossroads, LookBlanksTheTextAreaBelowRow35) {
    AtPlace session(Edition::English, nullptr, {"SING", "LOOK"});
    session.playFrom(Step::Crossroads);
    Lines expected{"35 COMMAND? LOOK"};
    for (const std::string& row : fromRow(29, englishDescription)) expected.push_back(row);
    EXPECT_EQ(session.console.since("35 COMMAND? LOOK"), expected);
    // npos here means row 34 holds nothing but spaces.
    EXPECT_EQ(session.console.rowText(34).find_first_not_of(' '), std::string::npos);
}

}  // namespace
}  // namespace game::testing
