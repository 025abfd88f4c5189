// The backyard: Ziro, the dog and its wishes. Giving the dog what it wants is how the story
// moves on a chapter; the aerosol and the camera make the photo the classroom trades.
#include <string>

#include "game/Deaths.hpp"
#include "game/editions/Words.hpp"
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// Every phrasing asks the dog for its current wish.
const std::vector<std::string_view> dogTalkEnglish{
    "MIRVOSA DUZEZ?", "MIRVOSA DUZEZ",  "TALK DOG",     "WHATS UP DOG?",
    "WHATS UP DOG",   "WHAT'S UP DOG?", "WHAT'S UP DOG"};
// The Spanish edition accepts only these three phrasings. Both lists are shared by the five
// chapter rules, so whichever phrasing the player types, the current chapter alone decides which
// wish the dog answers with.
const std::vector<std::string_view> dogTalkSpanish{"MIRVOSA DUZEZ?", "MIRVOSA DUZEZ",
                                                   "HABLAR DUZEZ"};

// Shared by the ball, ham and cat rewards and by mathBookReward. plutoniumReward prints its own
// longer text across two lines instead.
const Said pleased{"THE DOG IS PLEASED!", "EL DUZEZ SE COMPLACE!"};
// Answer when the item is held (value 1) but the current chapter's wish is something else.
const Said doesNotWant{"THE DOG DOESN'T WANT THAT", "EL DUZEZ NO LO QUIERE"};
// The same answer serves all three ways of talking to Ziro.
const Said likesToSing{"'I LIKE TO SING AND DANCE'", "'ME GUSTA CANTAR Y BAILAR'"};
// Answer to taking the dog, Ziro, the tree or the sun.
const Said howCrazy{"HOW CRAZY!", "QUE LOCO!"};

// Draw step handed to showScene when chapter 5 begins and the empty backyard is shown.
constexpr int rewardDrawStep = 1720;
// Draw step handed to drawScene after each use of the aerosol, once the picture for the new heat
// has been chosen.
constexpr int heatDrawStep = 1820;

// "YOUR PASSWORD IS '...'" for the chapter just reached; the last one ends with a full stop.
void printPassword(Game& game, int chapter) {
    // A std::string is needed because the prefix, the password and the closing quote are joined at
    // run time. The temporary Said only lives for this line, which is enough because its text is
    // copied into line.
    std::string line = Said{"YOUR PASSWORD IS '", "SU PASSWORDA ES '"}.in(game.edition);
    // chapter counts from 1, so it must be 1 to 5. For example, chapter 3 reads passwords[2], the
    // third entry of the shared table.
    line += words::passwords[chapter - 1].in(game.edition);
    // Only chapter 5 gets the full stop. Chapters 1 to 4 end on the bare quote.
    line += chapter == 5 ? "'." : "'";
    printLine(game, line);
}

// The rewards for the ball, the ham and the cat.
template <float GameState::*item, int newChapter>
std::optional<Step> reward(Game& game) {
    // The item goes to 2, given away. None of this item's GIVE rules test for 2 (they test only 0
    // and 1), so none of them answer any more.
    game.state.*item = 2;
    say(game, pleased);
    printPassword(game, newChapter);
    // The chapter moves on after the password is printed. printPassword takes the new chapter as
    // an argument, so this order only decides what later rules see. For example, the ball reward
    // moves chapter 0 to 1, and the dog then asks for a ham.
    game.state.chapter = newChapter;
    return prompt(Step::Backyard);
}

// The chapter-3 reward. Unlike reward, it leaves chapter at 3 and returns Step::BackyardChapter4
// instead of a prompt, so the step that follows decides what happens next.
std::optional<Step> mathBookReward(Game& game) {
    game.state.mathBook = 2;
    say(game, pleased);
    printPassword(game, 4);
    return Step::BackyardChapter4;
}

// The last wish: it prints a two-line message of its own, then the chapter-5 password.
std::optional<Step> plutoniumReward(Game& game) {
    game.state.plutonium = 2;
    say(game, {"THE DOG IS PLEASED! BUT, ZIRO AND THE DOG HAVE",
               "EL DUZEZ SE COMPLACE! PERO, ZIRO Y EL DUZEZ SE HAN"});
    say(game, {"RUN OFF.", "ESCAPADO."});
    printPassword(game, 5);
    // Chapter 5 is set before the scene is drawn. From here on, the description lines guarded by
    // chapterBelow<5> are no longer shown.
    game.state.chapter = 5;
    // Shows the same picture that the chapterIs<5> entry of pictures names.
    showScene(game, "backyard5.grh", rewardDrawStep);
    return prompt(Step::Backyard);
}

// Picture-list predicate, with one instantiation per heat value. heat is compared exactly, which
// works because it only takes the whole values 0 to 3.
template <int value>
bool heatIs(const GameState& s) {
    return s.heat == value;
}

// The backyard by its heat, and without Ziro and the dog in chapter 5 whatever the heat: on
// entry and after each use of the aerosol alike.
const std::vector<PictureChoice> pictures{
    {heatIs<0>, "backyard.grh"},  {heatIs<1>, "backyard2.grh"},    {heatIs<2>, "backyard3.grh"},
    {heatIs<3>, "backyard4.grh"}, {chapterIs<5>, "backyard5.grh"},
};

// Each use makes the backyard hotter; at full heat Ziro's shirt comes off and the can is done.
std::optional<Step> useAerosol(Game& game) {
    GameState& s = game.state;
    say(game, {"IT'S GETTING HOTTER.", "TI SE ESTA CALENTANDO"});
    // Traced from 0: the first use makes heat 1, the second 2, and the third 3, which also prints
    // the explosion.
    s.heat += 1;
    if (s.heat == 3) {
        say(game, {"ZIRO TOOK OFF HIS SHIRT. THE AEROSOL HAS EXPLODED.",
                   "ZIRO HA QUITADO LA CAMISA. EL AEROSOL HA EXPLOTADO"});
    }
    // Keeps heat within 0 to 3 before the picture is chosen, so heatIs<3> still finds it.
    if (s.heat > 3) s.heat = 3;
    choosePicture(game, pictures);
    drawScene(game, heatDrawStep);
    // The can is spent only after the hot picture is drawn. From then on, USE AEROSOL matches
    // neither of its two rules (they test aerosol 0 and 1), and heat stays at 3 for the camera and
    // sun rules.
    if (s.heat == 3) s.aerosol = 2;
    return prompt(Step::Backyard);
}

// Reached only with camera 1 and heat 3. photo 1 is what the classroom's GIVE PHOTO rule looks
// for, and camera 2 ends both camera rules that test for 0 and 1 here.
std::optional<Step> takePhoto(Game& game) {
    say(game, {"WHAT A HOT PICTURE! YOU NOW HAVE A SEXY PHOTO",
               "QUE IMAGEN SEXY! AHORA TIENE UNA FOTO DE ZIRO."});
    say(game, {"OF ZIRO. THE CAMERA HAS EXPLODED.", "LA CAMARA HA EXPLOTADO."});
    game.state.photo = 1;
    game.state.camera = 2;
    return prompt(Step::Backyard);
}

// Greeting hook of the place. The two lines appear only while greetingShown is 0, and the flag is
// set on every call, so they print once until greetingShown is reset.
void greet(Game& game) {
    if (game.state.greetingShown == 0) {
        say(game, {"HI THERE! MY NAME IS ZIRO! THIS IS MY DOG.",
                   "HOLA! ME LLAMO ZIRO! ESTA ES MI DUZEZ."});
        say(game, {"IT LOOKS LIKE HE WANTS TO PLAY. ASK HIM WHAT'S UP!",
                   "PARECE QUE QUIERE JUGAR. PREGUNTELE MIRVOSA!"});
    }
    game.state.greetingShown = 1;
}

// clang-format off
const Place place{
    .entry = Step::Backyard,
    .pictures = pictures,
    .description = {
        {nullptr, {"YOU ARE IN THE BACKYARD. THERE IS A SHED TO THE", "SE ENCUENTRA EN EL PATIO TRASERO. HAY UN NAVE AL"}},
        {nullptr, {"EAST AND THE HOUSE IS TO THE SOUTH.", "ESTE Y LA CASA ESTA EN EL SUR."}},
        {chapterBelow<5>, {"ZIRO AND THE DOG IS HERE. THE SUN IS HIGH", "ZIRO Y EL DUZEZ ESTA AQUI. EL SOL ESTA ALTO"}},
        {chapterBelow<5>, {"IN THE SKY.", "EN EL CIELO."}},
    },
    .rules = {
        {dogTalkEnglish, dogTalkSpanish, chapterIs<0>, says({"'I WANT A BALL'", "'QUIERO UNA PELOTA'"})},
        {dogTalkEnglish, dogTalkSpanish, chapterIs<1>, says({"'I WANT A HAM'", "'QUIERO UN JAMON'"})},
        {dogTalkEnglish, dogTalkSpanish, chapterIs<2>, says({"'I WANT A CAT'", "'QUIERO UN GATO'"})},
        {dogTalkEnglish, dogTalkSpanish, chapterIs<3>, says({"'I WANT A MATH BOOK'", "'QUIERO UN LIBRO DE MATEMATICAS'"})},
        {dogTalkEnglish, dogTalkSpanish, chapterIs<4>, says({"'I WANT PLUTONIUM'", "'QUIERO PLUTONIO'"})},
        /*  1 */ {{"TALK ZIRO"}, {"HABLAR ZIRO"}, nullptr, says(likesToSing)},
        /*  2 */ {{"MIRVOSA ZIRO"}, {"MIRVOSA ZIRO"}, nullptr, says(likesToSing)},
        /*  3 */ {{"MIRVOSA ZIRO?"}, {"MIRVOSA ZIRO?"}, nullptr, says(likesToSing)},
        /*  4 */ {{"S", "SOUTH"}, {"S", "SUR"}, nullptr, goTo(Step::House)},
        /*  6 */ {{"E", "EAST"}, {"E", "ESTE"}, nullptr, goTo(Step::Shed)},
        /*  8 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::Backyard))},
        /*  9 */ {{"LOOK DOG"}, {"MIRAR DUZEZ"}, nullptr, says({"THE DOG IS VERY HAPPY", "EL DUZEZ ES MUY FELIZ"})},
        /* 10 */ {{"LOOK ZIRO"}, {"MIRAR ZIRO"}, nullptr, says({"ZIRO IS YOUR FRIEND", "ZIRO ES SU AMIGO"})},
        /* 11 */ {{"TAKE DOG", "TAKE ZIRO"}, {"TOMAR DUZEZ", "TOMAR ZIRO"}, nullptr, says(howCrazy)},
        /* 13 */ {{"KILL MAN", "FIGHT MAN", "KILL ZIRO", "FIGHT ZIRO"}, {"MATAR HOMBRE", "ATACAR HOMBRE", "MATAR ZIRO", "ATACAR ZIRO"},
                  nullptr, goTo(Step::CrimeNotTolerated)},
        /* 17 */ {{"KILL DOG", "FIGHT DOG"}, {"MATAR DUZEZ", "ATACAR DUZEZ"}, nullptr, goTo(Step::DogsRevenge)},
        /* 19 */ {{"TAKE TREE"}, {"TOMAR ARBOL"}, nullptr, says(howCrazy)},
        /* 20 */ {{"LOOK TREE"}, {"MIRAR ARBOL"}, nullptr, says({"THE TREE IS DUMB", "EL ARBOL ES MUY TONTO"})},
        /* 21 */ {{"FUCK ZIRO"}, {"JODER ZIRO"}, nullptr, says({"ZIRO POLITELY DECLINES", "ZIRO DECLINA AMABLEMENTE"})},
        /* 22 */ {{"LOOK SHED"}, {"MIRAR COBERTIZO"}, nullptr, says({"THE SHED IS TO THE EAST", "EL COBERTIZO ESTA HACIA EL ESTE"})},
        /* 23 */ {{"FUCK DOG"}, {}, nullptr, goTo(Step::DogsRevenge)},
        /* 23 */ {{}, {"JODER DUZEZ"}, nullptr, goTo(Step::GameOver)},
        /* 24 */ {{"GIVE BALL"}, {"DAR PELOTA"}, [](const GameState& s) { return s.ball == 0; },
                  says({"YOU DON'T HAVE A BALL", "USTED NO TIENE UNA PELOTA"})},
        /* 25 */ {{"GIVE BALL"}, {"DAR PELOTA"}, [](const GameState& s) { return s.ball == 1 && s.chapter == 0; },
                  runs(reward<&GameState::ball, 1>)},
        /* 26 */ {{"GIVE HAM"}, {"DAR JAMON"}, [](const GameState& s) { return s.ham == 0; },
                  says({"YOU DON'T HAVE A HAM", "USTED NO TIENE UN JAMON"})},
        /* 27 */ {{"GIVE HAM"}, {"DAR JAMON"}, [](const GameState& s) { return s.ham == 1 && s.chapter == 1; },
                  runs(reward<&GameState::ham, 2>)},
        /* 28 */ {{"GIVE HAM"}, {"DAR JAMON"}, [](const GameState& s) { return s.ham == 1 && s.chapter != 1; },
                  says(doesNotWant)},
        /* 29 */ {{"GIVE CAT"}, {"DAR GATO"}, [](const GameState& s) { return s.cat == 0; },
                  says({"YOU DON'T HAVE A CAT", "USTED NO TIENE UN GATO"})},
        /* 30 */ {{"GIVE CAT"}, {"DAR GATO"}, [](const GameState& s) { return s.cat == 1 && s.chapter == 2; },
                  runs(reward<&GameState::cat, 3>)},
        /* 31 */ {{"GIVE CAT"}, {"DAR GATO"}, [](const GameState& s) { return s.cat == 1 && s.chapter != 2; },
                  says(doesNotWant)},
        /* 32 */ {{"GIVE BOOK"}, {"DAR LIBRO"}, [](const GameState& s) { return s.mathBook == 0; },
                  says({"YOU DON'T HAVE A BOOK", "USTED NO TIENE UN LIBRO"})},
        /* 33 */ {{"GIVE BOOK"}, {"DAR LIBRO"}, [](const GameState& s) { return s.mathBook == 1 && s.chapter == 3; },
                  runs(mathBookReward)},
        /* 34 */ {{"GIVE BOOK"}, {"DAR LIBRO"}, [](const GameState& s) { return s.mathBook == 1 && s.chapter != 3; },
                  says(doesNotWant)},
        /* 35 */ {{"GIVE PLUTONIUM"}, {"DAR PLUTONIO"}, [](const GameState& s) { return s.plutonium == 0; },
                  says({"YOU DON'T HAVE PLUTONIUM", "USTED NO TIENE PLUTONIO"})},
        /* 36 */ {{"GIVE PLUTONIUM"}, {"DAR PLUTONIO"}, [](const GameState& s) { return s.plutonium == 1 && s.chapter == 4; },
                  runs(plutoniumReward)},
        /* 37 */ {{"USE AEROSOL"}, {"USAR AEROSOL"}, [](const GameState& s) { return s.aerosol == 0; },
                  says({"YOU DON'T HAVE AN AEROSOL", "USTED NO TIENE AEROSOL"})},
        /* 38 */ {{"USE AEROSOL"}, {"USAR AEROSOL"}, [](const GameState& s) { return s.aerosol == 1; }, runs(useAerosol)},
        /* 39 */ {{"USE CAMERA"}, {"USAR CAMARA"}, [](const GameState& s) { return s.camera == 0; },
                  says({"YOU DON'T HAVE A CAMERA", "USTED NO TIENE UNA CAMARA"})},
        /* 40 */ {{"USE CAMERA"}, {"USAR CAMARA"}, [](const GameState& s) { return s.camera == 1 && s.heat == 3; },
                  runs(takePhoto)},
        /* 41 */ {{"USE CAMERA"}, {"USAR CAMARA"}, [](const GameState& s) { return s.camera == 1 && s.heat != 3; },
                  says({"THIS PHOTO ISN'T SEXY ENOUGH", "ESTA FOTO NO ES LO SUFICIENTEMENTE ATRACTIVA"})},
        /* 42 */ {{"LOOK SUN"}, {"MIRAR SOL"}, [](const GameState& s) { return s.heat < 3; },
                  says({"DON'T DO THAT! YOU'LL GO BLIND.", "NO HAGAS ESO! USTED QUEDARAS CIEGO"})},
        /* 43 */ {{"LOOK SUN"}, {"MIRAR SOL"}, [](const GameState& s) { return s.heat >= 3; }, goTo(Step::EyesOnFire)},
        /* 44 */ {{"TAKE SUN"}, {"TOMAR SOL"}, nullptr, says(howCrazy)},
    },
    .countdown = Countdown::DownTo1,
    .greeting = greet,
};
// clang-format on

}  // namespace

// Returns the file's single static Place, so every caller sees the same rules and pictures.
const Place& backyard() {
    return place;
}

// Sets chapter 4 and rockCountdown 4 directly, then prompts in the backyard. Nothing else in this
// file writes rockCountdown.
Step dogsChapter4(Game& game) {
    game.state.chapter = 4;
    game.state.rockCountdown = 4;
    return prompt(Step::Backyard);
}

}  // namespace game::places
