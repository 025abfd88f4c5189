/*
 * Checks the shed step and the ending behind it through the Play.hpp harness. A session is built
 * with an edition, a chapter set-up and the lines to type, and playFrom starts the game at a Step.
 * The transcript, or console.since, then gives back the rows shown. The cases cover the picture
 * and description per chapter, the answers and moves each chapter allows, how every typed line
 * lowers the rock countdown, and the two final screens reached by entering the open shed.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

// The picture name and the third description row depend only on the chapter. Chapter 0 shows
// shed.grh with just two rows, chapters 1 to 3 share one third row under their own pictures, and
// chapters 4 and 5 each have their own.
TEST(Shed, PictureAndChapterLineFollowTheChapterInBothEditions) {
    struct Case {
        float chapter;
        std::string picture;
        // Left empty for chapter 0, so in() gives nullptr in each edition and no row 31 is
        // expected.
        Said chapterLine;
    };
    const std::vector<Case> cases{
        {0, "shed.grh", {}},
        {1,
         "shed2.grh",
         {"ALL OF THE DOG'S OBJECTS ARE HERE.", "TODOS LOS ARTICIULOS DEL DUZEZ ESTA AQUI."}},
        {2,
         "shed3.grh",
         {"ALL OF THE DOG'S OBJECTS ARE HERE.", "TODOS LOS ARTICIULOS DEL DUZEZ ESTA AQUI."}},
        {3,
         "shed4.grh",
         {"ALL OF THE DOG'S OBJECTS ARE HERE.", "TODOS LOS ARTICIULOS DEL DUZEZ ESTA AQUI."}},
        {4, "shed5.grh", {"THERE IS A CATAPULT HERE.", "HAY UNA CATAPULTA AQUI."}},
        {5, "shed6.grh", {"THE DOOR TO THE SHED IS OPEN.", "LA PUERTA A LA NAVE ESTA ABIERTO."}},
    };
    // The Spanish sentence about the backyard runs across both rows, starting at the end of the
    // first.
    const Said first{"YOU ARE IN FRONT OF THE SHED. THE ENTRANCE IS NORTH.",
                     "ESTA AL LADO DE NAVE. LA ENTRADA ES EL NORTE. EL PATIO"};
    const Said second{"THE BACKYARD IS TO THE WEST.", "TRASERO ES OESTE."};
    // Every chapter is played in both editions, each as a fresh session starting at the shed.
    for (const Edition edition : {Edition::English, Edition::Spanish}) {
        for (const Case& c : cases) {
            // No lines are typed, so the transcript holds only the entry screen.
            AtPlace session(edition, inChapter(c.chapter), {});
            session.playFrom(Step::Shed);
            // After the clear and the picture, rows count up from 29, one per description line.
            Lines expected{"clear", "picture " + c.picture, "29 " + std::string(first.in(edition)),
                           "30 " + std::string(second.in(edition))};
            if (c.chapterLine.in(edition) != nullptr)
                expected.push_back("31 " + std::string(c.chapterLine.in(edition)));
            // Streaming the chapter names the failing case.
            EXPECT_EQ(session.transcript(), expected) << c.chapter;
        }
    }
}

// Each answer row gives the edition, the typed line, the expected reply and the chapter set-up,
// all starting at the shed. Together they show the door locked in chapters 0 to 4, with north no
// way at all in 4, and open in 5. Even then LOOK SHED still calls it closed, and ENTER SHED in
// chapter 4 is not understood. Taking an object gets "not needed" only from a chapter on (ball
// from 1, ham from 2, cat from 3, catapult from 4), and before that it is not understood. Commands
// match in any letter case.
TEST(Shed, RowsAnswerByChapterAndEdition) {
    const std::string locked = "THE DOOR IS LOCKED";
    const std::string closed = "THE DOOR IS CLOSED";
    const std::string notNeeded = "YOU DON'T NEED IT";
    const std::string shared = "I DON'T UNDERSTAND";
    const std::string cannotGo = "YOU CAN'T GO THAT WAY";
    const std::string cerrada = "LA PUERTA ESTA CERRADA";
    const Edition english = Edition::English;
    const Edition spanish = Edition::Spanish;
    expectAnswers(Step::Shed,
                  {
                      {english, "open door", locked, inChapter(0)},
                      {english, "OPEN DOOR", locked, inChapter(4)},
                      {english, "OPEN DOOR", "THE DOOR IS ALREADY OPEN", inChapter(5)},
                      {english, "N", locked, inChapter(3)},
                      {english, "NORTH", locked, inChapter(0)},
                      {english, "N", cannotGo, inChapter(4)},
                      // The locked door takes the Spanish words for down, the open
                      // door the English ones.
                      {english, "A", locked, inChapter(0)},
                      {english, "ABAJO", locked, inChapter(2)},
                      {english, "D", shared, inChapter(1)},
                      {english, "DOWN", shared, inChapter(3)},
                      {english, "A", shared, inChapter(5)},
                      {english, "ABAJO", shared, inChapter(5)},
                      {english, "ENTER SHED", closed, inChapter(1)},
                      {english, "ENTER SHED", shared, inChapter(4)},
                      {english, "A", shared, inChapter(4)},
                      {english, "LOOK SHED", closed, inChapter(5)},
                      {english, "TAKE BALL", shared, inChapter(0)},
                      {english, "TAKE BALL", notNeeded, inChapter(1)},
                      {english, "TAKE HAM", shared, inChapter(1)},
                      {english, "TAKE HAM", notNeeded, inChapter(2)},
                      {english, "TAKE CAT", shared, inChapter(2)},
                      {english, "TAKE CAT", notNeeded, inChapter(5)},
                      {english, "TAKE CATAPULT", shared, inChapter(3)},
                      {english, "TAKE CATAPULT", "IT'S TOO HEAVY", inChapter(4)},
                      {english, "LOOK CATAPULT", "HOW SUSPICIOUS", inChapter(5)},
                      {spanish, "ABRIR PUERTA", cerrada, inChapter(0)},
                      {spanish, "ABRIR PUERTA", "LA PUERTA ESTA ABIERTA YA", inChapter(5)},
                      {spanish, "NORTE", cerrada, inChapter(2)},
                      {spanish, "A", cerrada, inChapter(2)},
                      {spanish, "ABAJO", cerrada, inChapter(3)},
                      {spanish, "ENTRAR NAVE", cerrada, inChapter(1)},
                      {spanish, "NORTE", "NO SE PUEDE IR POR ESE CAMINO", inChapter(4)},
                      {spanish, "D", "NO ENTIENDO", inChapter(5)},
                      {spanish, "MIRAR NAVE", cerrada, inChapter(5)},
                      {spanish, "TOMAR GATO", "NO LO NECISTA", inChapter(3)},
                      {spanish, "TOMAR CATAPULTA", "ES DEMASIADO PESADO", inChapter(4)},
                      {spanish, "MIRAR CATAPULTA", "QUE EXTRANO", inChapter(4)},
                      {spanish, "W", "QUE GRINGO!", inChapter(0)},
                  });
    // Entering the shed, by north, down or enter, works only in chapter 5 and leads to the Ending
    // step. West reaches the backyard in each chapter listed, and the Spanish edition takes O and
    // OESTE for west.
    expectMoves(Step::Shed, {
                                {english, "NORTH", Step::Ending, inChapter(5)},
                                {english, "d", Step::Ending, inChapter(5)},
                                {english, "DOWN", Step::Ending, inChapter(5)},
                                {english, "ENTER SHED", Step::Ending, inChapter(5)},
                                {english, "W", Step::Backyard, inChapter(4)},
                                {english, "WEST", Step::Backyard, inChapter(5)},
                                {spanish, "N", Step::Ending, inChapter(5)},
                                {spanish, "A", Step::Ending, inChapter(5)},
                                {spanish, "ABAJO", Step::Ending, inChapter(5)},
                                {spanish, "ENTRAR NAVE", Step::Ending, inChapter(5)},
                                {spanish, "O", Step::Backyard, inChapter(0)},
                                {spanish, "OESTE", Step::Backyard, inChapter(1)},
                            });
}

// In chapter 4 each LOOK reprints the three description rows just below its own prompt, so the
// first two land from rows 33 and 37 with no blanking. Only the line read on row 40 brings the
// blank. After it, output restarts at row 29 without redrawing the picture, and LOOK SHED then
// answers on row 33.
TEST(Shed, LookPrintsFromTheCursorAndOnlyTheRowTestAfterInputBlanks) {
    AtPlace session(Edition::English, inChapter(4), {"LOOK", "LOOK", "look", "LOOK SHED"});
    session.playFrom(Step::Shed);
    EXPECT_EQ(session.console.since("picture shed5.grh"),
              (Lines{"picture shed5.grh", "29 YOU ARE IN FRONT OF THE SHED. THE ENTRANCE IS NORTH.",
                     "30 THE BACKYARD IS TO THE WEST.", "31 THERE IS A CATAPULT HERE.",
                     "32 COMMAND? LOOK", "33 YOU ARE IN FRONT OF THE SHED. THE ENTRANCE IS NORTH.",
                     "34 THE BACKYARD IS TO THE WEST.", "35 THERE IS A CATAPULT HERE.",
                     "36 COMMAND? LOOK", "37 YOU ARE IN FRONT OF THE SHED. THE ENTRANCE IS NORTH.",
                     "38 THE BACKYARD IS TO THE WEST.", "39 THERE IS A CATAPULT HERE.",
                     "40 COMMAND? look",
                     // The line read on row 40: the text area is blanked before the answer.
                     "29 YOU ARE IN FRONT OF THE SHED. THE ENTRANCE IS NORTH.",
                     "30 THE BACKYARD IS TO THE WEST.", "31 THERE IS A CATAPULT HERE.",
                     "32 COMMAND? LOOK SHED", "33 THE DOOR IS CLOSED"}));
}

// Each typed line, blank or unknown, lowers rockCountdown by one while it is above 1. So 4 with
// one line gives 3, 4 with three lines gives 1, 2 with LOOK gives 1, and 1 stays 1 after two
// lines. Values 0 and -1 are left alone, and the shed never sets crashHappened.
TEST(Shed, EveryLineCountsTheRockDownTo1AndNoFurther) {
    struct Case {
        float before;
        Lines typed;
        float after;
    };
    const std::vector<Case> cases{
        {4, {""}, 3},     {4, {"", "LOOK SHED", "XYZZY"}, 1},
        {2, {"LOOK"}, 1}, {1, {"LOOK SHED", ""}, 1},
        {0, {"", ""}, 0}, {-1, {"", ""}, -1},
    };
    for (const Case& c : cases) {
        AtPlace session(Edition::English, inChapter(4), c.typed);
        // Set after the session is built and before play starts, on the same state the run reads.
        session.game.state.rockCountdown = c.before;
        session.playFrom(Step::Shed);
        EXPECT_EQ(session.game.state.rockCountdown, c.after) << c.before;
        EXPECT_EQ(session.game.state.crashHappened, 0);
    }
}

// In chapter 5, entering the shed in either edition's words clears to final.grh, whose message
// ends in a "?" prompt that takes any line, even a blank one. Then final2.grh shows one line on
// row 29, leaves row 30 empty and prompts again before the end step. The chapter stays at 5.
TEST(Ending, TwoFinalScreensThenTheEndStepInBothEditions) {
    struct Case {
        Edition edition;
        Lines typed;
        Lines shown;  // from the line that enters the shed
    };
    const std::vector<Case> cases{
        {Edition::English,
         {"n", "anything at all", ""},
         {"32 COMMAND? n", "clear", "picture final.grh",
          "29 THANKS TO YOU, THE DOG HAS SUCCEEDED IN HIS",
          "30 PLANS! THE STREETS WILL RUN RED WITH THE BLOOD", "31 OF THE SWEDISH.",
          "32 PRESS ENTER TO CONTINUE.", "33 ? anything at all", "clear", "picture final2.grh",
          "29 VIVA SPAIN!", "31 PRESS ENTER TO CONTINUE.", "32 ? ", "end"}},
        {Edition::Spanish,
         {"ENTRAR NAVE", "", "QUIT"},
         {"32 COMANDO? ENTRAR NAVE", "clear", "picture final.grh",
          "29 GRACIAS A USTED, EL DUZEZ HA TENIDO EXITO EN SUS",
          "30 PLANES! LAS CALLES SE VUELVEN DE COLOR ROJO CON LA", "31 SANGRE DE LOS SUECOS.",
          "32 PRESIONE ENTRAR PARA CONTINUAR.", "33 ? ", "clear", "picture final2.grh",
          "29 VIVA LA ESPANA!", "31 PRESIONE ENTRAR PARA CONTINUAR.", "32 ? QUIT", "end"}},
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, inChapter(5), c.typed);
        session.playFrom(Step::Shed);
        EXPECT_TRUE(session.ended);
        // The comparison starts at the line that enters the shed, so rows drawn before it do not
        // matter.
        EXPECT_EQ(session.console.since(c.shown.front()), c.shown);
        EXPECT_EQ(session.game.state.chapter, 5);
    }
}

}  // namespace
}  // namespace game::testing
