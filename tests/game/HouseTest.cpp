/*
 * Checks Ziro's house in both editions. The ball and license values choose the entry picture and
 * state line; taking them redraws the picture; answers depend on state; the exits lead to other
 * places and the television to a scene; and the rock countdown prints a crash. entry() builds the
 * expected opening transcript, and pictures() counts picture draws in a transcript. Plain Sessions
 * set state directly, while AtPlace sessions take a StateSetUp function. The last test walks from
 * a new game through the house and town to the dog's second wish.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Play.hpp"

namespace game::testing {
namespace {

// The description rows 29 to 31. The state line, when there is one, follows on row 32.
const Lines englishDescription{"29 YOU ARE INSIDE ZIRO'S HOUSE. THE BACKYARD IS NORTH",
                               "30 AND THE FRONTYARD IS TO THE SOUTH.",
                               "31 THERE IS A CHAIR AND A TELEVISION HERE."};
const Lines spanishDescription{"29 ESTA DENTRO DE LA CASA DE ZIRO. EL PATIO TRASERO ES",
                               "30 NORTE Y EL PATIO SE ENCUENTRA AL SUR.",
                               "31 HAY UNA SILLA Y UNA TELEVISION AQUI."};
// The English crash line. The Spanish case spells its own text out.
const std::string crash = "****BOOOOOOOM**** YOU HEAR A LOUD CRASH OUTSIDE.";

// "clear", the picture, the description and the state line, if any.
Lines entry(Edition edition, const std::string& picture, const std::string& stateLine) {
    Lines lines{"clear", "picture " + picture};
    const Lines& description =
        edition == Edition::English ? englishDescription : spanishDescription;
    lines.insert(lines.end(), description.begin(), description.end());
    // When both the ball and the license are gone the state line is empty, so nothing is added and
    // the prompt takes row 32.
    if (!stateLine.empty()) lines.push_back("32 " + stateLine);
    return lines;
}

// rfind with position 0 only matches at the start, so this counts entries that begin with
// "picture".
long pictures(const Lines& transcript) {
    return std::count_if(transcript.begin(), transcript.end(),
                         [](const std::string& entry) { return entry.rfind("picture", 0) == 0; });
}

// The picture follows two tests: a nonzero ball selects picture 2, a nonzero license picture 3,
// and both picture 4 with no state line. Value 2 acts like 1, for example ball 2 with license 2
// gives houseinterior4.grh. Spanish joins both parts of its state line as two sentences.
TEST(House, EntryPictureAndStateLineFollowTheBallAndTheLicense) {
    struct Case {
        Edition edition;
        float ball;
        float license;
        std::string picture;
        std::string stateLine;
    };
    const std::vector<Case> cases{
        {Edition::English, 0, 0, "houseinterior.grh",
         "THERE IS A BALL HERE, AND SOMETHING IS IN THE CHAIR."},
        {Edition::English, 1, 0, "houseinterior2.grh", "THERE IS SOMETHING IN THE CHAIR."},
        {Edition::English, 0, 1, "houseinterior3.grh", "THERE IS A BALL HERE."},
        {Edition::English, 1, 1, "houseinterior4.grh", ""},
        {Edition::English, 2, 2, "houseinterior4.grh", ""},
        {Edition::Spanish, 0, 0, "houseinterior.grh",
         "HAY UNA PELOTA AQUI. ALGO ESTA EN LA SILLA."},
        {Edition::Spanish, 2, 0, "houseinterior2.grh", "ALGO ESTA EN LA SILLA."},
        {Edition::Spanish, 0, 2, "houseinterior3.grh", "HAY UNA PELOTA AQUI."},
        {Edition::Spanish, 1, 2, "houseinterior4.grh", ""},
    };
    for (const Case& c : cases) {
        Session session(c.edition);
        session.game.state.ball = c.ball;
        session.game.state.license = c.license;
        // Set to a nonzero value so the check after play shows that entering the house resets
        // ghettoCounter to 0.
        session.game.state.ghettoCounter = 7;
        session.playFrom(Step::House);
        EXPECT_EQ(session.transcript(), entry(c.edition, c.picture, c.stateLine))
            << c.ball << " " << c.license;
        EXPECT_EQ(session.game.state.ghettoCounter, 0);
    }
}

// The picture is redrawn after the take's answer. A second English TAKE BALL answers as if taking
// again, where Spanish says it is already held. LOOK CHAIR, typed on row 39, answers on row 29.
// The mixed-case "Take Paper" takes the license.
TEST(House, TakingTheBallThenTheLicenseDrawsOverTheTextAndAnswersAgain) {
    const Lines commands{"take ball",  "TAKE BALL",    "LOOK BALL", "LOOK CHAIR",
                         "Take Paper", "TAKE LICENSE", "LOOK CHAIR"};
    AtPlace english(Edition::English, nullptr, commands);
    english.playFrom(Step::House);
    // Starting at "clear" makes the entry part of the comparison too.
    EXPECT_EQ(english.console.since("clear"), [] {
        Lines t = entry(Edition::English, "houseinterior.grh",
                        "THERE IS A BALL HERE, AND SOMETHING IS IN THE CHAIR.");
        t.insert(t.end(),
                 {"33 COMMAND? take ball", "34 YOU TOOK THE BALL", "picture houseinterior2.grh",
                  "35 COMMAND? TAKE BALL", "36 YOU TOOK THE BALL", "37 COMMAND? LOOK BALL",
                  "38 WHAT A FUN BALL!", "39 COMMAND? LOOK CHAIR",
                  "29 THERE IS A PIECE OF PAPER IN THE CUSHION.", "30 COMMAND? Take Paper",
                  "31 YOU TOOK THE LICENSE", "picture houseinterior4.grh",
                  "32 COMMAND? TAKE LICENSE", "33 YOU TOOK THE LICENSE", "34 COMMAND? LOOK CHAIR",
                  "35 THERE'S NOTHING ELSE THERE."});
        return t;
    }());
    // Takes set the values to 1, not 2.
    EXPECT_EQ(english.game.state.ball, 1);
    EXPECT_EQ(english.game.state.license, 1);

    // Here the license is taken on a prompt typed on row 39, so its answer lands on row 29 before
    // picture 4 is drawn.
    AtPlace spanish(
        Edition::Spanish, nullptr,
        {"tomar pelota", "TOMAR PELOTA", "MIRAR PELOTA", "TOMAR LICENCIA", "TOMAR PAPEL"});
    spanish.playFrom(Step::House);
    EXPECT_EQ(
        spanish.console.since("33 COMANDO? tomar pelota"),
        (Lines{"33 COMANDO? tomar pelota", "34 USTED TOMO LA PELOTA", "picture houseinterior2.grh",
               "35 COMANDO? TOMAR PELOTA", "36 USTED YA TIENE LA PELOTA",
               "37 COMANDO? MIRAR PELOTA", "38 QUE PELOTA DIVERTIDO!", "39 COMANDO? TOMAR LICENCIA",
               "29 USTED TOMO LA LICENCIA", "picture houseinterior4.grh", "30 COMANDO? TOMAR PAPEL",
               "31 USTED YA TIENE LA LICENCIA"}));
}

TEST(House, LicenseTakenFirstKeepsTheBallAndLookShowsTheNewStateLine) {
    // The take draws the new picture; the state line changes only when the description is
    // printed again, and "LOOK" below row 35 blanks the text area first.
    AtPlace session(Edition::English, nullptr, {"TAKE LICENSE", "LOOK", "LOOK"});
    session.playFrom(Step::House);
    // With only the license gone, picture 3 is drawn. The first LOOK, typed on row 35, reprints
    // from row 29 with the new state line. The second, typed on row 33, prints on from row 34.
    Lines expected{"33 COMMAND? TAKE LICENSE", "34 YOU TOOK THE LICENSE",
                   "picture houseinterior3.grh", "35 COMMAND? LOOK"};
    expected.insert(expected.end(), englishDescription.begin(), englishDescription.end());
    expected.insert(expected.end(),
                    {"32 THERE IS A BALL HERE.", "33 COMMAND? LOOK",
                     "34 YOU ARE INSIDE ZIRO'S HOUSE. THE BACKYARD IS NORTH",
                     "35 AND THE FRONTYARD IS TO THE SOUTH.",
                     "36 THERE IS A CHAIR AND A TELEVISION HERE.", "37 THERE IS A BALL HERE."});
    EXPECT_EQ(session.console.since("33 COMMAND? TAKE LICENSE"), expected);
    // Taking the license leaves the ball untouched.
    EXPECT_EQ(session.game.state.ball, 0);
}

// Each case types one line and checks three things: the answer on the last row, only the entry's
// picture drawn, and ball and license unchanged. Some answers claim a take without changing state,
// for example TAKE BALL with ball 2 or TAKE PAPER with license 2. An empty line counts as not
// understood.
TEST(House, AnswersByStateAndEdition) {
    struct Case {
        Edition edition;
        StateSetUp setUp;
        std::string command;
        std::string answer;
    };
    // Ball 2 is the value the walk-through at the end reaches after giving the ball.
    const StateSetUp ballGiven = [](GameState& s) { s.ball = 2; };
    const StateSetUp licenseCarried = [](GameState& s) { s.license = 1; };
    const StateSetUp licenseDestroyed = [](GameState& s) { s.license = 2; };
    const std::vector<Case> cases{
        {Edition::English, nullptr, "LOOK BALL", "LOOKS LIKE FUN!"},
        {Edition::Spanish, nullptr, "MIRAR PELOTA", "NO ENTIENDO"},
        {Edition::English, ballGiven, "LOOK BALL", "I DON'T UNDERSTAND"},
        {Edition::English, ballGiven, "TAKE BALL", "YOU TOOK THE BALL"},
        {Edition::Spanish, ballGiven, "TOMAR PELOTA", "USTED YA TIENE LA PELOTA"},
        {Edition::Spanish, nullptr, "MIRAR SILLA", "HAY UN PEDAZO DE PAPEL PEGADO EN EL COJIN."},
        {Edition::English, licenseDestroyed, "LOOK CHAIR", "THERE'S NOTHING ELSE THERE."},
        {Edition::English, nullptr, "LOOK LICENSE", "IT LOOKS LIKE A BUZZSAW LICENSE"},
        {Edition::English, licenseCarried, "LOOK LICENSE", "IT LOOKS LIKE A BUZZSAW LICENSE"},
        {Edition::Spanish, licenseDestroyed, "MIRAR PAPEL", "PARECE UNA LICENCIA DE SIERRA"},
        {Edition::English, licenseDestroyed, "TAKE PAPER", "YOU TOOK THE LICENSE"},
        {Edition::Spanish, licenseDestroyed, "TOMAR LICENCIA", "USTED YA TIENE LA LICENCIA"},
        {Edition::English, nullptr, "TAKE TELEVISION", "IT'S TOO HEAVY"},
        {Edition::English, nullptr, "TAKE TELEVISOR", "I DON'T UNDERSTAND"},
        {Edition::Spanish, nullptr, "TOMAR TELEVISOR", "ES DEMASIADO PESADO"},
        {Edition::English, nullptr, "USE TELEVISOR", "I DON'T UNDERSTAND"},
        {Edition::English, nullptr, "SIT", "DON'T BE LAZY LIKE THE SWEDISH."},
        {Edition::Spanish, nullptr, "USAR SILLA", "NO SEA PEREZOSO COMO UN SUECO"},
        {Edition::English, nullptr, "WEST", "YOU CAN'T GO THAT WAY"},
        {Edition::English, nullptr, "", "I DON'T UNDERSTAND"},
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, c.setUp, {c.command});
        // The state held before play, for comparing ball and license afterwards.
        const GameState before = session.game.state;
        session.playFrom(Step::House);
        // After the answer the cursor stands one row lower, so the answer's row is one less than
        // it.
        const int row = session.console.row() - 1;
        EXPECT_EQ(session.transcript().back(), std::to_string(row) + " " + c.answer) << c.command;
        // A single picture shows that none of these lines redrew the house.
        EXPECT_EQ(pictures(session.transcript()), 1) << c.command;
        EXPECT_EQ(session.game.state.ball, before.ball) << c.command;
        EXPECT_EQ(session.game.state.license, before.license) << c.command;
    }
}

// The English edition also accepts "TELEVISOR" in its television commands.
TEST(House, MovesAndTheTelevision) {
    expectMoves(Step::House, {{Edition::English, "N", Step::Backyard},
                              {Edition::English, "north", Step::Backyard},
                              {Edition::Spanish, "NORTE", Step::Backyard},
                              {Edition::English, "SOUTH", Step::FrontOfHouse},
                              {Edition::Spanish, "S", Step::FrontOfHouse},
                              {Edition::English, "LOOK", look(Step::House)},
                              {Edition::Spanish, "MIRAR", look(Step::House)},
                              {Edition::English, "LOOK TV", Step::TvScene},
                              {Edition::English, "LOOK TELEVISOR", Step::TvScene},
                              {Edition::English, "USE TELEVISION", Step::TvScene},
                              {Edition::Spanish, "MIRAR TELE", Step::TvScene},
                              {Edition::Spanish, "USAR TELEVISOR", Step::TvScene}});
}

// The TV scene's "?" prompt takes the next line, "take ball", only as its Enter. The house is then
// entered again from "clear", so the ball stays 0 and ghettoCounter is reset. The command line
// keeps the upper-cased "LOOK TV" rather than the line read at the scene's prompt.
TEST(House, TelevisionThrowsItsLineAwayAndEntersTheHouseAfresh) {
    AtPlace english(Edition::English, [](GameState& s) { s.ghettoCounter = 4; },
                    {"look tv", "take ball"});
    english.playFrom(Step::House);
    Lines expected{"33 COMMAND? look tv",
                   "clear",
                   "picture tv.grh",
                   "29 THE DOG IS ON THE TELEVISION. IT SAYS:",
                   "30 'THE NUMBER ONE DOG!'",
                   "31 PRESS ENTER TO CONTINUE.",
                   "32 ? take ball"};
    const Lines house = entry(Edition::English, "houseinterior.grh",
                              "THERE IS A BALL HERE, AND SOMETHING IS IN THE CHAIR.");
    expected.insert(expected.end(), house.begin(), house.end());
    EXPECT_EQ(english.console.since("33 COMMAND? look tv"), expected);
    EXPECT_EQ(english.game.state.ball, 0);
    EXPECT_EQ(english.game.state.ghettoCounter, 0);
    EXPECT_EQ(english.game.commandLine, "LOOK TV");

    // The Spanish scene text takes two rows, so its "?" is on row 31. The empty line continues
    // from it.
    AtPlace spanish(Edition::Spanish, nullptr, {"USAR TELEVISOR", ""});
    spanish.playFrom(Step::House);
    const Lines tv = spanish.console.since("33 COMANDO? USAR TELEVISOR");
    EXPECT_EQ(Lines(tv.begin(), tv.begin() + 6),
              (Lines{"33 COMANDO? USAR TELEVISOR", "clear", "picture tv.grh",
                     "29 EL DUZEZ ESTA EN LA TELEVISION.", "30 PRESIONE ENTRAR PARA CONTINUAR.",
                     "31 ? "}));
    // The seventh entry is the house starting over with "clear".
    EXPECT_EQ(tv.at(6), "clear");
}

// Each case sets the countdown, plays until the lines run out, and compares the transcript's last
// lines. Countdown 2 with a printing command puts the crash on the row after the answer. With
// LOOK, the crash follows the reprinted description and state line. Countdown 1 with no lines
// crashes right after the entry's state line, on row 33. Takes, and the move south, leave the
// crash to a later check.
TEST(House, RockCrashFollowsPrintingRowsAndLookButNotTakesOrMoves) {
    struct Case {
        Edition edition;
        float countdown;
        Lines commands;
        Lines tail;  // the transcript from the last command on
    };
    const std::vector<Case> cases{
        {Edition::English,
         2,
         {"SIT"},
         {"33 COMMAND? SIT", "34 DON'T BE LAZY LIKE THE SWEDISH.", "35 " + crash}},
        {Edition::English, 2, {"SING"}, {"33 COMMAND? SING", "34 I LIKE TO SING!", "35 " + crash}},
        {Edition::Spanish,
         2,
         {"XYZZY"},
         {"33 COMANDO? XYZZY", "34 NO ENTIENDO",
          "35 ****BOOOOOOOM**** USTED ESCUCHA UN GOLPE FUERTE."}},
        {Edition::English,
         2,
         {"LOOK"},
         {"33 COMMAND? LOOK", "34 YOU ARE INSIDE ZIRO'S HOUSE. THE BACKYARD IS NORTH",
          "35 AND THE FRONTYARD IS TO THE SOUTH.", "36 THERE IS A CHAIR AND A TELEVISION HERE.",
          "37 THERE IS A BALL HERE, AND SOMETHING IS IN THE CHAIR.", "38 " + crash}},
        // The take returns to the prompt past the check; the next line counts down to 0.
        {Edition::English,
         2,
         {"TAKE BALL", "SIT"},
         {"35 COMMAND? SIT", "36 DON'T BE LAZY LIKE THE SWEDISH."}},
        {Edition::English,
         2,
         {"TAKE PAPER", "SIT"},
         {"35 COMMAND? SIT", "36 DON'T BE LAZY LIKE THE SWEDISH."}},
        // Leaving south: the front's check on entry finds the countdown at 1.
        {Edition::English,
         2,
         {"S"},
         {"clear", "picture exterior.grh", "29 YOU ARE IN FRONT OF ZIRO'S HOUSE. THE ENTRANCE",
          "30 IS NORTH. THE TOWN SQUARE IS WEST AND THE ROAD", "31 LEADS EAST.", "32 " + crash}},
        {Edition::English,
         1,
         {},
         {"31 THERE IS A CHAIR AND A TELEVISION HERE.",
          "32 THERE IS A BALL HERE, AND SOMETHING IS IN THE CHAIR.", "33 " + crash}},
    };
    for (const Case& c : cases) {
        Session session(c.edition, c.commands);
        session.game.state.rockCountdown = c.countdown;
        session.playFrom(Step::House);
        const Lines& t = session.transcript();
        // Only the final tail.size() entries are compared, so the entry lines before them do not
        // matter.
        EXPECT_EQ(Lines(t.end() - static_cast<long>(c.tail.size()), t.end()), c.tail)
            << c.tail.front();
        // Both editions' crash lines contain "BOOOOOOOM", so one search decides for either
        // edition.
        const bool crashed = c.tail.back().find("BOOOOOOOM") != std::string::npos;
        EXPECT_EQ(session.game.state.crashHappened, crashed ? 1 : 0) << c.tail.front();
        // Every case ends with the countdown at 0, whether or not the crash was printed.
        EXPECT_EQ(session.game.state.rockCountdown, 0) << c.tail.front();
    }
}

// With crashHappened already 1, three lines take the countdown from 4 to 1, yet no entry shows the
// crash.
TEST(House, NoCrashOnceItHappenedEvenWhenTheCountdownIsArmedAgain) {
    Session session(Edition::English, {"SIT", "SIT", "SIT"});
    session.game.state.rockCountdown = 4;
    session.game.state.crashHappened = 1;
    session.playFrom(Step::House);
    for (const std::string& entry : session.transcript()) {
        EXPECT_EQ(entry.find("BOOOOOOOM"), std::string::npos);
    }
    EXPECT_EQ(session.game.state.rockCountdown, 1);
}

// From a new game to the dog's second wish, through the house and the town.
TEST(House, NewGameToChapterOneInBothEditions) {
    Session english(Edition::English,
                    {"s", "take ball", "s", "w", "e", "n", "n", "give ball", "what's up dog"});
    // newGame starts from the beginning rather than from the house, so the typed lines cover the
    // whole route.
    english.newGame();
    EXPECT_EQ(english.game.state.chapter, 1);
    // Giving the ball leaves it at 2, the value ballGiven uses above.
    EXPECT_EQ(english.game.state.ball, 2);
    const Lines& t = english.transcript();
    EXPECT_NE(std::find(t.begin(), t.end(), "picture townsquare.grh"), t.end());
    // substr(3) drops the two-digit row number and its space. The password sits third from last,
    // before the last two lines.
    EXPECT_EQ(t.end()[-3].substr(3), "YOUR PASSWORD IS 'PURPLEOTTER'");
    EXPECT_EQ(t.back().substr(3), "'I WANT A HAM'");

    // The Spanish route uses "O" for west and "ESTE" for east, and talks to the dog with "HABLAR
    // DUZEZ".
    Session spanish(Edition::Spanish, {"S", "TOMAR PELOTA", "S", "O", "ESTE", "N", "N",
                                       "DAR PELOTA", "HABLAR DUZEZ"});
    spanish.newGame();
    EXPECT_EQ(spanish.game.state.chapter, 1);
    EXPECT_EQ(spanish.transcript().back().substr(3), "'QUIERO UN JAMON'");
}

}  // namespace
}  // namespace game::testing
