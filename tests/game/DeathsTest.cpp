/*
 * Checks the death screens, the game-over prompt and the return to the title. The table test types
 * the commands behind each death, answers the death's own prompt with QUIT, and compares the tail
 * of the transcript with the death screen followed by the game-over screen. Other tests start
 * straight at the game-over, kidnapping, radio-song and exploding steps to check which lines end
 * the session, how the kidnapping screens chain, how far the song runs, and what a missing picture
 * file does to a screen.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

// No game-over prompt row appears in these lists, since no line is left to type there.
const Lines englishGameOver{"clear", "picture gameover2.grh", "29 THE GAME HAS TERMINATED.",
                            "30 PRESS ENTER TO CONTINUE, OR TYPE 'QUIT'", "31 TO EXIT."};

TEST(Deaths, EveryDeathOfTheBackyardAndSharedCommandsEndsAtTheGameOverPrompt) {
    struct Case {
        Edition edition;
        Lines commands;
        Lines screen;
    };
    // Each screen's text starts at row 29 and its ? prompt follows its last text row, so the
    // two-row dog message puts the prompt on row 32 rather than 31.
    const std::vector<Case> cases{
        {Edition::English,
         {"KILL ZIRO"},
         {"clear", "picture dead2.grh", "29 CRIME IS NOT TOLERATED. ANY LAST WORDS?",
          "30 PLEASE PRESS ENTER TO CONTINUE.", "31 ? QUIT"}},
        {Edition::Spanish,
         {"ATACAR HOMBRE"},
         {"clear", "picture dead2.grh", "29 CRIMEN ES INTOLERABLE. ALGUNA ULTIMA PALABRA?",
          "30 POR FAVOR PRESIONE ENTRAR PARA CONTINUAR.", "31 ? QUIT"}},
        {Edition::English,
         {"FIGHT DOG"},
         {"clear", "picture dead3.grh", "29 YOU WILL PAY FOR YOUR TRANSGRESSIONS AGAINST",
          "30 THE DOG.", "31 PLEASE PRESS ENTER TO CONTINUE.", "32 ? QUIT"}},
        {Edition::English,
         {"FUCK DOG"},
         {"clear", "picture dead3.grh", "29 YOU WILL PAY FOR YOUR TRANSGRESSIONS AGAINST",
          "30 THE DOG.", "31 PLEASE PRESS ENTER TO CONTINUE.", "32 ? QUIT"}},
        {Edition::English,
         {"TU SABES GALERIA", "USE AEROSOL", "USE AEROSOL", "USE AEROSOL", "LOOK SUN"},
         {"clear", "picture dead4.grh", "29 YOUR EYES HAVE CAUGHT ON FIRE.",
          "30 PLEASE PRESS ENTER TO CONTINUE.", "31 ? QUIT"}},
        {Edition::Spanish,
         {"MATAR SE"},
         {"clear", "picture dead8.grh", "29 USTED EXPLOTADO.",
          "30 POR FAVOR PRESIONE ENTRAR PARA CONTINUAR.", "31 ? QUIT"}},
        {Edition::English,
         {"KILL SELF"},
         {"clear", "picture dead8.grh", "29 YOU HAVE EXPLODED.",
          "30 PLEASE PRESS ENTER TO CONTINUE.", "31 ? QUIT"}},
    };
    for (const Case& c : cases) {
        Session session(c.edition);
        for (const std::string& line : c.commands) session.console.type(line);
        session.console.type("QUIT");  // only moves on at a death screen
        session.newGame();
        Lines expected = c.screen;
        const Lines gameOver =
            c.edition == Edition::English
                ? englishGameOver
                : Lines{"clear", "picture gameover2.grh", "29 EL JUEGO HA TERMINADO.",
                        "30 PRESIONE ENTRAR PARA CONTINUAR, O ESCRIBA 'DEJAR'", "31 PARA SALIR"};
        expected.insert(expected.end(), gameOver.begin(), gameOver.end());
        // Only as many trailing entries as the death and game-over screens hold are compared,
        // since the rows before them depend on each case's route.
        const Lines shown(session.transcript().end() - static_cast<long>(expected.size()),
                          session.transcript().end());
        EXPECT_EQ(shown, expected) << c.commands.back();
        // QUIT was spent on the death screen and no line is left for the game-over prompt, so the
        // session is still open.
        EXPECT_FALSE(session.ended);
    }
}

TEST(Deaths, KillingTheCarriedCatIsACrime) {
    // With the cat carried, KILL CAT in the backyard leads to the crime screen, the same dead2
    // picture that KILL ZIRO gives.
    Session session(Edition::English, {"KILL CAT"});
    session.game.state.cat = 1;
    session.game.state.greetingShown = 1;
    session.playFrom(Step::Backyard);
    EXPECT_EQ(session.console.since("clear")[1], "picture dead2.grh");
}

TEST(Deaths, SpanishInsultToTheDogGoesStraightToGameOver) {
    // This insult skips any death screen: the first picture after the last clear is already the
    // game-over one.
    Session session(Edition::Spanish, {"JODER DUZEZ"});
    session.newGame();
    const Lines shown = session.console.since("clear");
    EXPECT_EQ(shown[1], "picture gameover2.grh");
}

TEST(Deaths, GameOverPromptEndsOnQuitOrDejarInAnyCaseAndOtherwiseStartsAgain) {
    // quit and dejar are matched in any letter case and in both editions, and the run closes with
    // an end entry.
    for (const std::string quit : {"quit", "Quit", "dejar", "DEJAR"}) {
        for (const Edition edition : {Edition::English, Edition::Spanish}) {
            Session session(edition, {quit});
            session.playFrom(Step::GameOver);
            EXPECT_TRUE(session.ended) << quit;
            EXPECT_EQ(session.transcript().back(), "end");
        }
    }
    // Anything else, even QUIT with a trailing space, starts again at the title, whose prompt
    // waits on row 34.
    for (const std::string other : {"", "QUIT ", "Q", "RESTART"}) {
        Session session(Edition::English, {other});
        session.playFrom(Step::GameOver);
        EXPECT_FALSE(session.ended) << other;
        const Lines title = session.console.since("clear");
        EXPECT_EQ(title[1], "picture logo.grh") << other;
        EXPECT_EQ(session.console.rowText(34), "? ");
    }
}

TEST(Deaths, KidnappingRunsThroughThreeScreensBeforeGameOver) {
    // Each of the three screens takes any one line and moves on, the QUIT on the second included,
    // and the x on the third leads to game over.
    Session english(Edition::English, {"", "QUIT", "x"});
    english.playFrom(Step::Kidnapped);
    const Lines expected{"clear",
                         "picture dead10.grh",
                         "29 YOU HAVE BEEN KIDNAPPED!",
                         "30 PLEASE PRESS ENTER TO CONTINUE.",
                         "31 ? ",
                         "clear",
                         "picture dead11.grh",
                         "29 YOU ARE THEN SOLD INTO PROSTITUTION.",
                         "30 PLEASE PRESS ENTER TO CONTINUE.",
                         "31 ? QUIT",
                         "clear",
                         "picture dead12.grh",
                         "29 ON THE JOB, YOU MEET YOUR TRUE LOVE, AND YOU",
                         "30 MARRY HER. BUT THEN, SHE DIES OF SUPER GONORRHEA.",
                         "31 PLEASE PRESS ENTER TO CONTINUE.",
                         "32 ? x"};
    // The 16 entries are the three screens, 5 + 5 + 6, each a clear, a picture, its text rows and
    // its prompt row with the line typed.
    const Lines shown(english.transcript().begin(), english.transcript().begin() + 16);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(english.console.since("clear")[1], "picture gameover2.grh");

    // Started at the third screen, the Spanish text runs one row longer than the English, so its
    // prompt row is 33.
    Session spanish(Edition::Spanish, {""});
    spanish.playFrom(Step::Kidnapped + 200);
    EXPECT_EQ(spanish.console.since("clear").size(), 5u);  // stopped at the game-over prompt
    EXPECT_EQ(spanish.transcript()[4], "31 ELLA MUERE DE GONORREA ESTUPENDO.");
    EXPECT_EQ(spanish.transcript()[6], "33 ? ");
}

TEST(Deaths, RadioSongSings30000ItemsFromTheCursorThenShowsTheDeath) {
    Session session(Edition::English, {""});
    // The cursor is set to row 35, and the first row holding the refrain must be that one.
    session.console.setCursor(35, 1, 0);
    session.playFrom(Step::RadioSong);
    std::size_t items = 0;
    std::size_t firstRow = 0;
    for (const std::string& entry : session.transcript()) {
        // Every refrain found in any entry is counted, so several on one row each add one; 30000
        // are expected, with songCounter left one past that.
        for (auto at = entry.find("GUANTANAMERA GUAJIRA GUANTANAMERA"); at != std::string::npos;
             at = entry.find("GUANTANAMERA GUAJIRA GUANTANAMERA", at + 1)) {
            ++items;
        }
        // The row number is read from the first two characters of the entry where the first
        // refrain turns up.
        if (firstRow == 0 && items > 0) firstRow = std::stoul(entry.substr(0, 2));
    }
    EXPECT_EQ(items, 30000u);
    EXPECT_EQ(firstRow, 35u);
    EXPECT_EQ(session.game.state.songCounter, 30001);
    // After the song the death screen's text starts at row 29 again.
    EXPECT_EQ(session.console.since("picture dead5.grh").at(1), "29 YOUR HEAD EXPLODED!");
}

TEST(Deaths, AThousandDeathsAndNewGamesRunInOneDriverLoop) {
    Session session(Edition::English);
    for (int game = 0; game < 1000; ++game) {
        // Each round types a line for the title, KILL SELF, a line for the death screen and one
        // for the game-over prompt; a thousand rounds must all run inside the single playFrom call
        // below.
        for (const char* line : {"", "KILL SELF", "", ""}) session.console.type(line);
    }
    session.console.type("QUIT");
    session.console.type("");
    session.console.type("KILL SELF");
    session.console.type("");
    session.console.type("quit");
    session.playFrom(Step::Title);
    EXPECT_TRUE(session.ended);
}

TEST(Deaths, MissingPictureRaisesTheErrorAndTheScreenGoesOn) {
    Session session(Edition::English, {""});
    session.console.missingFiles.insert("dead8.grh");
    session.playFrom(Step::SelfExploded);
    // The missing picture is logged as an error entry in the picture's place, the text and prompt
    // follow as usual, and the empty line leads on to game over.
    EXPECT_EQ(session.transcript(),
              (Lines{"clear", "error 258 line 32030", "29 YOU HAVE EXPLODED.",
                     "30 PLEASE PRESS ENTER TO CONTINUE.", "31 ? ", "clear",
                     "picture gameover2.grh", "29 THE GAME HAS TERMINATED.",
                     "30 PRESS ENTER TO CONTINUE, OR TYPE 'QUIT'", "31 TO EXIT."}));
}

}  // namespace
}  // namespace game::testing
