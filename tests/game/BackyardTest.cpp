/*
 * Tests the backyard place in both editions by comparing transcript entries, which are rows
 * written as "row text", "clear" and "picture name". Whole games are played from a new game or the
 * title, and single sessions are set up in the backyard through AtPlace or the answer tables. The
 * cases cover the greeting and description, the dog's wish and reward by chapter, wrong gifts, the
 * aerosol's heat and pictures, the countdown, LOOK and answers that run past row 39. State fields
 * are read back afterwards to check counters and item values.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

TEST(Backyard, NewGameGreetsThenDescribesInBothEditions) {
    Session english(Edition::English);
    Session spanish(Edition::Spanish);
    // `since("clear")` keeps the transcript from the screen clear on: the greeting takes rows
    // 29-30 and the description follows from row 31.
    EXPECT_EQ(
        english.newGame().console.since("clear"),
        (Lines{"clear", "picture backyard.grh", "29 HI THERE! MY NAME IS ZIRO! THIS IS MY DOG.",
               "30 IT LOOKS LIKE HE WANTS TO PLAY. ASK HIM WHAT'S UP!",
               "31 YOU ARE IN THE BACKYARD. THERE IS A SHED TO THE",
               "32 EAST AND THE HOUSE IS TO THE SOUTH.",
               "33 ZIRO AND THE DOG IS HERE. THE SUN IS HIGH", "34 IN THE SKY."}));
    EXPECT_EQ(spanish.newGame().console.since("clear"),
              (Lines{"clear", "picture backyard.grh", "29 HOLA! ME LLAMO ZIRO! ESTA ES MI DUZEZ.",
                     "30 PARECE QUE QUIERE JUGAR. PREGUNTELE MIRVOSA!",
                     "31 SE ENCUENTRA EN EL PATIO TRASERO. HAY UN NAVE AL",
                     "32 ESTE Y LA CASA ESTA EN EL SUR.",
                     "33 ZIRO Y EL DUZEZ ESTA AQUI. EL SOL ESTA ALTO", "34 EN EL CIELO."}));
}

TEST(Backyard, PasswordStartHasNoGreetingAndChapter5HasNoSunLines) {
    // The English chapter-4 reward password, typed at the title, reaches the backyard with
    // backyard5.grh and a two-row description only.
    Session five(Edition::English, {"ABOVETHEGLASSHILL"});
    five.playFrom(Step::Title);
    EXPECT_EQ(five.console.since("clear"),
              (Lines{"clear", "picture backyard5.grh",
                     "29 YOU ARE IN THE BACKYARD. THERE IS A SHED TO THE",
                     "30 EAST AND THE HOUSE IS TO THE SOUTH."}));
}

TEST(Backyard, TheDogNamesItsWishByChapter) {
    // The table fixes which phrasings each edition accepts. The English edition also takes
    // "MIRVOSA DUZEZ?", a trailing space makes a line unknown, and chapter 5 answers nothing.
    expectAnswers(
        Step::Backyard,
        {
            {Edition::English, "what's up dog", "'I WANT A BALL'", inChapter(0)},
            {Edition::English, "WHATS UP DOG?", "'I WANT A HAM'", inChapter(1)},
            {Edition::English, "TALK DOG", "'I WANT A CAT'", inChapter(2)},
            {Edition::English, "MIRVOSA DUZEZ?", "'I WANT A MATH BOOK'", inChapter(3)},
            {Edition::English, "WHAT'S UP DOG?", "'I WANT PLUTONIUM'", inChapter(4)},
            {Edition::English, "WHAT'S UP DOG", "I DON'T UNDERSTAND", inChapter(5)},
            {Edition::English, "TALK DOG ", "I DON'T UNDERSTAND", inChapter(0)},
            {Edition::English, "HABLAR DUZEZ", "I DON'T UNDERSTAND", inChapter(0)},
            {Edition::Spanish, "hablar duzez", "'QUIERO UNA PELOTA'", inChapter(0)},
            {Edition::Spanish, "MIRVOSA DUZEZ", "'QUIERO UN JAMON'", inChapter(1)},
            {Edition::Spanish, "MIRVOSA DUZEZ?", "'QUIERO UN GATO'", inChapter(2)},
            {Edition::Spanish, "HABLAR DUZEZ", "'QUIERO UN LIBRO DE MATEMATICAS'", inChapter(3)},
            {Edition::Spanish, "HABLAR DUZEZ", "'QUIERO PLUTONIO'", inChapter(4)},
            {Edition::Spanish, "HABLAR DUZEZ", "NO ENTIENDO", inChapter(5)},
            {Edition::Spanish, "TALK DOG", "NO ENTIENDO", inChapter(0)},
        });
}

TEST(Backyard, EachRewardPrintsThePasswordOfTheNewChapter) {
    struct Case {
        Edition edition;
        float chapter;
        // Points at the gift's state field: the setup sets it to 1 and the reward must leave 2.
        float GameState::*item;
        std::string command;
        Lines lines;
    };
    const std::vector<Case> cases{
        {Edition::English,
         0,
         &GameState::ball,
         "GIVE BALL",
         {"THE DOG IS PLEASED!", "YOUR PASSWORD IS 'PURPLEOTTER'"}},
        {Edition::English,
         1,
         &GameState::ham,
         "GIVE HAM",
         {"THE DOG IS PLEASED!", "YOUR PASSWORD IS 'SILENTHARVESTS'"}},
        {Edition::English,
         2,
         &GameState::cat,
         "GIVE CAT",
         {"THE DOG IS PLEASED!", "YOUR PASSWORD IS 'COPPERLAKES'"}},
        {Edition::English,
         3,
         &GameState::mathBook,
         "GIVE BOOK",
         {"THE DOG IS PLEASED!", "YOUR PASSWORD IS 'WINTERSONGOFTHEMOON'"}},
        {Edition::English,
         4,
         &GameState::plutonium,
         "GIVE PLUTONIUM",
         {"THE DOG IS PLEASED! BUT, ZIRO AND THE DOG HAVE", "RUN OFF.",
          "YOUR PASSWORD IS 'ABOVETHEGLASSHILL'."}},
        {Edition::Spanish,
         0,
         &GameState::ball,
         "DAR PELOTA",
         {"EL DUZEZ SE COMPLACE!", "SU PASSWORDA ES 'CASADELRIOS'"}},
        {Edition::Spanish,
         1,
         &GameState::ham,
         "DAR JAMON",
         {"EL DUZEZ SE COMPLACE!", "SU PASSWORDA ES 'CAMINODELASOMBRAS'"}},
        {Edition::Spanish,
         2,
         &GameState::cat,
         "DAR GATO",
         {"EL DUZEZ SE COMPLACE!", "SU PASSWORDA ES 'BOSQUEDORADO'"}},
        {Edition::Spanish,
         3,
         &GameState::mathBook,
         "DAR LIBRO",
         {"EL DUZEZ SE COMPLACE!", "SU PASSWORDA ES 'LASPUERTASDELOSVIENTOS'"}},
        {Edition::Spanish,
         4,
         &GameState::plutonium,
         "DAR PLUTONIO",
         {"EL DUZEZ SE COMPLACE! PERO, ZIRO Y EL DUZEZ SE HAN", "ESCAPADO.",
          "SU PASSWORDA ES 'ELJARDINDEPIEDRAS'."}},
    };
    for (const Case& c : cases) {
        // Sets the chapter and the held gift before the backyard plays the one command.
        AtPlace session(c.edition,
                        [&c](GameState& s) {
                            s.chapter = c.chapter;
                            s.*c.item = 1;
                        },
                        {c.command});
        session.playFrom(Step::Backyard);
        const GameState& s = session.game.state;
        // The reward rows are expected from row 34 on; only the chapter-4 reward adds a redraw
        // with backyard5.grh after them.
        Lines expected = fromRow(34, c.lines);
        if (c.chapter == 4) expected.push_back("picture backyard5.grh");
        const Lines& t = session.transcript();
        // Compares only the last expected.size() entries; for chapter 4 that is three rows plus
        // the picture.
        EXPECT_EQ(Lines(t.end() - static_cast<long>(expected.size()), t.end()), expected)
            << c.command;
        EXPECT_EQ(s.*c.item, 2);
        EXPECT_EQ(s.chapter, c.chapter + 1);
        // Only the chapter-3 reward sets the countdown to 4; every other case expects -1.
        EXPECT_EQ(s.rockCountdown, c.chapter == 3 ? 4 : -1);
    }
}

TEST(Backyard, WrongGiftsAndMissingItemsAnswerOrFallThrough) {
    // No item gives "YOU DON'T HAVE", a held item the dog does not want refuses it, and a gift in
    // chapter 4 or an item already at 2 falls through to the unknown line. The camera behaves the
    // same at 2.
    expectAnswers(
        Step::Backyard,
        {
            {Edition::English, "GIVE BALL", "YOU DON'T HAVE A BALL"},
            {Edition::English, "GIVE PLUTONIUM", "YOU DON'T HAVE PLUTONIUM"},
            {Edition::English, "GIVE HAM", "THE DOG DOESN'T WANT THAT",
             [](GameState& s) { s.ham = 1; }},
            {Edition::English, "GIVE BALL", "I DON'T UNDERSTAND",
             [](GameState& s) { s.ball = 1, s.chapter = 4; }},
            {Edition::English, "GIVE BALL", "I DON'T UNDERSTAND", [](GameState& s) { s.ball = 2; }},
            {Edition::English, "USE CAMERA", "THIS PHOTO ISN'T SEXY ENOUGH",
             [](GameState& s) { s.camera = 1; }},
            {Edition::English, "USE CAMERA", "I DON'T UNDERSTAND",
             [](GameState& s) { s.camera = 2; }},
            {Edition::English, "LOOK SUN", "DON'T DO THAT! YOU'LL GO BLIND."},
        });
}

TEST(Backyard, AerosolHeatsThreeTimesThenThePhoto) {
    // Each aerosol use raises heat by one and draws backyard2, 3 and then 4. The third use adds
    // the explosion line and leaves aerosol at 2, so the fourth use is unknown. The camera then
    // makes the photo and explodes.
    AtPlace session(
        Edition::English, [](GameState& s) { s.aerosol = 1, s.camera = 1; },
        {"USE CAMERA", "USE AEROSOL", "USE AEROSOL", "USE AEROSOL", "USE AEROSOL", "USE CAMERA"});
    session.playFrom(Step::Backyard);
    EXPECT_EQ(session.console.since("35 COMMAND? USE AEROSOL"),
              (Lines{"35 COMMAND? USE AEROSOL", "36 IT'S GETTING HOTTER.", "picture backyard2.grh",
                     "37 COMMAND? USE AEROSOL", "38 IT'S GETTING HOTTER.", "picture backyard3.grh",
                     "39 COMMAND? USE AEROSOL", "29 IT'S GETTING HOTTER.",
                     "30 ZIRO TOOK OFF HIS SHIRT. THE AEROSOL HAS EXPLODED.",
                     "picture backyard4.grh", "31 COMMAND? USE AEROSOL", "32 I DON'T UNDERSTAND",
                     "33 COMMAND? USE CAMERA", "34 WHAT A HOT PICTURE! YOU NOW HAVE A SEXY PHOTO",
                     "35 OF ZIRO. THE CAMERA HAS EXPLODED."}));
    const GameState& s = session.game.state;
    EXPECT_EQ(s.heat, 3);
    EXPECT_EQ(s.aerosol, 2);
    EXPECT_EQ(s.photo, 1);
    EXPECT_EQ(s.camera, 2);
}

TEST(Backyard, AerosolAgainAtFullHeatKeepsHeatAndDrawsTheHotPicture) {
    // Heat already at 3 gives the message and backyard4.grh without the explosion line, and the
    // aerosol is still used up.
    AtPlace session(Edition::Spanish, [](GameState& s) { s.aerosol = 1, s.heat = 3; },
                    {"USAR AEROSOL"});
    session.playFrom(Step::Backyard);
    EXPECT_EQ(
        session.console.since("33 COMANDO? USAR AEROSOL"),
        (Lines{"33 COMANDO? USAR AEROSOL", "34 TI SE ESTA CALENTANDO", "picture backyard4.grh"}));
    EXPECT_EQ(session.game.state.heat, 3);
    EXPECT_EQ(session.game.state.aerosol, 2);
}

TEST(Backyard, AerosolInChapter5KeepsZiroAndTheDogGone) {
    // The chapter-5 password leaves the heat at 3; the hidden gift brings an aerosol.
    Session english(Edition::English, {"ABOVETHEGLASSHILL", "TU SABES GALERIA", "USE AEROSOL"});
    Session spanish(Edition::Spanish, {"ELJARDINDEPIEDRAS", "TU SABES GALERIA", "USAR AEROSOL"});
    EXPECT_EQ(
        english.playFrom(Step::Title).console.since("32 COMMAND? USE AEROSOL"),
        (Lines{"32 COMMAND? USE AEROSOL", "33 IT'S GETTING HOTTER.", "picture backyard5.grh"}));
    EXPECT_EQ(
        spanish.playFrom(Step::Title).console.since("32 COMANDO? USAR AEROSOL"),
        (Lines{"32 COMANDO? USAR AEROSOL", "33 TI SE ESTA CALENTANDO", "picture backyard5.grh"}));
    for (const Session* session : {&english, &spanish}) {
        EXPECT_EQ(session->game.state.heat, 3);
        EXPECT_EQ(session->game.state.aerosol, 2);
    }

    // From a lower heat the aerosol heats as in any chapter, and the picture stays the same.
    AtPlace cooler(Edition::English, [](GameState& s) { s.chapter = 5, s.heat = 1, s.aerosol = 1; },
                   {"USE AEROSOL", "USE AEROSOL"});
    cooler.playFrom(Step::Backyard);
    EXPECT_EQ(
        cooler.console.since("31 COMMAND? USE AEROSOL"),
        (Lines{"31 COMMAND? USE AEROSOL", "32 IT'S GETTING HOTTER.", "picture backyard5.grh",
               "33 COMMAND? USE AEROSOL", "34 IT'S GETTING HOTTER.",
               "35 ZIRO TOOK OFF HIS SHIRT. THE AEROSOL HAS EXPLODED.", "picture backyard5.grh"}));
    EXPECT_EQ(cooler.game.state.heat, 3);
    EXPECT_EQ(cooler.game.state.aerosol, 2);
}

TEST(Backyard, CountdownStopsAt1AndNeverCrashesHere) {
    // Each unknown line prints the countdown, so 4 gives 3, 2, 1 and then stays at 1.
    AtPlace session(Edition::English, [](GameState& s) { s.rockCountdown = 4; },
                    {"NUBES", "NUBES", "NUBES", "NUBES", "NUBES"});
    session.playFrom(Step::Backyard);
    Lines numbers;
    for (const std::string& entry : session.console.since("33 COMMAND? NUBES")) {
        // Keeps rows that are not prompts and carry a two-digit row number, such as "34  3 ", then
        // drops the "34 " prefix; picture entries fail the check on their third character.
        if (entry.find("COMMAND") == std::string::npos && entry.size() > 3 && entry[2] == ' ') {
            numbers.push_back(entry.substr(3));
        }
    }
    EXPECT_EQ(numbers, (Lines{" 3 ", " 2 ", " 1 ", " 1 ", " 1 "}));
    EXPECT_EQ(session.game.state.crashHappened, 0);
}

TEST(Backyard, LookBlanksOnlyBelowRow35) {
    // Each line typed and answered takes two rows.
    AtPlace high(Edition::English, [](GameState&) {}, {"LOOK"});
    high.playFrom(Step::Backyard);
    EXPECT_EQ(high.transcript().back(), "37 IN THE SKY.");

    AtPlace low(Edition::English, [](GameState&) {}, {"SING", "LOOK"});
    low.playFrom(Step::Backyard);
    // After SING, LOOK is typed on row 35, so the rows are blanked and the description starts
    // again at row 29.
    EXPECT_EQ(low.console.since("35 COMMAND? LOOK"),
              (Lines{"35 COMMAND? LOOK", "29 YOU ARE IN THE BACKYARD. THERE IS A SHED TO THE",
                     "30 EAST AND THE HOUSE IS TO THE SOUTH.",
                     "31 ZIRO AND THE DOG IS HERE. THE SUN IS HIGH", "32 IN THE SKY."}));
    // Row 34 holds nothing but spaces, or nothing at all, after the blanking.
    EXPECT_EQ(low.console.rowText(34).find_first_not_of(' '), std::string::npos);
}

TEST(Backyard, AnswerToALineTypedOnRow39StartsAgainAtRow29) {
    AtPlace session(Edition::English, [](GameState&) {}, {"SING", "SING", "SING", "DANCE"});
    session.playFrom(Step::Backyard);
    // SING is typed on rows 33, 35 and 37, so DANCE comes on row 39 and its answer goes back to
    // row 29.
    EXPECT_EQ(session.console.since("37 COMMAND? SING"),
              (Lines{"37 COMMAND? SING", "38 I LIKE TO SING!", "39 COMMAND? DANCE",
                     "29 I LIKE TO DANCE!"}));
    // The next prompt lands on row 30 and stays empty once the typed lines run out.
    EXPECT_EQ(session.console.rowText(30), "COMMAND? ");
}

}  // namespace
}  // namespace game::testing
