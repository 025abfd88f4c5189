/*
 * Checks the title step and NewGame. The title shows the logo with welcome text and a prompt in
 * each edition, and a typed password loads a chapter with preset state. NewGame resets the state
 * and draws a keypad number from the console's random value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Play.hpp"
#include "game/TitleScreen.hpp"

namespace game::testing {
namespace {

// The English text fills rows 29 to 33 and leaves its "?" prompt on row 34. The Spanish text is
// one row longer, so its last line is row 34 and the cursor waits on row 35.
TEST(TitleScreen, ShowsLogoWelcomeLinesAndPromptInBothEditions) {
    Session english(Edition::English);
    english.playFrom(Step::Title);
    EXPECT_EQ(english.transcript(),
              (Lines{"clear", "picture logo.grh", "29 WELCOME TO 'MIRVOSA DUZEZ?'!",
                     "30 A FANTASTIC ADVENTURE GAME FOR", "31 THE VIVUD IZUZODAVEVAZ 124",
                     "32 IF YOU HAVE A PASSWORD, ENTER IT NOW. ",
                     "33 OTHERWISE, PRESS ENTER TO CONTINUE. "}));
    // The prompt is read off row 34 directly, since the transcript stops at row 33.
    EXPECT_EQ(english.console.rowText(34), "? ");

    Session spanish(Edition::Spanish);
    spanish.playFrom(Step::Title);
    EXPECT_EQ(spanish.transcript().back(), "34 PARA CONTINUAR.");
    EXPECT_EQ(spanish.console.row(), 35);
}

// A password matches only its own edition. Any letter case works, but only an exact match counts:
// blanks before, after or inside it, the other edition's word and an empty line all leave chapter
// 0. Every case ends with rockCountdown at -1.
TEST(TitleScreen, PasswordsStartTheirChapterAnyCaseAndExactOnly) {
    struct Case {
        Edition edition;
        std::string line;
        float chapter;
    };
    const std::vector<Case> cases{
        {Edition::English, "purpleotter", 1},
        {Edition::English, "SilentHarvests", 2},
        {Edition::English, "COPPERLAKES", 3},
        {Edition::English, "WINTERSONGOFTHEMOON", 4},
        {Edition::English, "abovetheglasshill", 5},
        {Edition::Spanish, "casadelrios", 1},
        {Edition::Spanish, "ELJARDINDEPIEDRAS", 5},
        {Edition::English, "CASADELRIOS", 0},   // the other edition's password
        {Edition::English, "PURPLEOTTER ", 0},  // a trailing blank
        {Edition::English, " PURPLEOTTER", 0},
        {Edition::English, "PURPLE OTTER", 0},
        {Edition::English, "", 0},
    };
    for (const Case& c : cases) {
        Session session(c.edition, {c.line});
        session.playFrom(Step::Title);
        EXPECT_EQ(session.game.state.chapter, c.chapter) << c.line;
        EXPECT_EQ(session.game.state.rockCountdown, -1) << c.line;
    }
}

// Photo and hiddenPictureFlag are set before play to show that the chapter 4 preset keeps them
// while it sets heat to 3 and zeroes crashHappened and plutonium. The chapter 5 preset sets
// crashHappened to 1 and plutonium to 2.
TEST(TitleScreen, PresetsSetTheirFieldsAndLeaveTheRest) {
    Session session(Edition::English, {"WINTERSONGOFTHEMOON"});
    session.game.state.photo = 1;
    session.game.state.hiddenPictureFlag = 1;
    session.playFrom(Step::Title);
    const GameState& s = session.game.state;
    EXPECT_EQ(s.chapter, 4);
    EXPECT_EQ(s.heat, 3);
    EXPECT_EQ(s.crashHappened, 0);
    EXPECT_EQ(s.rockCountdown, -1);
    EXPECT_EQ(s.plutonium, 0);
    EXPECT_EQ(s.photo, 1);
    EXPECT_EQ(s.hiddenPictureFlag, 1);

    Session five(Edition::Spanish, {"ELJARDINDEPIEDRAS"});
    five.playFrom(Step::Title);
    EXPECT_EQ(five.game.state.crashHappened, 1);
    EXPECT_EQ(five.game.state.plutonium, 2);
}

// NewGame zeroes the object and progress fields, sets rockCountdown to -1, and keeps photo and
// hiddenPictureFlag. The keypad number is floor(r * 8 + 1) for the console's next random value r,
// so 0.125 gives 2 and the float just below 1 gives 8.
TEST(NewGame, ResetsMostFieldsAndDrawsAKeypadNumberFrom1To8) {
    Session session(Edition::English);
    GameState& s = session.game.state;
    s = GameState{};
    s.ball = s.ham = s.cat = s.camera = s.heat = s.crashHappened = s.ghettoCounter = 2;
    s.photo = 1;
    s.hiddenPictureFlag = 1;
    // Sweeps the timer through many values to show every draw stays a whole number from 1 to 8.
    for (float timer = 0; timer < 86400; timer += 977.3f) {
        session.console.timerValue = timer;
        NewGame(session.game);
        EXPECT_GE(s.keypadNumber, 1);
        EXPECT_LE(s.keypadNumber, 8);
        EXPECT_EQ(s.keypadNumber, std::floor(s.keypadNumber));
    }
    for (const float r : {0.0f, 0.125f, 0.5f, std::nextafter(1.0f, 0.0f)}) {
        session.console.nextRandomValue = r;
        NewGame(session.game);
        EXPECT_EQ(s.keypadNumber, std::floor(r * 8.0 + 1)) << r;
    }
    // Left by the last draw, made from the float just below 1.
    EXPECT_EQ(s.keypadNumber, 8);
    EXPECT_EQ(s.ball + s.ham + s.cat + s.camera + s.heat + s.crashHappened + s.ghettoCounter, 0);
    EXPECT_EQ(s.rockCountdown, -1);
    EXPECT_EQ(s.photo, 1);
    EXPECT_EQ(s.hiddenPictureFlag, 1);
}

}  // namespace
}  // namespace game::testing
