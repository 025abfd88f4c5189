/*
 * Tests for the school: the place outside it and the classroom. They check the descriptions in
 * both editions, the moves and which words trigger them, where LOOK reprints the description, and
 * the camera, photo and math book rules. Sessions start at a Step with an optional state set-up
 * and typed lines. expectMoves and expectAnswers check tables of single commands against the step
 * reached or the answer printed.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

// A null set-up plays from the default state, and with no typed lines only the drawing of the
// place is recorded.
TEST(OutsideSchool, DescribesItselfAndLeadsInOrBackWest) {
    AtPlace english(Edition::English, nullptr, {});
    english.playFrom(Step::OutsideSchool);
    EXPECT_EQ(english.transcript(), (Lines{"clear", "picture outsideschool.grh",
                                           "29 YOU ARE IN FRONT OF THE SCHOOL. THE ENTRANCE IS",
                                           "30 TO THE NORTH. THE ROAD CONTINUES WEST."}));
    AtPlace spanish(Edition::Spanish, nullptr, {});
    spanish.playFrom(Step::OutsideSchool);
    EXPECT_EQ(spanish.transcript(), (Lines{"clear", "picture outsideschool.grh",
                                           "29 SE ENCUENTRA EN FRENTE DE LA ESCUELA. LA ENTRADA",
                                           "30 ES EL NORTE. EL CAMINO CONDUCE OESTE."}));

    // In the Spanish edition, west is "O" or "OUSTE". LOOK in both editions is expected to give
    // the outcome that look builds for this place.
    expectMoves(Step::OutsideSchool, {
                                         {Edition::English, "N", Step::Classroom},
                                         {Edition::English, "NORTH", Step::Classroom},
                                         {Edition::English, "W", Step::Crossroads},
                                         {Edition::English, "WEST", Step::Crossroads},
                                         {Edition::English, "LOOK", look(Step::OutsideSchool)},
                                         {Edition::Spanish, "N", Step::Classroom},
                                         {Edition::Spanish, "NORTE", Step::Classroom},
                                         {Edition::Spanish, "O", Step::Crossroads},
                                         {Edition::Spanish, "OUSTE", Step::Crossroads},
                                         {Edition::Spanish, "MIRAR", look(Step::OutsideSchool)},
                                     });
}

// In the Spanish edition, "OESTE" is not understood, "W" and "WEST" get the same answer as other
// English words, and "E" gets the can't-go answer.
TEST(OutsideSchool, WordsTheSpanishDescriptionSuggestsDoNotLeadWest) {
    AtPlace session(Edition::Spanish, nullptr, {"OESTE", "W", "WEST", "E"});
    session.playFrom(Step::OutsideSchool);
    EXPECT_EQ(session.console.since("31 COMANDO? OESTE"),
              (Lines{"31 COMANDO? OESTE", "32 NO ENTIENDO", "33 COMANDO? W", "34 QUE GRINGO!",
                     "35 COMANDO? WEST", "36 QUE GRINGO!", "37 COMANDO? E",
                     "38 NO SE PUEDE IR POR ESE CAMINO"}));
}

// Two SING commands fill rows 31 to 34, so the first LOOK, typed on row 35, prints the description
// on rows 36 and 37. The second LOOK is typed on row 38, and its description restarts at row 29.
TEST(OutsideSchool, LookNeverBlanks) {
    AtPlace session(Edition::English, nullptr, {"SING", "SING", "LOOK", "LOOK", "DANCE"});
    session.playFrom(Step::OutsideSchool);
    EXPECT_EQ(session.console.since("35 COMMAND? LOOK"),
              (Lines{"35 COMMAND? LOOK", "36 YOU ARE IN FRONT OF THE SCHOOL. THE ENTRANCE IS",
                     "37 TO THE NORTH. THE ROAD CONTINUES WEST.", "38 COMMAND? LOOK",
                     "29 YOU ARE IN FRONT OF THE SCHOOL. THE ENTRANCE IS",
                     "30 TO THE NORTH. THE ROAD CONTINUES WEST.", "31 COMMAND? DANCE",
                     "32 I LIKE TO DANCE!"}));
}

// A camera value of 0 shows the first picture and a fourth row about the camera. Values 1 and 2
// both show the second picture and no camera row.
TEST(Classroom, PictureAndCameraLineFollowTheCamera) {
    struct Case {
        Edition edition;
        float camera;
        Lines shown;
    };
    const Lines english{"29 YOU ARE IN THE CLASSROOM. THERE IS A TEACHER HERE.",
                        "30 THERE ARE MANY MATH BOOKS ON THE SHELF. THERE IS",
                        "31 A PORTRAIT ON THE DESK. THE EXIT IS NORTH"};
    const Lines spanish{"29 SE ENCUENTRA EN EL AULA. HAY UNA PROFESORA AQUI.",
                        "30 EXISTEN LIBROS DE TEXTO EN EL ESTANTE. HAY UN",
                        "31 RETRATO EN LA OFICINIA. LA SALIDA ES EL NORTE."};
    // This builds an expected transcript: the clear, the picture, the three description rows and,
    // unless cameraLine is empty, the camera row.
    const auto with = [](const std::string& picture, const Lines& lines,
                         const std::string& cameraLine) {
        Lines shown{"clear", "picture " + picture};
        shown.insert(shown.end(), lines.begin(), lines.end());
        if (!cameraLine.empty()) shown.push_back(cameraLine);
        return shown;
    };
    const std::vector<Case> cases{
        {Edition::English, 0, with("insideschool.grh", english, "32 THERE IS A CAMERA HERE.")},
        {Edition::English, 1, with("insideschool2.grh", english, "")},
        {Edition::English, 2, with("insideschool2.grh", english, "")},
        {Edition::Spanish, 0, with("insideschool.grh", spanish, "32 HAY UNA CAMARA AQUI.")},
        {Edition::Spanish, 2, with("insideschool2.grh", spanish, "")},
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, nullptr, {});
        // The state is set directly on the session before playing, instead of through a set-up
        // function.
        session.game.state.camera = c.camera;
        session.playFrom(Step::Classroom);
        EXPECT_EQ(session.transcript(), c.shown) << c.camera;
    }
}

// Only the first English take changes the picture and sets camera to 1. The second take repeats
// the answer with no new picture, while the Spanish edition answers the second take with a
// refusal.
TEST(Classroom, TakingTheCameraOnceChangesThePicture) {
    AtPlace english(Edition::English, nullptr,
                    {"LOOK CAMERA", "TAKE CAMERA", "TAKE CAMERA", "LOOK CAMERA", "LOOK"});
    english.playFrom(Step::Classroom);
    EXPECT_EQ(
        english.console.since("33 COMMAND? LOOK CAMERA"),
        (Lines{"33 COMMAND? LOOK CAMERA", "34 IT COULD BE NEWER", "35 COMMAND? TAKE CAMERA",
               "36 YOU TOOK THE CAMERA", "picture insideschool2.grh", "37 COMMAND? TAKE CAMERA",
               "38 YOU TOOK THE CAMERA", "39 COMMAND? LOOK CAMERA", "29 IT COULD BE NEWER",
               "30 COMMAND? LOOK", "31 YOU ARE IN THE CLASSROOM. THERE IS A TEACHER HERE.",
               "32 THERE ARE MANY MATH BOOKS ON THE SHELF. THERE IS",
               "33 A PORTRAIT ON THE DESK. THE EXIT IS NORTH"}));
    EXPECT_EQ(english.game.state.camera, 1);

    AtPlace spanish(Edition::Spanish, nullptr, {"TOMAR CAMARA", "TOMAR CAMARA"});
    spanish.playFrom(Step::Classroom);
    EXPECT_EQ(
        spanish.console.since("33 COMANDO? TOMAR CAMARA"),
        (Lines{"33 COMANDO? TOMAR CAMARA", "34 USTED TOMO LA CAMARA", "picture insideschool2.grh",
               "35 COMANDO? TOMAR CAMARA", "36 USTED YA TIENE LA CAMARA"}));

    // Used up in the backyard: the camera is neither on the desk nor carried.
    AtPlace usedUp(Edition::English, [](GameState& s) { s.camera = 2; }, {"LOOK CAMERA"});
    // With camera at 2 the room has no camera row, so the prompt is on row 32 and the
    // not-understood answer is on row 33.
    usedUp.playFrom(Step::Classroom);
    EXPECT_EQ(usedUp.transcript().back(), "33 I DON'T UNDERSTAND");
}

// Giving the photo sets photo to 2 and mathBook to 1. A second gift is not understood, and the
// books still cannot be taken afterwards.
TEST(Classroom, ThePhotoIsTradedForAMathBookOnce) {
    struct Case {
        Edition edition;
        void (*setUp)(GameState&);
        Lines typed;
        Lines after;  // the rows from the first prompt on
    };
    // Captureless lambdas convert to the setUp function pointer. In the Spanish case the camera is
    // still 0, so the camera row fills row 32 and the first prompt moves to row 33.
    const std::vector<Case> cases{
        {Edition::English,
         [](GameState& s) { s.photo = 1, s.camera = 2; },
         {"TAKE BOOK", "GIVE PHOTO", "GIVE PHOTO", "TAKE BOOKS"},
         {"32 COMMAND? TAKE BOOK", "33 'YOU CAN'T TAKE THAT! YOU AREN'T A STUDENT.'",
          "34 COMMAND? GIVE PHOTO", "35 YOU GAVE THE PHOTO OF ZIRO TO THE TEACHER. SHE",
          "36 GIVES YOU A MATH BOOK.", "37 COMMAND? GIVE PHOTO", "38 I DON'T UNDERSTAND",
          "39 COMMAND? TAKE BOOKS", "29 'YOU CAN'T TAKE THAT! YOU AREN'T A STUDENT.'"}},
        // A photo kept from an earlier game, before the camera was ever taken.
        {Edition::Spanish,
         [](GameState& s) { s.photo = 1; },
         {"DAR FOTO", "TOMAR LIBROS"},
         {"33 COMANDO? DAR FOTO", "34 LE DIO EL FOTO DE ZIRO A LA PROFESORA. ELLA LA",
          "35 DIO UN LIBRO DE MATEMATICAS", "36 COMANDO? TOMAR LIBROS",
          "37 'USTED NO PUEDE TOMAR! USTED NO ES UN ESTUDIANTE.'"}},
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, c.setUp, c.typed);
        session.playFrom(Step::Classroom);
        EXPECT_EQ(session.console.since(c.after.front()), c.after);
        EXPECT_EQ(session.game.state.mathBook, 1);
        EXPECT_EQ(session.game.state.photo, 2);
    }

    // With no photo and camera 0, the prompt is on row 33 after the camera row, and the refusal is
    // on row 34.
    AtPlace noPhoto(Edition::English, nullptr, {"GIVE PHOTO"});
    noPhoto.playFrom(Step::Classroom);
    EXPECT_EQ(noPhoto.transcript().back(), "34 I DON'T UNDERSTAND");
    EXPECT_EQ(noPhoto.game.state.mathBook, 0);
}

// Every entry carries the camera, which in the default state would still be 0. The room is then
// shown without its camera row.
TEST(Classroom, TheTeacherAndThePortraitAnswer) {
    const StateSetUp carriesCamera = [](GameState& s) { s.camera = 1; };
    expectAnswers(
        Step::Classroom,
        {
            {Edition::English, "TALK WOMAN", "'I HAVE A CRUSH ON ZIRO'", carriesCamera},
            {Edition::English, "TALK TEACHER", "'I HAVE A CRUSH ON ZIRO'", carriesCamera},
            {Edition::Spanish, "HABLAR PROFESORA", "'ME GUSTA ZIRO MUCHO'", carriesCamera},
            {Edition::English, "LOOK WOMAN", "SHE IS VERY HOT", carriesCamera},
            {Edition::Spanish, "MIRAR PROFESORA", "ELLA ES MUY CALIENTE", carriesCamera},
            {Edition::English, "LOOK PORTRAIT", "IT'S ZIRO", carriesCamera},
            {Edition::English, "LOOK PICTURE", "IT'S ZIRO", carriesCamera},
            {Edition::Spanish, "MIRAR IMAGEN", "ES ZIRO", carriesCamera},
            {Edition::English, "TAKE PORTRAIT", "'YOU CAN'T TAKE THAT, IT'S MINE'", carriesCamera},
            {Edition::Spanish, "TOMAR IMAGEN", "'USTED NO PUEDE TENER, YO LO QUIERO'",
             carriesCamera},
            {Edition::Spanish, "TOMAR LIBRO", "'USTED NO PUEDE TOMAR! USTED NO ES UN ESTUDIANTE.'",
             carriesCamera},
            {Edition::English, "TALK", "WITH WHOM DO YOU WANT TO TALK?", carriesCamera},
        });
}

// Killing or fighting the teacher, as woman or teacher and in either edition, leads to the
// CrimeNotTolerated step.
TEST(Classroom, LeavesNorthAndAttackingTheTeacherIsACrime) {
    expectMoves(Step::Classroom,
                {
                    {Edition::English, "N", Step::OutsideSchool},
                    {Edition::Spanish, "NORTE", Step::OutsideSchool},
                    {Edition::English, "LOOK", look(Step::Classroom)},
                    {Edition::English, "KILL WOMAN", Step::CrimeNotTolerated},
                    {Edition::English, "FIGHT WOMAN", Step::CrimeNotTolerated},
                    {Edition::English, "KILL TEACHER", Step::CrimeNotTolerated},
                    {Edition::English, "FIGHT TEACHER", Step::CrimeNotTolerated},
                    {Edition::Spanish, "MATAR MUJER", Step::CrimeNotTolerated},
                    {Edition::Spanish, "ATACAR MUJER", Step::CrimeNotTolerated},
                    {Edition::Spanish, "MATAR PROFESORA", Step::CrimeNotTolerated},
                    {Edition::Spanish, "ATACAR PROFESORA", Step::CrimeNotTolerated},
                });
}

// With the camera carried, the description takes rows 29 to 31 and the first prompt is row 32. One
// SING puts the LOOK prompt on row 34, and the description continues at row 35. Two SINGs put it
// on row 36, and the description restarts at row 29.
TEST(Classroom, LookBlanksOnlyBelowRow35) {
    const Lines description{"YOU ARE IN THE CLASSROOM. THERE IS A TEACHER HERE.",
                            "THERE ARE MANY MATH BOOKS ON THE SHELF. THERE IS",
                            "A PORTRAIT ON THE DESK. THE EXIT IS NORTH"};
    struct Case {
        Lines typed;
        int firstRow;  // of the description printed again
    };
    const std::vector<Case> cases{
        {{"SING", "LOOK"}, 35},  // the cursor on row 35
        {{"SING", "SING", "LOOK"}, 29},
    };
    for (const Case& c : cases) {
        AtPlace session(
            Edition::English, [](GameState& s) { s.camera = 1; }, c.typed);
        session.playFrom(Step::Classroom);
        const Lines& t = session.transcript();
        // Only the last three entries are compared, which are the description printed again.
        EXPECT_EQ(Lines(t.end() - 3, t.end()), fromRow(c.firstRow, description)) << c.typed.size();
    }
}

}  // namespace
}  // namespace game::testing
