#include <gtest/gtest.h>

#include "AtPlace.hpp"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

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
        AtPlace session(c.edition, nullptr, {});
        session.game.state.parkState = c.parkState;
        session.playFrom(Step::Park);
        Lines expected{"clear"};
        expected.insert(expected.end(), c.shown.begin(), c.shown.end());
        EXPECT_EQ(session.transcript(), expected) << c.parkState;
    }
}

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
        EXPECT_EQ(session.console.since(c.after.front()), c.after);
        const GameState& s = session.game.state;
        EXPECT_EQ(s.money, 1);
        EXPECT_EQ(s.ladder, 2);
        EXPECT_EQ(s.cat, 1);
        EXPECT_EQ(s.parkState, 3);
    }
}

TEST(Park, RowsThatAnswerOnlyInTheirStateElseFallThrough) {
    struct Case {
        Edition edition;
        std::string line;
        void (*setUp)(GameState&);
        std::string answer;
    };
    const std::vector<Case> cases{
        {Edition::English, "USE SAW", [](GameState& s) { s.buzzsaw = 1; },
         "THE TREE IS TOO THICK FOR THE BUZZSAW"},
        {Edition::Spanish, "USAR SIERRA", [](GameState& s) { s.buzzsaw = 1; },
         "EL ARBOL ES DEMASIADO GRUESO PARA LA SIERRA"},
        {Edition::English, "USE SAW", [](GameState& s) { s.buzzsaw = 2; }, "I DON'T UNDERSTAND"},
        {Edition::English, "USE LADDER", [](GameState& s) { s.ladder = 2; }, "I DON'T UNDERSTAND"},
        {Edition::English, "TAKE LADDER", [](GameState& s) { s.parkState = 2; },
         "YOU DON'T NEED THE LADDER ANYMORE"},
        {Edition::Spanish, "TOMAR ESCALERA", [](GameState& s) { s.parkState = 3; },
         "NO LO NECESITA MAS"},
        {Edition::English, "TAKE LADDER", [](GameState& s) { s.parkState = 1; },
         "I DON'T UNDERSTAND"},
        {Edition::English, "TAKE CAT", [](GameState& s) { s.parkState = 3; }, "I DON'T UNDERSTAND"},
        {Edition::English, "LOOK TREE", nullptr, "THE TREE IS AN IDIOT"},
        {Edition::Spanish, "MIRAR ARBOL", nullptr, "EL ARBOL ES UNA ESTUPIDEZ"},
        {Edition::English, "LOOK MONEY", nullptr, "A BIT OF MONEY."},
        {Edition::English, "LOOK MONEY", [](GameState& s) { s.parkState = 1, s.money = 1; },
         "A BIT OF MONEY"},
        {Edition::Spanish, "MIRAR DINERO", nullptr, "UN POCO DE DINERO"},
        {Edition::English, "LOOK LADDER", [](GameState& s) { s.parkState = 2, s.ladder = 2; },
         "IT'S BIG."},
        {Edition::Spanish, "MIRAR ESCALERA", [](GameState& s) { s.parkState = 2, s.ladder = 2; },
         "ES GRANDE"},
        {Edition::English, "LOOK LADDER", nullptr, "I DON'T UNDERSTAND"},
        {Edition::English, "LOOK CAT", nullptr, "HOW HANDSOME!"},
        {Edition::Spanish, "MIRAR GATO", nullptr, "QUE LINDO!"},
        {Edition::English, "LOOK CAT", [](GameState& s) { s.cat = 2; }, "I DON'T UNDERSTAND"},
        {Edition::English, "KILL CAT", [](GameState& s) { s.cat = 2; }, "I DON'T UNDERSTAND"},
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, c.setUp, {c.line});
        session.playFrom(Step::Park);
        EXPECT_EQ(session.transcript().back(), "32 " + c.answer) << c.line;
    }
}

TEST(Park, LeavesNorthOrByKillingTheCat) {
    struct Case {
        Edition edition;
        std::string line;
        float cat;
        Step to;
    };
    const std::vector<Case> cases{
        {Edition::English, "N", 0, Step::Crossroads},
        {Edition::English, "NORTH", 0, Step::Crossroads},
        {Edition::Spanish, "NORTE", 0, Step::Crossroads},
        {Edition::English, "LOOK", 0, look(Step::Park)},
        {Edition::English, "KILL CAT", 0, Step::CrimeNotTolerated},
        {Edition::Spanish, "MATAR GATO", 0, Step::CrimeNotTolerated},
        {Edition::English, "KILL CAT", 1, Step::CrimeNotTolerated},  // the carried cat
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, nullptr, {c.line});
        session.game.state.cat = c.cat;
        EXPECT_EQ(session.leave(Step::Park), c.to) << c.line;
    }
}

TEST(Park, TheHiddenLadderPutsTheLadderUpFromAnyState) {
    // From the start the money is out of reach for the rest of the game.
    AtPlace early(Edition::English, [](GameState& s) { s.ladder = 1; },
                  {"USE LADDER", "TAKE MONEY", "LOOK MONEY"});
    early.playFrom(Step::Park);
    EXPECT_EQ(early.console.since("33 COMMAND? TAKE MONEY"),
              (Lines{"33 COMMAND? TAKE MONEY", "34 I DON'T UNDERSTAND", "35 COMMAND? LOOK MONEY",
                     "36 A BIT OF MONEY."}));
    EXPECT_EQ(early.game.state.parkState, 2);
    EXPECT_EQ(early.game.state.money, 0);

    // After the cat was given the cat is back in the tree and can be taken again.
    AtPlace late(Edition::English, [](GameState& s) { s.parkState = 3, s.cat = 2, s.ladder = 1; },
                 {"USE LADDER", "LOOK", "TAKE CAT"});
    late.playFrom(Step::Park);
    EXPECT_EQ(late.console.since("31 COMMAND? USE LADDER"),
              (Lines{"31 COMMAND? USE LADDER", "32 YOU PUT THE LADDER NEXT TO THE TREE.",
                     "picture park3.grh", "33 COMMAND? LOOK",
                     "34 THIS IS THE PARK. THE ROAD CONTINUES NORTH.",
                     "35 THERE IS A CAT IN THE TREE. A LADDER IS HERE.", "36 COMMAND? TAKE CAT",
                     "37 YOU CLIMBED THE LADDER AND TOOK THE CAT", "picture park4.grh"}));
    EXPECT_EQ(late.game.state.cat, 1);
}

TEST(Park, LookNeverBlanksAndTheRockIsLeftAlone) {
    AtPlace session(Edition::English, [](GameState& s) { s.rockCountdown = 2; },
                    {"SING", "SING", "LOOK", "DANCE"});
    session.playFrom(Step::Park);
    EXPECT_EQ(session.console.since("35 COMMAND? LOOK"),
              (Lines{"35 COMMAND? LOOK", "36 THIS IS THE PARK. THE ROAD CONTINUES NORTH.",
                     "37 THERE'S MONEY ON THE GROUND AND A CAT IN THE TREE.", "38 COMMAND? DANCE",
                     "29 I LIKE TO DANCE!"}));
    EXPECT_EQ(session.game.state.rockCountdown, 2);
    EXPECT_EQ(session.game.state.crashHappened, 0);
}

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
