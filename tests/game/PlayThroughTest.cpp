// The whole story, as a player would type it, in both editions: from a new game and from
// each chapter password to the ending and the end step.
#include <gtest/gtest.h>

#include <algorithm>

#include "Play.hpp"
#include "console/NumberText.hpp"

namespace game::testing {
namespace {

// A text in both editions.
struct Both {
    // The English text, typed or expected when the edition is English.
    std::string english;
    std::string spanish;
    // Returns a reference into this Both, so the Both must outlive the reference.
    const std::string& in(Edition edition) const {
        return edition == Edition::English ? english : spanish;
    }
};

// One chapter of the story: what the player types from the backyard's prompt until the dog
// is pleased again (or, last, until the program ends), the pictures that shows, and lines
// that must appear in this order.
struct Chapter {
    // The typed lines in order; each Both gives the line for the edition being played.
    std::vector<Both> typed;
    // Picture file names without the "picture " prefix; they are compared with the transcript's
    // pictures in full and in order.
    Lines pictures;
    // Rows that must appear in this relative order, with other rows allowed between them;
    // notInOrder checks them.
    std::vector<Both> lines;
};

// The compass moves. Only west differs between editions: "W" in English and "O" in Spanish.
const Both north{"N", "N"};
const Both south{"S", "S"};
const Both east{"E", "E"};
const Both west{"W", "O"};

// The story with the keypad's third number, which a new game draws at random.
std::vector<Chapter> story(float keypadNumber) {
    // Drops the first character of numberText's text for the number. That same text is typed at
    // the keypad and expected in the message row.
    const std::string third = console::numberText(keypadNumber).substr(1);
    // Six chapters: the ball, the ham, the cat, the photo and the math book, the plutonium, and
    // the ending, whose last typed lines are empty.
    return {
        {{south, {"TAKE BALL", "TOMAR PELOTA"}, north, {"GIVE BALL", "DAR PELOTA"}},
         {"houseinterior.grh", "houseinterior2.grh", "backyard.grh"},
         {{"YOU TOOK THE BALL", "USTED TOMO LA PELOTA"},
          {"YOUR PASSWORD IS 'PURPLEOTTER'", "SU PASSWORDA ES 'CASADELRIOS'"}}},
        {{south,
          south,
          east,
          south,
          {"TAKE MONEY", "TOMAR DINERO"},
          north,
          west,
          west,
          north,
          {"BUY HAM", "COMPRAR JAMON"},
          south,
          east,
          north,
          north,
          {"GIVE HAM", "DAR JAMON"}},
         {"houseinterior2.grh", "exterior.grh", "road.grh", "park.grh", "park2.grh", "road.grh",
          "exterior.grh", "townsquare.grh", "hamstore.grh", "townsquare.grh", "exterior.grh",
          "houseinterior2.grh", "backyard.grh"},
         {{"YOU TOOK THE MONEY.", "USTED SE TOMO EL DINERO."},
          {"YOU BOUGHT SOME HAM.", "USTED COMPRO EL JAMON."},
          {"YOUR PASSWORD IS 'SILENTHARVESTS'", "SU PASSWORDA ES 'CAMINODELASOMBRAS'"}}},
        {{south,
          {"TAKE LICENSE", "TOMAR LICENCIA"},
          south,
          west,
          west,
          {"BUY BUZZSAW", "COMPRAR SIERRA"},
          east,
          south,
          {"KILL BUM", "MATAR VAGABUNDO"},
          {"TAKE LADDER", "TOMAR ESCALERA"},
          north,
          east,
          east,
          south,
          {"USE LADDER", "USAR ESCALERA"},
          {"TAKE CAT", "TOMAR GATO"},
          north,
          west,
          north,
          north,
          {"GIVE CAT", "DAR GATO"}},
         {"houseinterior2.grh", "houseinterior4.grh", "exterior.grh",       "townsquare.grh",
          "store.grh",          "store3.grh",         "townsquare.grh",     "ghetto.grh",
          "ghetto2.grh",        "ghetto3.grh",        "townsquare.grh",     "exterior.grh",
          "road.grh",           "park2.grh",          "park3.grh",          "park4.grh",
          "road.grh",           "exterior.grh",       "houseinterior4.grh", "backyard.grh"},
         {{"YOU TOOK THE LICENSE", "USTED TOMO LA LICENCIA"},
          {"YOU TOOK THE BUZZSAW.", "USTED TOMO LA SIERRA."},
          {"YOU TOOK THE LADDER", "USTED TOMO LA ESCALERA"},
          {"YOU PUT THE LADDER NEXT TO THE TREE.", "QUE LA ESCALERA APOYADA CONTRA EL ARBOL."},
          {"YOU CLIMBED THE LADDER AND TOOK THE CAT", "SUBIAS LA ESCALERA Y SE LLEVO EL GATO"},
          {"YOUR PASSWORD IS 'COPPERLAKES'", "SU PASSWORDA ES 'BOSQUEDORADO'"}}},
        {{south,
          south,
          west,
          west,
          {"BUY AEROSOL", "COMPRAR AEROSOL"},
          east,
          east,
          east,
          east,
          north,
          {"TAKE CAMERA", "TOMAR CAMARA"},
          north,
          west,
          west,
          north,
          north,
          {"USE AEROSOL", "USAR AEROSOL"},
          {"USE AEROSOL", "USAR AEROSOL"},
          {"USE AEROSOL", "USAR AEROSOL"},
          {"USE CAMERA", "USAR CAMARA"},
          south,
          south,
          east,
          east,
          north,
          {"GIVE PHOTO", "DAR FOTO"},
          north,
          west,
          west,
          north,
          north,
          {"GIVE BOOK", "DAR LIBRO"}},
         {"houseinterior4.grh", "exterior.grh",     "townsquare.grh",     "store3.grh",
          "store4.grh",         "townsquare.grh",   "exterior.grh",       "road.grh",
          "outsideschool.grh",  "insideschool.grh", "insideschool2.grh",  "outsideschool.grh",
          "road.grh",           "exterior.grh",     "houseinterior4.grh", "backyard.grh",
          "backyard2.grh",      "backyard3.grh",    "backyard4.grh",      "houseinterior4.grh",
          "exterior.grh",       "road.grh",         "outsideschool.grh",  "insideschool2.grh",
          "outsideschool.grh",  "road.grh",         "exterior.grh",       "houseinterior4.grh",
          "backyard4.grh"},
         {{"YOU TOOK THE AEROSOL", "USTED TOMO EL AEROSOL"},
          {"YOU TOOK THE CAMERA", "USTED TOMO LA CAMARA"},
          {"ZIRO TOOK OFF HIS SHIRT. THE AEROSOL HAS EXPLODED.",
           "ZIRO HA QUITADO LA CAMISA. EL AEROSOL HA EXPLOTADO"},
          {"WHAT A HOT PICTURE! YOU NOW HAVE A SEXY PHOTO",
           "QUE IMAGEN SEXY! AHORA TIENE UNA FOTO DE ZIRO."},
          {"GIVES YOU A MATH BOOK.", "DIO UN LIBRO DE MATEMATICAS"},
          {"YOUR PASSWORD IS 'WINTERSONGOFTHEMOON'", "SU PASSWORDA ES 'LASPUERTASDELOSVIENTOS'"}}},
        // The rock falls while the player walks to the crossroads; the ruined square then
        // shows the keypad's third number.
        {{south,          south,
          east,           west,
          west,           {"READ MESSAGE", "LEER MENSAJE"},
          east,           east,
          north,          {"USE KEYPAD", "USAR TECLADO"},
          {"3", "3"},     {"9", "9"},
          {third, third}, {"6", "6"},
          {"", ""},       {"TAKE PLUTONIUM", "TOMAR PLUTONIO"},
          west,           south,
          west,           north,
          north,          {"GIVE PLUTONIUM", "DAR PLUTONIO"}},
         {"houseinterior4.grh", "exterior.grh", "road.grh", "exterior.grh", "townsquare2.grh",
          "exterior.grh", "road.grh", "powerplant.grh", "insideplant.grh", "insideplant2.grh",
          "powerplant.grh", "road.grh", "exterior.grh", "houseinterior4.grh", "backyard4.grh",
          "backyard5.grh"},
         {{"THE MESSAGE READS THE NUMBER " + third + " ",
           "EL MENSAJE DICE EL NUMERO " + third + " "},
          {"ALRIGHT! THE DOOR OPENS AND YOU ENTER.", "EXITO! ABRE LA PUERTA Y ENTRAR TE."},
          {"YOU TOOK THE PLUTONIUM", "USTED TOMO LA PLUTONIO"},
          {"RUN OFF.", "ESCAPADO."},
          {"YOUR PASSWORD IS 'ABOVETHEGLASSHILL'.", "SU PASSWORDA ES 'ELJARDINDEPIEDRAS'."}}},
        {{east, north, {"", ""}, {"", ""}},
         {"shed6.grh", "final.grh", "final2.grh"},
         {{"THE DOOR TO THE SHED IS OPEN.", "LA PUERTA A LA NAVE ESTA ABIERTO."},
          {"OF THE SWEDISH.", "SANGRE DE LOS SUECOS."},
          {"VIVA SPAIN!", "VIVA LA ESPANA!"}}},
    };
}

// Expected exactly once in a game started before the chapter-4 password, and never in a game
// started from it or later.
const Both crash{"****BOOOOOOOM**** YOU HEAR A LOUD CRASH OUTSIDE.",
                 "****BOOOOOOOM**** USTED ESCUCHA UN GOLPE FUERTE."};
// Indexed by chapter. Entry 0 is what a new game types at the title, and entries 1 to 5 are the
// passwords the chapters print.
const std::vector<Both> passwords{{"", ""},
                                  {"PURPLEOTTER", "CASADELRIOS"},
                                  {"SILENTHARVESTS", "CAMINODELASOMBRAS"},
                                  {"COPPERLAKES", "BOSQUEDORADO"},
                                  {"WINTERSONGOFTHEMOON", "LASPUERTASDELOSVIENTOS"},
                                  {"ABOVETHEGLASSHILL", "ELJARDINDEPIEDRAS"}};
// The backyard's first picture in each chapter's game.
const Lines firstBackyard{"backyard.grh", "backyard.grh",  "backyard.grh",
                          "backyard.grh", "backyard4.grh", "backyard5.grh"};

// What the title screen draws for the new game: its keypad number follows from the clock.
float keypadNumberOfNewGame(Edition edition) {
    // With no typed lines the title stops at its first input, and by then keypadNumber is drawn.
    // The story for every chapter of this edition uses this number.
    Session title(edition);
    title.playFrom(Step::Title);
    return title.game.state.keypadNumber;
}

// The rows' texts without their row numbers.
Lines rowTexts(const Lines& transcript) {
    // Keeps only numbered rows. Entries such as "clear", "picture ..." and "end" start with a
    // letter and are skipped.
    Lines texts;
    for (const std::string& entry : transcript) {
        // For example, "34 YOU TOOK THE MONEY." becomes "YOU TOOK THE MONEY.", the text after the
        // first space.
        if (entry.front() >= '0' && entry.front() <= '9')
            texts.push_back(entry.substr(entry.find(' ') + 1));
    }
    return texts;
}

// The picture names shown, in transcript order.
Lines picturesOf(const Lines& transcript) {
    Lines pictures;
    for (const std::string& entry : transcript) {
        // rfind at position 0 is a prefix test, and substr(8) drops the eight characters of
        // "picture ".
        if (entry.rfind("picture ", 0) == 0) pictures.push_back(entry.substr(8));
    }
    return pictures;
}

// The expected lines from the first one that does not follow the ones before it.
Lines notInOrder(const Lines& texts, const Lines& expected) {
    // Each expected line is searched for only after the previous match. For example, texts {A, B,
    // C} with expected {A, C, B} find A, then C, then miss B and return {B}. An empty result means
    // every line was found in order.
    auto at = texts.begin();
    for (auto line = expected.begin(); line != expected.end(); ++line) {
        at = std::find(at, texts.end(), *line);
        if (at == texts.end()) return {line, expected.end()};
        ++at;
    }
    return {};
}

// One whole game flattened: every typed line, every picture and the ordered rows.
struct Expected {
    Lines typed;
    Lines pictures;
    Lines lines;
};

// The game from the title screen with `chapter`'s password (0: none) to the end step.
Expected gameFrom(Edition edition, int chapter, const std::vector<Chapter>& chapters) {
    // The game types the chapter's title entry first. The pictures begin with the logo and then
    // the backyard picture that chapter starts on.
    Expected game{{passwords[chapter].in(edition)}, {"logo.grh", firstBackyard[chapter]}, {}};
    // A password skips the chapters before it, so only the parts from `chapter` to the last are
    // played.
    for (int part = chapter; part < static_cast<int>(chapters.size()); ++part) {
        const Chapter& played = chapters[part];
        for (const Both& line : played.typed) game.typed.push_back(line.in(edition));
        game.pictures.insert(game.pictures.end(), played.pictures.begin(), played.pictures.end());
        // The math book arms the rock, and it falls on the way to the crossroads; no
        // password arms it.
        if (part == 4 && chapter < 4) game.lines.push_back(crash.in(edition));
        // Each part's ordered rows follow after the crash row of that part.
        for (const Both& line : played.lines) game.lines.push_back(line.in(edition));
    }
    return game;
}

// Plays twelve games, the new game and the five passwords in each edition, to check that every
// start reaches the end.
TEST(PlayThrough, NewGameAndEachChapterPasswordToTheEndingInBothEditions) {
    for (const Edition edition : {Edition::English, Edition::Spanish}) {
        // The new game's keypad number is drawn once per edition and shared by all six games.
        const std::vector<Chapter> chapters = story(keypadNumberOfNewGame(edition));
        for (int chapter = 0; chapter <= 5; ++chapter) {
            const Expected expected = gameFrom(edition, chapter, chapters);
            Session session(edition, expected.typed);
            session.playFrom(Step::Title);
            // ended is true only when playFrom returned normally, rather than stopping because the
            // typed lines ran out.
            EXPECT_TRUE(session.ended) << chapter;
            // "end" as the last entry shows that the end step was the last thing played.
            EXPECT_EQ(session.transcript().back(), "end") << chapter;
            EXPECT_EQ(picturesOf(session.transcript()), expected.pictures) << chapter;
            const Lines texts = rowTexts(session.transcript());
            // An empty result means every expected row appeared in order.
            EXPECT_EQ(notInOrder(texts, expected.lines), Lines{}) << chapter;
            // The bool comparison expects a count of 1 for chapters 0 to 3 and 0 for chapters 4
            // and 5.
            EXPECT_EQ(std::count(texts.begin(), texts.end(), crash.in(edition)), chapter < 4)
                << chapter;
            // Every finished game, whatever its starting chapter, ends with plutonium at 2.
            EXPECT_EQ(session.game.state.plutonium, 2) << chapter;
        }
    }
}

}  // namespace
}  // namespace game::testing
