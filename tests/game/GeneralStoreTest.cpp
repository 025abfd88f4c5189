/*
 * Checks the general store in both editions: the picture and stock row chosen from what has been
 * bought, the sale of the aerosol and the buzzsaw, the hidden picture and its flag, and the ways
 * out. Tests set GameState fields directly, play from the store with the lines to type, and
 * compare transcript rows from a chosen entry on together with the item, money and license fields.
 * The rules traced here are that money and license are checked but never spent, that an item
 * counts as gone at 1 or 2, and that a sale redraws the picture for the shelf that is left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Play.hpp"

namespace game::testing {
namespace {

const Lines englishDescription{"29 YOU ARE IN THE STORE. THERE IS A MAN HERE. THE",
                               "30 EXIT IS EAST."};
const Lines spanishDescription{"29 USTED ES EN UNA TIENDA. HAY UN HOMBRE AQUI. LA SALIDA",
                               "30 ES ESTE."};

TEST(GeneralStore, PictureAndStockLineShowWhatIsLeftOnTheShelf) {
    struct Case {
        Edition edition;
        GameState state;
        std::string picture;
        std::string stockLine;  // empty: none
    };
    // The picture follows the two items alone: none gone gives store.grh, only the aerosol store2,
    // only the buzzsaw store3, both store4; the mixed cases show 1 and 2 counting alike.
    const std::vector<Case> cases{
        {Edition::English, {}, "store.grh", "THERE IS AN AEROSOL AND A BUZZSAW HERE"},
        {Edition::English, {.aerosol = 1}, "store2.grh", "THERE IS A BUZZSAW HERE."},
        {Edition::English, {.buzzsaw = 2}, "store3.grh", "THERE IS AN AEROSOL HERE."},
        {Edition::English, {.buzzsaw = 1, .aerosol = 2}, "store4.grh", ""},
        {Edition::Spanish, {}, "store.grh", "HAY UN AEROSOL Y UNA SIERRA AQUI"},
        {Edition::Spanish, {.aerosol = 2}, "store2.grh", "HAY UNA SIERRA AQUI."},
        {Edition::Spanish, {.buzzsaw = 1}, "store3.grh", "HAY UN AEROSOL AQUI."},
        {Edition::Spanish, {.buzzsaw = 2, .aerosol = 1}, "store4.grh", ""},
        // The hidden picture needs both items gone.
        {Edition::English, {.buzzsaw = 2, .aerosol = 1, .hiddenPictureFlag = 1}, "qbdll.dll", ""},
        {Edition::Spanish, {.buzzsaw = 1, .aerosol = 1, .hiddenPictureFlag = 1}, "qbdll.dll", ""},
        {Edition::English,
         {.aerosol = 1, .hiddenPictureFlag = 1},
         "store2.grh",
         "THERE IS A BUZZSAW HERE."},
    };
    for (const Case& c : cases) {
        Session session(c.edition);
        session.game.state = c.state;
        session.playFrom(Step::GeneralStore);
        // The stock row, when there is one, is row 31, right after the two description rows.
        Lines expected{"clear", "picture " + c.picture};
        for (const std::string& row :
             c.edition == Edition::English ? englishDescription : spanishDescription) {
            expected.push_back(row);
        }
        if (!c.stockLine.empty()) expected.push_back("31 " + c.stockLine);
        EXPECT_EQ(session.transcript(), expected) << c.picture;
    }
}

TEST(GeneralStore, SellsEachItemOnceForMoneyAndTheBuzzsawForTheLicenseToo) {
    struct Case {
        Edition edition;
        GameState state;
        Lines after;  // the rows from the line typed on
        float aerosol;
        float buzzsaw;
    };
    // The buzzsaw checks the license before the money, so money alone is refused for want of a
    // license and the license alone for want of money; an item already at 1 or 2 is refused as
    // taken, and a sale sets the item to 1 and redraws to store4 once the other item is also gone.
    const std::vector<Case> cases{
        {Edition::English, {}, {"32 COMMAND? TAKE AEROSOL", "33 YOU DON'T HAVE ANY MONEY"}, 0, 0},
        {Edition::Spanish, {}, {"32 COMANDO? COMPRAR AEROSOL", "33 NO TIENES DINERO"}, 0, 0},
        {Edition::English,
         {.money = 1},
         {"32 COMMAND? BUY AEROSOL", "33 YOU TOOK THE AEROSOL", "picture store2.grh"},
         1,
         0},
        {Edition::English,
         {.money = 1, .buzzsaw = 1},
         {"32 COMMAND? take aerosol", "33 YOU TOOK THE AEROSOL", "picture store4.grh"},
         1,
         1},
        {Edition::Spanish,
         {.money = 1, .buzzsaw = 2},
         {"32 COMANDO? TOMAR AEROSOL", "33 USTED TOMO EL AEROSOL", "picture store4.grh"},
         1,
         2},
        {Edition::English,
         {.money = 1, .aerosol = 1},
         {"32 COMMAND? BUY AEROSOL", "33 YOU ALREADY TOOK THE AEROSOL"},
         1,
         0},
        {Edition::Spanish,
         {.money = 1, .aerosol = 2},
         {"32 COMANDO? COMPRAR AEROSOL", "33 YA LO HIZO EL AEROSOL"},
         2,
         0},
        {Edition::English,
         {.money = 1},
         {"32 COMMAND? BUY BUZZSAW", "33 YOU DON'T HAVE A LICENSE"},
         0,
         0},
        {Edition::Spanish, {}, {"32 COMANDO? TOMAR SIERRA", "33 NO TIENES UNA LICENCIA"}, 0, 0},
        {Edition::English,
         {.license = 1},
         {"32 COMMAND? TAKE BUZZSAW", "33 YOU DON'T HAVE ANY MONEY"},
         0,
         0},
        {Edition::English,
         {.money = 1, .license = 1},
         {"32 COMMAND? BUY BUZZSAW", "33 YOU TOOK THE BUZZSAW.", "picture store3.grh"},
         0,
         1},
        {Edition::Spanish,
         {.money = 1, .license = 1, .aerosol = 2},
         {"32 COMANDO? COMPRAR SIERRA", "33 USTED TOMO LA SIERRA.", "picture store4.grh"},
         2,
         1},
        {Edition::English,
         {.money = 1, .license = 1, .buzzsaw = 1},
         {"32 COMMAND? TAKE BUZZSAW", "33 YOU ALREADY TOOK THE BUZZSAW"},
         0,
         1},
        {Edition::Spanish,
         {.money = 1, .license = 1, .buzzsaw = 1},
         {"32 COMANDO? TOMAR SIERRA", "33 YA LO HIZO LA SIERRA"},
         0,
         1},
        // Once the bum is killed the licence is gone, and no row of the store takes the line.
        {Edition::English,
         {.money = 1, .license = 2, .buzzsaw = 2},
         {"32 COMMAND? BUY BUZZSAW", "33 I DON'T UNDERSTAND"},
         0,
         2},
        {Edition::Spanish,
         {.money = 1, .license = 2, .buzzsaw = 2},
         {"32 COMANDO? COMPRAR SIERRA", "33 NO ENTIENDO"},
         0,
         2},
    };
    for (const Case& c : cases) {
        const std::string& typed = c.after.front();
        // The typed line is cut from the case's first row, after the prompt's question mark and
        // space, so each case writes it only once.
        Session session(c.edition, {typed.substr(typed.find("? ") + 2)});
        session.game.state = c.state;
        session.playFrom(Step::GeneralStore);
        // Every case still has an item on the shelf, so the stock row fills row 31, the line is
        // typed on 32 and answered on 33.
        EXPECT_EQ(session.console.since(typed), c.after) << typed;
        EXPECT_EQ(session.game.state.aerosol, c.aerosol) << typed;
        EXPECT_EQ(session.game.state.buzzsaw, c.buzzsaw) << typed;
        // Money and license come out as they went in, even after a sale.
        EXPECT_EQ(session.game.state.money, c.state.money) << typed;
        EXPECT_EQ(session.game.state.license, c.state.license) << typed;
    }
}

TEST(GeneralStore, OneMoneyBuysTheHamTheBuzzsawAndTheAerosol) {
    Session session(Edition::English,
                    {"BUY HAM", "S", "W", "BUY BUZZSAW", "LOOK", "TAKE AEROSOL", "LOOK", "EAST"});
    // A countdown of -1 stays put, as the crossroads tests show, so no crash row breaks into the
    // walk from the ham store.
    session.game.state = {.money = 1, .license = 1, .rockCountdown = -1};
    session.playFrom(Step::HamStore);
    // "LOOK" follows the stock and leaves the picture of the last purchase alone.
    const Lines& t = session.transcript();
    // The search starts at this visit's first picture, store.grh since nothing has been bought
    // from the shelf yet, and runs to the EAST prompt.
    const auto store = std::find(t.begin(), t.end(), "picture store.grh");
    const auto left = std::find(store, t.end(), "33 COMMAND? EAST");
    ASSERT_NE(left, t.end());
    // BUY BUZZSAW at 32 redraws to store3, LOOK at 34 fills rows 35 to 37 with the aerosol still
    // listed, TAKE AEROSOL at 38 is answered from row 29 again, and the second LOOK lists no stock
    // once both items are gone.
    EXPECT_EQ(Lines(store, left + 2),
              (Lines{"picture store.grh", englishDescription[0], englishDescription[1],
                     "31 THERE IS AN AEROSOL AND A BUZZSAW HERE", "32 COMMAND? BUY BUZZSAW",
                     "33 YOU TOOK THE BUZZSAW.", "picture store3.grh", "34 COMMAND? LOOK",
                     "35 YOU ARE IN THE STORE. THERE IS A MAN HERE. THE", "36 EXIT IS EAST.",
                     "37 THERE IS AN AEROSOL HERE.", "38 COMMAND? TAKE AEROSOL",
                     "29 YOU TOOK THE AEROSOL", "picture store4.grh", "30 COMMAND? LOOK",
                     "31 YOU ARE IN THE STORE. THERE IS A MAN HERE. THE", "32 EXIT IS EAST.",
                     "33 COMMAND? EAST", "clear"}));
    // One money bought all three items and is still 1, as is the license.
    const GameState& s = session.game.state;
    EXPECT_EQ(s.ham, 1);
    EXPECT_EQ(s.buzzsaw, 1);
    EXPECT_EQ(s.aerosol, 1);
    EXPECT_EQ(s.money, 1);
    EXPECT_EQ(s.license, 1);
}

TEST(GeneralStore, TheFirstLineTypedUsesUpTheHiddenPictureFlag) {
    for (const Edition edition : {Edition::English, Edition::Spanish}) {
        // Both items are gone and the flag is set, so the first visit shows the hidden picture,
        // SING uses the flag up and E leaves; the second visit then shows store4.
        Session session(edition, {"SING", "E", "E"});
        session.game.state = {.buzzsaw = 2, .aerosol = 1, .hiddenPictureFlag = 1};
        EXPECT_EQ(run(session.game, Step::GeneralStore), Step::TownSquare);
        EXPECT_EQ(session.console.since("clear")[1], "picture qbdll.dll");
        EXPECT_EQ(session.game.state.hiddenPictureFlag, 0);
        EXPECT_EQ(run(session.game, Step::GeneralStore), Step::TownSquare);
        EXPECT_EQ(session.console.since("clear")[1], "picture store4.grh");
    }

    // Typed in the store, the hidden command is used up by the very next line.
    Session inside(Edition::English, {"TU SABES FRIO", "FRIO"});
    // The hidden command prints no answer row, so FRIO is typed on row 32 and answered on 33.
    inside.game.state = {.buzzsaw = 2, .aerosol = 2};
    inside.playFrom(Step::GeneralStore);
    EXPECT_EQ(inside.console.since("31 COMMAND? TU SABES FRIO"),
              (Lines{"31 COMMAND? TU SABES FRIO", "32 COMMAND? FRIO", "33  0 "}));

    // With items on the shelf the flag is used up all the same, without the picture shown.
    Session stocked(Edition::Spanish, {""});
    // With nothing bought, the usual picture and stock row are shown; the empty line still clears
    // the flag and is answered on row 33.
    stocked.game.state = {.hiddenPictureFlag = 1};
    stocked.playFrom(Step::GeneralStore);
    EXPECT_EQ(stocked.game.state.hiddenPictureFlag, 0);
    EXPECT_EQ(stocked.transcript().back(), "33 NO ENTIENDO");
}

TEST(GeneralStore, LeavesEastOrForADeath) {
    // Aimed at the man, KILL and FIGHT in English or MATAR and ATACAR in Spanish lead to the crime
    // death instead of an answer; the Spanish edition also takes the single letter E.
    expectMoves(Step::GeneralStore,
                {
                    {Edition::English, "E", Step::TownSquare},
                    {Edition::English, "EAST", Step::TownSquare},
                    {Edition::Spanish, "E", Step::TownSquare},
                    {Edition::Spanish, "ESTE", Step::TownSquare},
                    {Edition::English, "LOOK", look(Step::GeneralStore)},
                    {Edition::Spanish, "MIRAR", look(Step::GeneralStore)},
                    {Edition::English, "KILL MAN", Step::CrimeNotTolerated},
                    {Edition::English, "FIGHT MAN", Step::CrimeNotTolerated},
                    {Edition::Spanish, "MATAR HOMBRE", Step::CrimeNotTolerated},
                    {Edition::Spanish, "ATACAR HOMBRE", Step::CrimeNotTolerated},
                });
}

TEST(GeneralStore, AnswersLooksAndTalk) {
    // W is no way out of the store, so it draws the can't-go answer, which Spanish gives for ESE.
    expectAnswers(Step::GeneralStore,
                  {
                      {Edition::English, "LOOK MAN", "HIS MUSTACHE IS FASCINATING"},
                      {Edition::Spanish, "HABLAR HOMBRE", "'HOLA! COMPRAR COSAS!"},
                      {Edition::English, "LOOK AEROSOL", "'COMPLETE WITH CHLOROFLUOROCARBONS'"},
                      {Edition::Spanish, "MIRAR SIERRA", "QUE NITIDEZ!"},
                      {Edition::English, "LOOK BUZZSAW", "HOW SHARP!"},
                      {Edition::English, "W", "YOU CAN'T GO THAT WAY"},
                      {Edition::Spanish, "ESE", "NO SE PUEDE IR POR ESE CAMINO"},
                  });
}

}  // namespace
}  // namespace game::testing
