#include <gtest/gtest.h>

#include <cctype>

#include "Play.hpp"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

// A session at the shed in `chapter`, the rock idle.
struct AtShed : Session {
    AtShed(Edition edition, float chapter, Lines lines) : Session(edition, std::move(lines)) {
        game.state.chapter = chapter;
        game.state.rockCountdown = -1;
    }
};

// The row's text without its row number; pictures and "clear" as they are.
std::string withoutRow(const std::string& entry) {
    return std::isdigit(static_cast<unsigned char>(entry.front()))
               ? entry.substr(entry.find(' ') + 1)
               : entry;
}

TEST(Shed, PictureAndChapterLineFollowTheChapterInBothEditions) {
    struct Case {
        float chapter;
        std::string picture;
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
    const Said first{"YOU ARE IN FRONT OF THE SHED. THE ENTRANCE IS NORTH.",
                     "ESTA AL LADO DE NAVE. LA ENTRADA ES EL NORTE. EL PATIO"};
    const Said second{"THE BACKYARD IS TO THE WEST.", "TRASERO ES OESTE."};
    for (const Edition edition : {Edition::English, Edition::Spanish}) {
        for (const Case& c : cases) {
            AtShed session(edition, c.chapter, {});
            session.playFrom(Step::Shed);
            Lines expected{"clear", "picture " + c.picture, "29 " + std::string(first.in(edition)),
                           "30 " + std::string(second.in(edition))};
            if (c.chapterLine.in(edition) != nullptr)
                expected.push_back("31 " + std::string(c.chapterLine.in(edition)));
            EXPECT_EQ(session.transcript(), expected) << c.chapter;
        }
    }
}

TEST(Shed, RowsAnswerByChapterAndEdition) {
    const std::string ending = "picture final.grh";
    const std::string locked = "THE DOOR IS LOCKED";
    const std::string closed = "THE DOOR IS CLOSED";
    const std::string notNeeded = "YOU DON'T NEED IT";
    const std::string shared = "I DON'T UNDERSTAND";
    const std::string cannotGo = "YOU CAN'T GO THAT WAY";
    const std::string cerrada = "LA PUERTA ESTA CERRADA";
    struct Case {
        Edition edition;
        float chapter;
        std::string line;
        std::string answer;  // the first row or picture after the line
    };
    const std::vector<Case> cases{
        {Edition::English, 0, "open door", locked},
        {Edition::English, 4, "OPEN DOOR", locked},
        {Edition::English, 5, "OPEN DOOR", "THE DOOR IS ALREADY OPEN"},
        {Edition::English, 3, "N", locked},
        {Edition::English, 0, "NORTH", locked},
        {Edition::English, 4, "N", cannotGo},
        {Edition::English, 5, "NORTH", ending},
        // The locked door takes the Spanish words for down, the open door the English ones.
        {Edition::English, 0, "A", locked},
        {Edition::English, 2, "ABAJO", locked},
        {Edition::English, 1, "D", shared},
        {Edition::English, 3, "DOWN", shared},
        {Edition::English, 5, "A", shared},
        {Edition::English, 5, "ABAJO", shared},
        {Edition::English, 5, "d", ending},
        {Edition::English, 5, "DOWN", ending},
        {Edition::English, 5, "ENTER SHED", ending},
        {Edition::English, 1, "ENTER SHED", closed},
        {Edition::English, 4, "ENTER SHED", shared},
        {Edition::English, 4, "A", shared},
        {Edition::English, 5, "LOOK SHED", closed},
        {Edition::English, 0, "TAKE BALL", shared},
        {Edition::English, 1, "TAKE BALL", notNeeded},
        {Edition::English, 1, "TAKE HAM", shared},
        {Edition::English, 2, "TAKE HAM", notNeeded},
        {Edition::English, 2, "TAKE CAT", shared},
        {Edition::English, 5, "TAKE CAT", notNeeded},
        {Edition::English, 3, "TAKE CATAPULT", shared},
        {Edition::English, 4, "TAKE CATAPULT", "IT'S TOO HEAVY"},
        {Edition::English, 5, "LOOK CATAPULT", "HOW SUSPICIOUS"},
        {Edition::English, 4, "W", "picture backyard.grh"},
        {Edition::English, 5, "WEST", "picture backyard5.grh"},
        {Edition::Spanish, 0, "ABRIR PUERTA", cerrada},
        {Edition::Spanish, 5, "ABRIR PUERTA", "LA PUERTA ESTA ABIERTA YA"},
        {Edition::Spanish, 2, "NORTE", cerrada},
        {Edition::Spanish, 2, "A", cerrada},
        {Edition::Spanish, 3, "ABAJO", cerrada},
        {Edition::Spanish, 1, "ENTRAR NAVE", cerrada},
        {Edition::Spanish, 4, "NORTE", "NO SE PUEDE IR POR ESE CAMINO"},
        {Edition::Spanish, 5, "N", ending},
        {Edition::Spanish, 5, "A", ending},
        {Edition::Spanish, 5, "ABAJO", ending},
        {Edition::Spanish, 5, "ENTRAR NAVE", ending},
        {Edition::Spanish, 5, "D", "NO ENTIENDO"},
        {Edition::Spanish, 5, "MIRAR NAVE", cerrada},
        {Edition::Spanish, 3, "TOMAR GATO", "NO LO NECISTA"},
        {Edition::Spanish, 4, "TOMAR CATAPULTA", "ES DEMASIADO PESADO"},
        {Edition::Spanish, 4, "MIRAR CATAPULTA", "QUE EXTRANO"},
        {Edition::Spanish, 0, "W", "QUE GRINGO!"},
        {Edition::Spanish, 0, "O", "picture backyard.grh"},
        {Edition::Spanish, 1, "OESTE", "picture backyard.grh"},
    };
    for (const Case& c : cases) {
        AtShed session(c.edition, c.chapter, {c.line});
        session.game.state.greetingShown = 1;
        session.playFrom(Step::Shed);
        const std::string prompt = c.edition == Edition::English ? "COMMAND? " : "COMANDO? ";
        const int row = c.chapter == 0 ? 31 : 32;  // below the description
        Lines after = session.console.since(std::to_string(row) + " " + prompt + c.line);
        ASSERT_GE(after.size(), 2u) << c.line;
        if (after[1] == "clear") after.erase(after.begin());
        EXPECT_EQ(withoutRow(after[1]), c.answer) << c.chapter << " " << c.line;
    }
}

TEST(Shed, LookPrintsFromTheCursorAndOnlyTheRowTestAfterInputBlanks) {
    AtShed session(Edition::English, 4, {"LOOK", "LOOK", "look", "LOOK SHED"});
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
        AtShed session(Edition::English, 4, c.typed);
        session.game.state.rockCountdown = c.before;
        session.playFrom(Step::Shed);
        EXPECT_EQ(session.game.state.rockCountdown, c.after) << c.before;
        EXPECT_EQ(session.game.state.crashHappened, 0);
    }
}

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
        AtShed session(c.edition, 5, c.typed);
        session.playFrom(Step::Shed);
        EXPECT_TRUE(session.ended);
        EXPECT_EQ(session.console.since(c.shown.front()), c.shown);
        EXPECT_EQ(session.game.state.chapter, 5);
    }
}

}  // namespace
}  // namespace game::testing
