/*
 * Tests the park step with the AtPlace fixture, which starts a game in a chosen state and plays
 * from Step::Park on a scripted console fed with the typed lines. Each test then compares the
 * transcript rows, the last row, the step reached or the resulting GameState. parkState picks the
 * picture and the second description row: 0 money and cat, 1 cat only, 2 cat and ladder, 3 ladder
 * only. The expected rows count from 29 and, after 39, start again at 29.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

// No lines are typed, so each session stops at the first prompt, and the whole transcript is the
// clear, one picture and two rows. Picture names follow parkState: 0 shows park.grh and 1 to 3
// show park2 to park4, so state 2 gives park3.grh.
TEST(Park, PictureAndStateLineFollowTheParkState) {
    struct Case {
        Edition edition;
        float parkState;
        Lines shown;
    };
    const std::string english = "29 THIS IS THE PARK. THE ROAD CONTINUES NORTH.";
    const std::string spanish = "29 ESTE ES EL PARQUE. EL CAMINO CONDUCE NORTE.";
    const std::vector<Case> cases{
        {Edition::English,
         0,
         {"picture park.grh", english, "30 THERE'S MONEY ON THE GROUND AND A CAT IN THE TREE."}},
        {Edition::English, 1, {"picture park2.grh", english, "30 THERE IS A CAT IN THE TREE."}},
        {Edition::English,
         2,
         {"picture park3.grh", english, "30 THERE IS A CAT IN THE TREE. A LADDER IS HERE."}},
        {Edition::English,
         3,
         {"picture park4.grh", english, "30 THERE IS A LADDER NEXT TO THE TREE."}},
        {Edition::Spanish,
         0,
         {"picture park.grh", spanish, "30 HAY DINERO EN EL SUELO Y UN GATO EN EL ARBOL."}},
        {Edition::Spanish, 1, {"picture park2.grh", spanish, "30 HAY UN GATO EN EL ARBOL."}},
        {Edition::Spanish,
         2,
         {"picture park3.grh", spanish, "30 HAY UN GATO EN EL ARBOL. LA ESCALERA ES AQUI."}},
        {Edition::Spanish,
         3,
         {"picture park4.grh", spanish,
          "30 HAY UNA ESCALERA SE MANTINE A FLOTE A LADO DEL ARBOL."}},
    };
    for (const Case& c : cases) {
        // A null setUp leaves only AtPlace's defaults. With no typed lines the console stops at
        // the first prompt, and Session::playFrom catches that stop.
        AtPlace session(c.edition, nullptr, {});
        session.game.state.parkState = c.parkState;
        session.playFrom(Step::Park);
        // The park clears the screen before its picture, so "clear" comes first in every expected
        // transcript.
        Lines expected{"clear"};
        expected.insert(expected.end(), c.shown.begin(), c.shown.end());
        // Streaming parkState names the failing case, since all eight cases run in one test.
        EXPECT_EQ(session.transcript(), expected) << c.parkState;
    }
}

// The full park puzzle from a held ladder (ladder 1). The cat is out of reach until the ladder is
// used, and the money can be taken only once. The lowercase "take money" is still understood,
// while the second TAKE MONEY falls through. In the Spanish case the last TOMAR GATO comes after
// the cat is taken, so it falls through as well.
TEST(Park, MoneyThenLadderThenCatInBothEditions) {
    struct Case {
        Edition edition;
        Lines typed;
        Lines after;  // the rows from the first prompt on
    };
    const std::vector<Case> cases{
        {Edition::English,
         {"TAKE CAT", "take money", "TAKE MONEY", "TAKE CAT", "USE LADDER", "TAKE CAT", "LOOK"},
         {"31 COMMAND? TAKE CAT", "32 YOU CAN'T REACH THE CAT", "33 COMMAND? take money",
          "34 YOU TOOK THE MONEY.", "picture park2.grh", "35 COMMAND? TAKE MONEY",
          "36 I DON'T UNDERSTAND", "37 COMMAND? TAKE CAT", "38 YOU CAN'T REACH THE CAT",
          "39 COMMAND? USE LADDER", "29 YOU PUT THE LADDER NEXT TO THE TREE.", "picture park3.grh",
          "30 COMMAND? TAKE CAT", "31 YOU CLIMBED THE LADDER AND TOOK THE CAT", "picture park4.grh",
          "32 COMMAND? LOOK", "33 THIS IS THE PARK. THE ROAD CONTINUES NORTH.",
          "34 THERE IS A LADDER NEXT TO THE TREE."}},
        {Edition::Spanish,
         {"TOMAR GATO", "TOMAR DINERO", "USAR ESCALERA", "TOMAR GATO", "TOMAR GATO"},
         {"31 COMANDO? TOMAR GATO", "32 USTED NO PUEDE LLEGAR AL GATO", "33 COMANDO? TOMAR DINERO",
          "34 USTED SE TOMO EL DINERO.", "picture park2.grh", "35 COMANDO? USAR ESCALERA",
          "36 QUE LA ESCALERA APOYADA CONTRA EL ARBOL.", "picture park3.grh",
          "37 COMANDO? TOMAR GATO", "38 SUBIAS LA ESCALERA Y SE LLEVO EL GATO", "picture park4.grh",
          "39 COMANDO? TOMAR GATO", "29 NO ENTIENDO"}},
    };
    for (const Case& c : cases) {
        AtPlace session(
            c.edition, [](GameState& s) { s.ladder = 1; }, c.typed);
        session.playFrom(Step::Park);
        // Comparing from the first prompt row skips the opening picture and description rows.
        EXPECT_EQ(session.console.since(c.after.front()), c.after);
        const GameState& s = session.game.state;
        // After the puzzle the money is taken (1), the ladder is placed (2), the cat is held (1)
        // and the park shows only the ladder (3).
        EXPECT_EQ(s.money, 1);
        EXPECT_EQ(s.ladder, 2);
        EXPECT_EQ(s.cat, 1);
        EXPECT_EQ(s.parkState, 3);
    }
}

// expectAnswers types one line at the first prompt and checks the last transcript row, numbered
// console.row() - 1. Most answers are paired with a state where the same line falls through to I
// DON'T UNDERSTAND. USE SAW answers with buzzsaw 1 but not 2, and TAKE LADDER needs parkState 2 or
// 3. LOOK LADDER needs parkState 2 with ladder 2, and LOOK CAT stops answering once cat is 2. LOOK
// MONEY ends in a period in state 0 but not in state 1.
TEST(Park, RowsThatAnswerOnlyInTheirStateElseFallThrough) {
    expectAnswers(
        Step::Park,
        {
            {Edition::English, "USE SAW", "THE TREE IS TOO THICK FOR THE BUZZSAW",
             [](GameState& s) { s.buzzsaw = 1; }},
            {Edition::Spanish, "USAR SIERRA", "EL ARBOL ES DEMASIADO GRUESO PARA LA SIERRA",
             [](GameState& s) { s.buzzsaw = 1; }},
            {Edition::English, "USE SAW", "I DON'T UNDERSTAND",
             [](GameState& s) { s.buzzsaw = 2; }},
            {Edition::English, "USE LADDER", "I DON'T UNDERSTAND",
             [](GameState& s) { s.ladder = 2; }},
            {Edition::English, "TAKE LADDER", "YOU DON'T NEED THE LADDER ANYMORE",
             [](GameState& s) { s.parkState = 2; }},
            {Edition::Spanish, "TOMAR ESCALERA", "NO LO NECESITA MAS",
             [](GameState& s) { s.parkState = 3; }},
            {Edition::English, "TAKE LADDER", "I DON'T UNDERSTAND",
             [](GameState& s) { s.parkState = 1; }},
            {Edition::English, "TAKE CAT", "I DON'T UNDERSTAND",
             [](GameState& s) { s.parkState = 3; }},
            {Edition::English, "LOOK TREE", "THE TREE IS AN IDIOT"},
            {Edition::Spanish, "MIRAR ARBOL", "EL ARBOL ES UNA ESTUPIDEZ"},
            {Edition::English, "LOOK MONEY", "A BIT OF MONEY."},
            {Edition::English, "LOOK MONEY", "A BIT OF MONEY",
             [](GameState& s) { s.parkState = 1, s.money = 1; }},
            {Edition::Spanish, "MIRAR DINERO", "UN POCO DE DINERO"},
            {Edition::English, "LOOK LADDER", "IT'S BIG.",
             [](GameState& s) { s.parkState = 2, s.ladder = 2; }},
            {Edition::Spanish, "MIRAR ESCALERA", "ES GRANDE",
             [](GameState& s) { s.parkState = 2, s.ladder = 2; }},
            {Edition::English, "LOOK LADDER", "I DON'T UNDERSTAND"},
            {Edition::English, "LOOK CAT", "HOW HANDSOME!"},
            {Edition::Spanish, "MIRAR GATO", "QUE LINDO!"},
            {Edition::English, "LOOK CAT", "I DON'T UNDERSTAND", [](GameState& s) { s.cat = 2; }},
            {Edition::English, "KILL CAT", "I DON'T UNDERSTAND", [](GameState& s) { s.cat = 2; }},
        });
}

// expectMoves checks the step that game::run returns for one typed line. KILL CAT leads to
// CrimeNotTolerated even when the cat is held (cat 1), and LOOK leads to the park's look step.
TEST(Park, LeavesNorthOrByKillingTheCat) {
    expectMoves(Step::Park, {
                                {Edition::English, "N", Step::Crossroads},
                                {Edition::English, "NORTH", Step::Crossroads},
                                {Edition::Spanish, "NORTE", Step::Crossroads},
                                {Edition::English, "LOOK", look(Step::Park)},
                                {Edition::English, "KILL CAT", Step::CrimeNotTolerated},
                                {Edition::Spanish, "MATAR GATO", Step::CrimeNotTolerated},
                                {Edition::English, "KILL CAT", Step::CrimeNotTolerated,
                                 [](GameState& s) { s.cat = 1; }},
                            });
}

TEST(Park, TheHiddenLadderPutsTheLadderUpFromAnyState) {
    // From the start the money is out of reach for the rest of the game.
    AtPlace early(Edition::English, [](GameState& s) { s.ladder = 1; },
                  {"USE LADDER", "TAKE MONEY", "LOOK MONEY"});
    // USE LADDER in state 0 moves straight to state 2, so the money is never picked up.
    early.playFrom(Step::Park);
    EXPECT_EQ(early.console.since("33 COMMAND? TAKE MONEY"),
              (Lines{"33 COMMAND? TAKE MONEY", "34 I DON'T UNDERSTAND", "35 COMMAND? LOOK MONEY",
                     "36 A BIT OF MONEY."}));
    // parkState 2 with money 0 shows that the money row is skipped and cannot be taken afterwards.
    EXPECT_EQ(early.game.state.parkState, 2);
    EXPECT_EQ(early.game.state.money, 0);

    // After the cat was given the cat is back in the tree and can be taken again.
    AtPlace late(Edition::English, [](GameState& s) { s.parkState = 3, s.cat = 2, s.ladder = 1; },
                 {"USE LADDER", "LOOK", "TAKE CAT"});
    // State 3 with cat 2 is the park after the cat was handed over. Using the ladder again returns
    // it to park3.grh.
    late.playFrom(Step::Park);
    EXPECT_EQ(late.console.since("31 COMMAND? USE LADDER"),
              (Lines{"31 COMMAND? USE LADDER", "32 YOU PUT THE LADDER NEXT TO THE TREE.",
                     "picture park3.grh", "33 COMMAND? LOOK",
                     "34 THIS IS THE PARK. THE ROAD CONTINUES NORTH.",
                     "35 THERE IS A CAT IN THE TREE. A LADDER IS HERE.", "36 COMMAND? TAKE CAT",
                     "37 YOU CLIMBED THE LADDER AND TOOK THE CAT", "picture park4.grh"}));
    // cat goes back from 2 to 1 when the cat is taken a second time.
    EXPECT_EQ(late.game.state.cat, 1);
}

// rockCountdown is set to a live value of 2, and four commands are played at the park. LOOK
// reprints both description rows instead of an empty one, and DANCE still gets its answer.
TEST(Park, LookNeverBlanksAndTheRockIsLeftAlone) {
    AtPlace session(Edition::English, [](GameState& s) { s.rockCountdown = 2; },
                    {"SING", "SING", "LOOK", "DANCE"});
    session.playFrom(Step::Park);
    EXPECT_EQ(session.console.since("35 COMMAND? LOOK"),
              (Lines{"35 COMMAND? LOOK", "36 THIS IS THE PARK. THE ROAD CONTINUES NORTH.",
                     "37 THERE'S MONEY ON THE GROUND AND A CAT IN THE TREE.", "38 COMMAND? DANCE",
                     "29 I LIKE TO DANCE!"}));
    // The countdown stays at 2 and no crash happens, so the park does not advance the rock.
    EXPECT_EQ(session.game.state.rockCountdown, 2);
    EXPECT_EQ(session.game.state.crashHappened, 0);
}

// park2.grh is marked missing, so taking the money cannot show its picture. The transcript gets an
// error row where the picture would be, and the next prompt still follows.
TEST(Park, AMissingPictureAfterAnEventIsReportedAndThePlaceGoesOn) {
    AtPlace session(Edition::English, nullptr, {"TAKE MONEY", "LOOK TREE"});
    session.console.missingFiles.insert("park2.grh");
    session.playFrom(Step::Park);
    EXPECT_EQ(session.console.since("31 COMMAND? TAKE MONEY"),
              (Lines{"31 COMMAND? TAKE MONEY", "32 YOU TOOK THE MONEY.", "error 258 line 10515",
                     "33 COMMAND? LOOK TREE", "34 THE TREE IS AN IDIOT"}));
}

}  // namespace
}  // namespace game::testing
