#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(Ghetto, PictureAndStateLinesFollowTheBumAndTheLadder) {
    struct Case {
        Edition edition;
        GameState state;
        std::string picture;
        std::string stateLine;  // empty: none
    };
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
        if (!c.stateLine.empty()) expected.push_back("31 " + c.stateLine);
        EXPECT_EQ(session.transcript(), expected) << c.picture << " " << c.stateLine;
    }
}

TEST(Ghetto, TheEleventhLineIsFatalWhateverItSaysAndTheCountRunsOnAcrossVisits) {
    Session session(Edition::English,
                    {"LOOK BUM", "", "TALK BUM", "KILL", "N",   // lines 1 to 5
                     "SING", "LOOK LADDER", "I", "dance", "n",  // lines 6 to 10, the 10th obeyed
                     "n"});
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
    const std::vector<Lines> routes{{"N", "E", "N", "S", "W", "S"}, {"N", "E", "W", "S"}};
    for (const Lines& route : routes) {
        Lines typed = tenLines;
        typed.insert(typed.end(), route.begin(), route.end());
        typed.push_back("LOOK BUM");
        Session session(Edition::English, typed);
        session.game.state = {.rockCountdown = -1};
        session.playFrom(Step::Ghetto);
        if (route.size() == 6) {
            EXPECT_EQ(session.game.state.ghettoCounter, 1);
            EXPECT_EQ(session.transcript().back(), "33 IT'S A DIRTY SWEDE.");
        } else {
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
        const std::string& firstAnswer = c.answer.front();
        EXPECT_EQ(session.console.since(firstAnswer), c.answer) << c.line;
        EXPECT_EQ(session.game.state.bumState, c.bumState) << c.line;
        EXPECT_EQ(session.game.state.ladder, c.ladder) << c.line;
    }
}

TEST(Ghetto, AnswersByTheBumAndTheLadder) {
    struct Case {
        Edition edition;
        GameState state;
        std::string line;
        std::string answer;
    };
    const std::vector<Case> cases{
        {Edition::English, {}, "LOOK BUM", "33 IT'S A DIRTY SWEDE."},
        {Edition::Spanish, {}, "MIRAR VAGABUNDO", "33 ES UN SUECO SUCIO"},
        {Edition::English, {.bumState = 1}, "LOOK BUM", "33 THE FILTHY SWEDE IS NO MORE."},
        {Edition::Spanish,
         {.ladder = 2, .bumState = 2},
         "MIRAR VAGABUNDO",
         "32 EL SUECO SUCIO NO ES MAS"},
        {Edition::English,
         {},
         "TAKE BUM",
         "33 DON'T TOUCH! THE CURSE OF THE SWEDISH IS DANGEROUS."},
        {Edition::Spanish,
         {},
         "TOMAR VAGABUNDO",
         "33 NO LO TOQUES! LA MALDICION DEL SUECO ES PELIGROSO."},
        {Edition::English, {}, "TAKE HEAD", "33 I DON'T UNDERSTAND"},
        {Edition::English, {}, "TALK BUM", "33 HE IS TOO STUPID TO UNDERSTAND YOUR WORDS"},
        {Edition::Spanish,
         {.bumState = 1},
         "HABLAR VAGABUNDO",
         "33 EL ES DEMASIADO PEREZOSO Y ESTUPIDO PARA APRENDER ESPANOL"},
        {Edition::English, {}, "LOOK LADDER", "33 IT LOOKS LIKE A LADDER"},
        {Edition::English, {.ladder = 1, .bumState = 2}, "LOOK LADDER", "33 YOU TOOK THE LADDER"},
        {Edition::English, {.ladder = 2, .bumState = 2}, "LOOK LADDER", "32 I DON'T UNDERSTAND"},
        {Edition::Spanish, {}, "MIRAR LADDER", "33 MIRA LA ESCALERA DE ESTUDIO"},
        {Edition::Spanish,
         {.ladder = 1, .bumState = 2},
         "MIRAR LADDER",
         "33 USTED YA TIENE LA ESCALERA"},
        // The Spanish word for the ladder is the shared handler's.
        {Edition::Spanish, {}, "MIRAR ESCALERA", "33 NO ENTIENDO"},
        {Edition::Spanish, {.ladder = 1, .bumState = 2}, "MIRAR ESCALERA", "33 ES GRANDE"},
        // Without the buzzsaw carried, it is no attack.
        {Edition::English, {}, "USE BUZZSAW", "33 I DON'T UNDERSTAND"},
        {Edition::Spanish, {.buzzsaw = 2, .bumState = 1}, "USAR SIERRA", "33 NO ENTIENDO"},
        // A dead bum is attacked in vain: nothing is killed or destroyed again.
        {Edition::English,
         {.buzzsaw = 2, .bumState = 1},
         "KILL BUM",
         "33 THE FILTHY SWEDE IS NO MORE."},
        {Edition::Spanish,
         {.ladder = 2, .buzzsaw = 2, .bumState = 2},
         "MATAR VAGABUNDO",
         "32 EL SUECO SUCIO NO ES MAS"},
        {Edition::English, {}, "S", "33 YOU CAN'T GO THAT WAY"},
    };
    for (const Case& c : cases) {
        Session session(c.edition, {c.line});
        session.game.state = c.state;
        session.playFrom(Step::Ghetto);
        EXPECT_EQ(session.transcript().back(), c.answer) << c.line;
        EXPECT_EQ(session.game.state.bumState, c.state.bumState) << c.line;
        EXPECT_EQ(session.game.state.buzzsaw, c.state.buzzsaw) << c.line;
    }
}

TEST(Ghetto, LeavesNorthOrForADeath) {
    struct Case {
        Edition edition;
        GameState state;
        std::string line;
        Step to;
    };
    const std::vector<Case> cases{
        {Edition::English, {}, "N", Step::TownSquare},
        {Edition::English, {}, "NORTH", Step::TownSquare},
        {Edition::Spanish, {}, "N", Step::TownSquare},
        {Edition::Spanish, {}, "NORTE", Step::TownSquare},
        {Edition::English, {}, "LOOK", look(Step::Ghetto)},
        {Edition::Spanish, {}, "MIRAR", look(Step::Ghetto)},
        {Edition::English, {}, "KILL BUM", Step::BumCounterattack},
        {Edition::Spanish, {.license = 1}, "MATAR VAGABUNDO", Step::BumCounterattack},
        {Edition::English, {.bumState = 1}, "TAKE BUM", Step::SwedishCurse},
        {Edition::English, {.bumState = 2}, "TAKE HEAD", Step::SwedishCurse},
        {Edition::Spanish, {.bumState = 2}, "TOMAR VAGABUNDO", Step::SwedishCurse},
        {Edition::Spanish, {.bumState = 1}, "TOMAR CABEZA", Step::SwedishCurse},
    };
    for (const Case& c : cases) {
        Session session(c.edition, {c.line});
        session.game.state = c.state;
        EXPECT_EQ(run(session.game, Step::Ghetto), c.to) << c.line;
    }
}

}  // namespace
}  // namespace game::testing
