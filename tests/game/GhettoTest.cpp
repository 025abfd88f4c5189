/*
 * Checks the ghetto in both editions: the picture and state row chosen from the bum and the
 * ladder, the count of lines typed there that ends in a kidnapping, the buzzsaw kill, taking the
 * ladder, and the answers and deaths tied to the bum. Tests set GameState fields or use the small
 * set-up functions below, play from the ghetto, and compare transcript rows and fields. In these
 * tests bumState goes from 0 with the bum alive to 1 once he is dead and 2 once his ladder is
 * taken, and ghettoCounter lasts across visits until a step into the house.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Play.hpp"

namespace game::testing {
namespace {

TEST(Ghetto, PictureAndStateLinesFollowTheBumAndTheLadder) {
    struct Case {
        Edition edition;
        GameState state;
        std::string picture;
        std::string stateLine;  // empty: none
    };
    // The picture follows bumState alone, ghetto, ghetto2 and ghetto3 for 0, 1 and 2; the state
    // row looks at the ladder first, a dead bum alone at 1 and no row at 2, and only with ladder 0
    // does bumState choose between a live and a dead bum.
    const std::vector<Case> cases{
        {Edition::English, {}, "ghetto.grh", "THERE IS A LADDER AND A BUM HERE."},
        {Edition::English,
         {.bumState = 1},
         "ghetto2.grh",
         "THERE IS A LADDER AND A DEAD BUM HERE."},
        {Edition::English,
         {.ladder = 1, .bumState = 2},
         "ghetto3.grh",
         "THERE IS A DEAD BUM HERE."},
        {Edition::English, {.ladder = 2, .bumState = 2}, "ghetto3.grh", ""},
        // The hidden gift's ladder: the line tests the ladder alone.
        {Edition::English, {.ladder = 1}, "ghetto.grh", "THERE IS A DEAD BUM HERE."},
        {Edition::Spanish, {}, "ghetto.grh", "HAY UNA ESCALERA Y UN VAGABUNDO AQUI."},
        {Edition::Spanish,
         {.bumState = 1},
         "ghetto2.grh",
         "HAY UNA ESCALERA Y UN VAGABUNDO MUERTOS AQUI."},
        {Edition::Spanish,
         {.ladder = 1, .bumState = 2},
         "ghetto3.grh",
         "HAY UN VAGABUNDO MUERTOS AQUI."},
        {Edition::Spanish, {.ladder = 2, .bumState = 2}, "ghetto3.grh", ""},
    };
    for (const Case& c : cases) {
        Session session(c.edition);
        session.game.state = c.state;
        session.playFrom(Step::Ghetto);
        Lines expected{"clear", "picture " + c.picture};
        if (c.edition == Edition::English) {
            expected.push_back("29 YOU ARE IN THE GHETTO. IT SMELLS LIKE TRASH HERE.");
            expected.push_back("30 THE ONLY EXIT IS NORTH.");
        } else {
            expected.push_back("29 SE ENCUNETRA EN LOS TUGURIOS. ESTA LUGAR HUELE A");
            expected.push_back("30 BASURA. LA UNICA SALIDA ES NORTE.");
        }
        // The state row, when there is one, is row 31 under the two description rows.
        if (!c.stateLine.empty()) expected.push_back("31 " + c.stateLine);
        EXPECT_EQ(session.transcript(), expected) << c.picture << " " << c.stateLine;
    }
}

TEST(Ghetto, TheEleventhLineIsFatalWhateverItSaysAndTheCountRunsOnAcrossVisits) {
    Session session(Edition::English,
                    {"LOOK BUM", "", "TALK BUM", "KILL", "N",   // lines 1 to 5
                     "SING", "LOOK LADDER", "I", "dance", "n",  // lines 6 to 10, the 10th obeyed
                     "n"});
    // Each line typed adds one, the empty one included, and the count carries across visits: five
    // lines leave it at 5, five more at 10. The eleventh line meets a count already at 10 and
    // leads to the kidnapping without being counted or obeyed, so the count stays 10.
    session.game.state = {.ghettoCounter = 0};
    EXPECT_EQ(run(session.game, Step::Ghetto), Step::TownSquare);
    EXPECT_EQ(session.game.state.ghettoCounter, 5);
    EXPECT_EQ(run(session.game, Step::Ghetto), Step::TownSquare);
    EXPECT_EQ(session.game.state.ghettoCounter, 10);
    EXPECT_EQ(run(session.game, Step::Ghetto), Step::Kidnapped);
    EXPECT_EQ(session.game.state.ghettoCounter, 10);

    struct Case {
        Edition edition;
        std::string line;
    };
    // Whatever the eleventh line says, a move, a look or a kill word with the buzzsaw carried, the
    // kidnapping comes first: the bum stays alive and chapter stays 0.
    const std::vector<Case> cases{
        {Edition::English, ""},       {Edition::English, "N"},
        {Edition::English, "LOOK"},   {Edition::English, "KILL BUM"},
        {Edition::Spanish, "NORTE"},  {Edition::Spanish, "MATAR VAGABUNDO"},
        {Edition::Spanish, "CIERVO"},
    };
    for (const Case& c : cases) {
        Session last(c.edition, {c.line});
        last.game.state = {.buzzsaw = 1, .ghettoCounter = 10};
        EXPECT_EQ(run(last.game, Step::Ghetto), Step::Kidnapped) << c.line;
        EXPECT_EQ(last.game.state.bumState, 0) << c.line;
        EXPECT_EQ(last.game.state.chapter, 0) << c.line;
    }
}

TEST(Ghetto, OnlyTheHouseStartsTheCountAfresh) {
    // Ten lines in the ghetto, the tenth a way out, then back through the front of the house,
    // with or without a step into the house.
    const Lines tenLines(9, "LOOK BUM");
    // Both routes leave with N as the tenth line and come back by S; only the six-step route takes
    // the step into the house.
    const std::vector<Lines> routes{{"N", "E", "N", "S", "W", "S"}, {"N", "E", "W", "S"}};
    for (const Lines& route : routes) {
        Lines typed = tenLines;
        typed.insert(typed.end(), route.begin(), route.end());
        typed.push_back("LOOK BUM");
        Session session(Edition::English, typed);
        // The countdown at -1 keeps any crash row out of the walk.
        session.game.state = {.rockCountdown = -1};
        session.playFrom(Step::Ghetto);
        // After the house the count was started again, so the last LOOK BUM is its first line,
        // answered on row 33 under the fresh description.
        if (route.size() == 6) {
            EXPECT_EQ(session.game.state.ghettoCounter, 1);
            EXPECT_EQ(session.transcript().back(), "33 IT'S A DIRTY SWEDE.");
        } else {
            // Without the house the same LOOK BUM is the eleventh line and the kidnapping screen's
            // picture appears.
            EXPECT_EQ(session.console.since("picture dead10.grh").front(), "picture dead10.grh");
        }
    }
}

TEST(Ghetto, TheBuzzsawKillsTheBumAndExplodesWithTheLicense) {
    struct Case {
        Edition edition;
        Lines typed;
        Lines after;  // the rows from the last line typed on
    };
    // The first prompt is row 32 under the state row; TALK BUM's answer on 33 puts the kill on 34,
    // where its answer stays, while two Spanish looks push it to 36, from where the answer starts
    // again at 29.
    const std::vector<Case> cases{
        {Edition::English,
         {"KILL BUM"},
         {"32 COMMAND? KILL BUM", "33 YOU KILLED THE BUM. IT IS A NECESSARY SACRIFICE",
          "34 FOR THE DOG. THE BUZZSAW AND THE LICENSE EXPLODED.", "picture ghetto2.grh"}},
        {Edition::Spanish,
         {"USAR SIERRA"},
         {"32 COMANDO? USAR SIERRA", "33 USTED MATO EL VAGABUNDO. EL ES UN SACRIFICIO",
          "34 NECESARIO PARA EL DUZEZ. LA SIERRA Y LA", "35 LICENCIA EXPLOTADO.",
          "picture ghetto2.grh"}},
        // Typed on row 34 the kill stays where it is; lower down it starts the text area afresh.
        {Edition::English,
         {"TALK BUM", "use buzzsaw"},
         {"34 COMMAND? use buzzsaw", "35 YOU KILLED THE BUM. IT IS A NECESSARY SACRIFICE",
          "36 FOR THE DOG. THE BUZZSAW AND THE LICENSE EXPLODED.", "picture ghetto2.grh"}},
        {Edition::Spanish,
         {"MIRAR VAGABUNDO", "MIRAR VAGABUNDO", "MATAR VAGABUNDO"},
         {"36 COMANDO? MATAR VAGABUNDO", "29 USTED MATO EL VAGABUNDO. EL ES UN SACRIFICIO",
          "30 NECESARIO PARA EL DUZEZ. LA SIERRA Y LA", "31 LICENCIA EXPLOTADO.",
          "picture ghetto2.grh"}},
    };
    // With license and buzzsaw both at 1, each kill word here kills the bum: bumState goes to 1,
    // buzzsaw and license to 2, the ladder stays 0 and the picture is redrawn as ghetto2.
    for (const Case& c : cases) {
        Session session(c.edition, c.typed);
        session.game.state = {.license = 1, .buzzsaw = 1};
        session.playFrom(Step::Ghetto);
        EXPECT_EQ(session.console.since(c.after.front()), c.after) << c.after.front();
        const GameState& s = session.game.state;
        EXPECT_EQ(s.bumState, 1);
        EXPECT_EQ(s.buzzsaw, 2);
        EXPECT_EQ(s.license, 2);
        EXPECT_EQ(s.ladder, 0);
    }
}

TEST(Ghetto, TheLadderIsTakenFromADeadBumOnlyOnce) {
    struct Case {
        Edition edition;
        GameState state;
        std::string line;
        Lines answer;
        float bumState;
        float ladder;
    };
    // Taking the ladder is refused while the bum lives, works once he is dead, moving bumState to
    // 2 and ladder to 1 and redrawing ghetto3, is refused as already done when ladder is set, and
    // is not understood once bumState is 2.
    const std::vector<Case> cases{
        {Edition::English, {}, "TAKE LADDER", {"33 THE BUM WON'T LET YOU TAKE IT"}, 0, 0},
        {Edition::Spanish, {}, "TOMAR ESCALERA", {"33 EL VAGABUNDO NO LE PERMITIRA TOMA"}, 0, 0},
        {Edition::English,
         {.bumState = 1},
         "TAKE LADDER",
         {"33 YOU TOOK THE LADDER", "picture ghetto3.grh"},
         2,
         1},
        {Edition::Spanish,
         {.bumState = 1},
         "TOMAR ESCALERA",
         {"33 USTED TOMO LA ESCALERA", "picture ghetto3.grh"},
         2,
         1},
        // The hidden gift's ladder counts as taken.
        {Edition::English,
         {.ladder = 1, .bumState = 1},
         "TAKE LADDER",
         {"33 YOU ALREADY TOOK THE LADDER"},
         1,
         1},
        {Edition::Spanish,
         {.ladder = 2, .bumState = 1},
         "TOMAR ESCALERA",
         {"32 YA LO HIZO LA ESCALERA"},
         1,
         2},
        {Edition::English,
         {.ladder = 1, .bumState = 2},
         "TAKE LADDER",
         {"33 I DON'T UNDERSTAND"},
         2,
         1},
    };
    for (const Case& c : cases) {
        Session session(c.edition, {c.line});
        session.game.state = c.state;
        session.playFrom(Step::Ghetto);
        // The answer is found by its text because its row moves: with ladder at 2 there is no
        // state row, so the Spanish already-taken answer is on row 32 rather than 33.
        const std::string& firstAnswer = c.answer.front();
        EXPECT_EQ(session.console.since(firstAnswer), c.answer) << c.line;
        EXPECT_EQ(session.game.state.bumState, c.bumState) << c.line;
        EXPECT_EQ(session.game.state.ladder, c.ladder) << c.line;
    }
}

// A dead bum, with every other field at its default.
void bumDead(GameState& s) {
    s.bumState = 1;
}
// A dead bum with the buzzsaw at 2, as a buzzsaw kill leaves it, but with the license untouched.
void bumKilledWithTheBuzzsaw(GameState& s) {
    s.bumState = 1;
    s.buzzsaw = 2;
}
// The ladder taken from the dead bum: bumState 2, ladder 1.
void ladderTaken(GameState& s) {
    s.bumState = 2;
    s.ladder = 1;
}
// bumState 2 with ladder and buzzsaw at 2; the state-row tests show that ladder 2 leaves no ladder
// row.
void ladderAtTheTree(GameState& s) {
    s.bumState = 2;
    s.ladder = 2;
    s.buzzsaw = 2;
}

TEST(Ghetto, AnswersByTheBumAndTheLadder) {
    // The bum's look changes once he is dead, taking him is only a warning while he lives, TAKE
    // HEAD is not understood while he lives, and the ladder's look follows ladder from 0 to 1 and
    // is not understood at 2.
    expectAnswers(
        Step::Ghetto,
        {
            {Edition::English, "LOOK BUM", "IT'S A DIRTY SWEDE."},
            {Edition::Spanish, "MIRAR VAGABUNDO", "ES UN SUECO SUCIO"},
            {Edition::English, "LOOK BUM", "THE FILTHY SWEDE IS NO MORE.", bumDead},
            {Edition::Spanish, "MIRAR VAGABUNDO", "EL SUECO SUCIO NO ES MAS", ladderAtTheTree},
            {Edition::English, "TAKE BUM", "DON'T TOUCH! THE CURSE OF THE SWEDISH IS DANGEROUS."},
            {Edition::Spanish, "TOMAR VAGABUNDO",
             "NO LO TOQUES! LA MALDICION DEL SUECO ES PELIGROSO."},
            {Edition::English, "TAKE HEAD", "I DON'T UNDERSTAND"},
            {Edition::English, "TALK BUM", "HE IS TOO STUPID TO UNDERSTAND YOUR WORDS"},
            {Edition::Spanish, "HABLAR VAGABUNDO",
             "EL ES DEMASIADO PEREZOSO Y ESTUPIDO PARA APRENDER ESPANOL", bumDead},
            {Edition::English, "LOOK LADDER", "IT LOOKS LIKE A LADDER"},
            {Edition::English, "LOOK LADDER", "YOU TOOK THE LADDER", ladderTaken},
            {Edition::English, "LOOK LADDER", "I DON'T UNDERSTAND", ladderAtTheTree},
            {Edition::Spanish, "MIRAR LADDER", "MIRA LA ESCALERA DE ESTUDIO"},
            {Edition::Spanish, "MIRAR LADDER", "USTED YA TIENE LA ESCALERA", ladderTaken},
            // The Spanish word for the ladder is the shared handler's.
            {Edition::Spanish, "MIRAR ESCALERA", "NO ENTIENDO"},
            {Edition::Spanish, "MIRAR ESCALERA", "ES GRANDE", ladderTaken},
            // Without the buzzsaw carried, it is no attack.
            {Edition::English, "USE BUZZSAW", "I DON'T UNDERSTAND"},
            {Edition::Spanish, "USAR SIERRA", "NO ENTIENDO", bumKilledWithTheBuzzsaw},
            {Edition::English, "S", "YOU CAN'T GO THAT WAY"},
        });
}

TEST(Ghetto, ADeadBumIsAttackedInVain) {
    // Both set-ups leave a dead bum and the buzzsaw at 2.
    const std::vector<StateSetUp> deadBums{bumKilledWithTheBuzzsaw, ladderAtTheTree};
    for (const Edition edition : {Edition::English, Edition::Spanish}) {
        for (const StateSetUp& setUp : deadBums) {
            AtPlace session(edition, setUp,
                            {edition == Edition::English ? "KILL BUM" : "MATAR VAGABUNDO"});
            const GameState before = session.game.state;
            session.playFrom(Step::Ghetto);
            const GameState& after = session.game.state;
            // substr(3) drops the two-digit row number and its space.
            EXPECT_EQ(session.transcript().back().substr(3), edition == Edition::English
                                                                 ? "THE FILTHY SWEDE IS NO MORE."
                                                                 : "EL SUECO SUCIO NO ES MAS");
            const Lines& t = session.transcript();
            // Exactly one picture entry, the one drawn on arrival, so the vain attack does not
            // redraw.
            EXPECT_EQ(std::count_if(t.begin(), t.end(),
                                    [](const std::string& e) { return e.starts_with("picture"); }),
                      1);
            // None of the fields a real kill sets is changed.
            EXPECT_EQ(after.bumState, before.bumState);
            EXPECT_EQ(after.buzzsaw, before.buzzsaw);
            EXPECT_EQ(after.license, before.license);
        }
    }
}

TEST(Ghetto, LeavesNorthOrForADeath) {
    // Without the buzzsaw, attacking the bum leads to the counterattack death even with the
    // license held; once he is dead, taking him or his head leads to the curse death in either
    // edition.
    expectMoves(Step::Ghetto,
                {
                    {Edition::English, "N", Step::TownSquare},
                    {Edition::English, "NORTH", Step::TownSquare},
                    {Edition::Spanish, "N", Step::TownSquare},
                    {Edition::Spanish, "NORTE", Step::TownSquare},
                    {Edition::English, "LOOK", look(Step::Ghetto)},
                    {Edition::Spanish, "MIRAR", look(Step::Ghetto)},
                    {Edition::English, "KILL BUM", Step::BumCounterattack},
                    {Edition::Spanish, "MATAR VAGABUNDO", Step::BumCounterattack,
                     [](GameState& s) { s.license = 1; }},
                    {Edition::English, "TAKE BUM", Step::SwedishCurse, bumDead},
                    {Edition::English, "TAKE HEAD", Step::SwedishCurse, ladderTaken},
                    {Edition::Spanish, "TOMAR VAGABUNDO", Step::SwedishCurse, ladderAtTheTree},
                    {Edition::Spanish, "TOMAR CABEZA", Step::SwedishCurse, bumDead},
                });
}

}  // namespace
}  // namespace game::testing
