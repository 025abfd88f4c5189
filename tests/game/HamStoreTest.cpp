/*
 * Checks the ham store in both editions by playing a Session from Step::HamStore and comparing its
 * console transcript or the step it reaches. The tests cover the entry description, buying ham,
 * answers to looks and talk, the exits and deaths, and how a repeated LOOK places its text. Some
 * tests set game state before play. The table helpers expectAnswers and expectMoves take an
 * edition, a typed line, and the expected answer or step, with an optional state set-up for moves.
 */
#include <gtest/gtest.h>

#include "Play.hpp"
#include "game/editions/Words.hpp"

namespace game::testing {
namespace {

// Entry clears the screen, draws the picture, and prints the description on rows 29 to 31. The
// Spanish text wraps differently, so "LA" ends row 30.
TEST(HamStore, DescribesItselfInBothEditions) {
    Session english(Edition::English);
    english.playFrom(Step::HamStore);
    EXPECT_EQ(english.transcript(),
              (Lines{"clear", "picture hamstore.grh", "29 YOU ARE IN THE HAM STORE. THERE ARE PORK",
                     "30 PRODUCTS EVERYWHERE. THERE IS A RADIO AND MAN HERE.",
                     "31 THE ENTRANCE IS TO THE SOUTH."}));
    // With no lines to type, row 32 holds only the bare prompt.
    EXPECT_EQ(english.console.rowText(32), "COMMAND? ");

    Session spanish(Edition::Spanish);
    spanish.playFrom(Step::HamStore);
    EXPECT_EQ(
        spanish.transcript(),
        (Lines{"clear", "picture hamstore.grh",
               "29 SE ENCUENTRA EN EL JAMONERIA. HAY PRODUCTOS DE CERDO",
               "30 EN TODAS PARTES. HAY UN RADIO Y UN HOMBRE AQUI. LA", "31 SALIDA ES DEL SUR."}));
}

// Each case replaces the whole state. Money 0 always refuses, whatever the ham. Money 1 with any
// ham refuses as "don't need more". Only money 1 with ham 0 buys, which sets ham to 1. Lowercase
// input is accepted, but the Spanish edition does not know the English "BUY HAM".
TEST(HamStore, SellsTheHamForTheMoneyThatIsNeverSpent) {
    struct Case {
        Edition edition;
        GameState state;
        std::string line;
        std::string answer;
        float ham;
    };
    const std::vector<Case> cases{
        {Edition::English, {}, "TAKE HAM", "YOU DON'T HAVE ANY MONEY", 0},
        {Edition::English, {.money = 0, .ham = 1}, "BUY HAM", "YOU DON'T HAVE ANY MONEY", 1},
        {Edition::Spanish, {}, "COMPRAR JAMON", "USTED NO TIENE DINERO", 0},
        {Edition::English, {.money = 1, .ham = 2}, "BUY HAM", "YOU DON'T NEED MORE HAM", 2},
        {Edition::Spanish,
         {.money = 1, .ham = 1},
         "TOMAR JAMON",
         "USTED NO NECESITA MAS JAMON.",
         1},
        {Edition::English, {.money = 1}, "buy ham", "YOU BOUGHT SOME HAM.", 1},
        {Edition::English, {.money = 1}, "TAKE HAM", "YOU BOUGHT SOME HAM.", 1},
        {Edition::Spanish, {.money = 1}, "TOMAR JAMON", "USTED COMPRO EL JAMON.", 1},
        {Edition::Spanish, {.money = 1}, "BUY HAM", "NO ENTIENDO", 0},
    };
    for (const Case& c : cases) {
        Session session(c.edition, {c.line});
        // Assigned after construction and before play, so the case's state is what the store sees.
        session.game.state = c.state;
        session.playFrom(Step::HamStore);
        // The answer stands right under the line typed; the picture is not drawn again.
        const std::string typed = std::string("32 ") + words::command.in(c.edition) + "? " + c.line;
        EXPECT_EQ(session.console.since(typed), (Lines{typed, "33 " + c.answer}));
        // For example, {.money = 1, .ham = 2} keeps ham at 2, and {.money = 1} goes from 0 to 1.
        EXPECT_EQ(session.game.state.ham, c.ham) << c.line;
        // Money is left as it was in every case, a purchase included.
        EXPECT_EQ(session.game.state.money, c.state.money) << c.line;
    }
}

// Each entry is one line typed at the store's first prompt and the answer printed under it. The
// Spanish edition answers the English "SOUTH" as an unknown word.
TEST(HamStore, AnswersLooksAndTalk) {
    expectAnswers(Step::HamStore,
                  {
                      {Edition::English, "LOOK HAM", "LOOKS DELICIOUS!"},
                      {Edition::Spanish, "MIRAR RADIO", "QUE EDAD!"},
                      {Edition::English, "TAKE RADIO", "NO, IT'S TOO HEAVY"},
                      {Edition::Spanish, "MIRAR HOMBRE", "EL AMA A SU JAMON"},
                      {Edition::English, "TALK MAN", "'I LIKE HAM'"},
                      {Edition::English, "I LIKE HAM", "'I LOVE YOU'"},
                      {Edition::Spanish, "ME GUSTA JAMON", "'TE QUIERO'"},
                      // Only the south leads out; the other directions are the shared handler's.
                      {Edition::English, "N", "YOU CAN'T GO THAT WAY"},
                      {Edition::Spanish, "ESTE", "NO ENTIENDO"},
                      {Edition::Spanish, "SOUTH", "NO ENTIENDO"},
                  });
}

// Moves name the step the store jumps to. look(Step::HamStore) is the store reprinting its own
// description.
TEST(HamStore, LeavesSouthOrForADeath) {
    expectMoves(
        Step::HamStore,
        {
            {Edition::English, "S", Step::TownSquare},
            {Edition::English, "SOUTH", Step::TownSquare},
            {Edition::Spanish, "S", Step::TownSquare},
            {Edition::Spanish, "SUR", Step::TownSquare},
            {Edition::English, "LOOK", look(Step::HamStore)},
            {Edition::Spanish, "MIRAR", look(Step::HamStore)},
            {Edition::English, "KILL MAN", Step::CrimeNotTolerated},
            {Edition::English, "FIGHT MAN", Step::CrimeNotTolerated},
            {Edition::Spanish, "MATAR HOMBRE", Step::CrimeNotTolerated},
            {Edition::Spanish, "ATACAR HOMBRE", Step::CrimeNotTolerated},
            // The radio kills whatever the state.
            {Edition::English, "USE RADIO", Step::RadioSong},
            {Edition::English, "USE RADIO", Step::RadioSong,
             [](GameState& s) { s = {.chapter = 3, .money = 1, .ham = 2}; }},
            {Edition::Spanish, "USAR RADIO", Step::RadioSong, [](GameState& s) { s.money = 1; }},
        });
}

// The first LOOK, typed on row 32, prints on from row 33 and leaves the next prompt on row 36. The
// second LOOK, typed on row 36, reprints from row 29 instead.
TEST(HamStore, LookRepeatsTheDescriptionFromTheCursorAndBlanksLowOnTheScreen) {
    Session session(Edition::English, {"LOOK", "LOOK"});
    session.playFrom(Step::HamStore);
    // Starting at the picture shows it is drawn only once, on entry. Neither LOOK draws it again.
    EXPECT_EQ(session.console.since("picture hamstore.grh"),
              (Lines{"picture hamstore.grh", "29 YOU ARE IN THE HAM STORE. THERE ARE PORK",
                     "30 PRODUCTS EVERYWHERE. THERE IS A RADIO AND MAN HERE.",
                     "31 THE ENTRANCE IS TO THE SOUTH.", "32 COMMAND? LOOK",
                     "33 YOU ARE IN THE HAM STORE. THERE ARE PORK",
                     "34 PRODUCTS EVERYWHERE. THERE IS A RADIO AND MAN HERE.",
                     "35 THE ENTRANCE IS TO THE SOUTH.", "36 COMMAND? LOOK",
                     "29 YOU ARE IN THE HAM STORE. THERE ARE PORK",
                     "30 PRODUCTS EVERYWHERE. THERE IS A RADIO AND MAN HERE.",
                     "31 THE ENTRANCE IS TO THE SOUTH."}));
}

}  // namespace
}  // namespace game::testing
