// Ziro's house: the ball the dog wants first, and the buzzsaw licence hidden in the chair.
// The television shows the dog for one screen, then the house is entered afresh.
#include "game/editions/Words.hpp"
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// Draw step given to drawScene after the ball is taken.
constexpr int takeBallDrawStep = 2530;
// Draw step given to drawScene after the licence is taken.
constexpr int takeLicenseDrawStep = 2760;

// The ball is in the room only at 0. Any higher value, held or given to the dog, counts as taken.
bool ballHere(const GameState& s) {
    return s.ball == 0;
}
bool ballTaken(const GameState& s) {
    return s.ball > 0;
}
// The licence is here only at 0. Both 1 and 2 (2 is set when it is spent in the ghetto) count as
// taken.
bool licenseHere(const GameState& s) {
    return s.license == 0;
}
bool licenseTaken(const GameState& s) {
    return s.license > 0;
}

// clang-format off
const std::vector<PictureChoice> pictures{
    {[](const GameState& s) { return ballHere(s) && licenseHere(s); }, "houseinterior.grh"},
    {[](const GameState& s) { return ballTaken(s) && licenseHere(s); }, "houseinterior2.grh"},
    {[](const GameState& s) { return ballHere(s) && licenseTaken(s); }, "houseinterior3.grh"},
    {[](const GameState& s) { return ballTaken(s) && licenseTaken(s); }, "houseinterior4.grh"},
};
// clang-format on

// A take event draws the picture of the new state over the old one and leaves the text as it
// stands.
std::optional<Step> take(Game& game, float GameState::*item, const Said& message, int drawStep) {
    // The message comes first, then the field goes to 1, and the picture is chosen from the new
    // state. For example, taking the ball with the licence still in the chair picks
    // houseinterior2.grh.
    say(game, message);
    game.state.*item = 1;
    choosePicture(game, pictures);
    drawScene(game, drawStep);
    return prompt(Step::House);
}

// Reached only while ballHere holds; the ball rule for a taken ball just prints a message.
std::optional<Step> takeBall(Game& game) {
    return take(game, &GameState::ball, {"YOU TOOK THE BALL", "USTED TOMO LA PELOTA"},
                takeBallDrawStep);
}

// Reached only while licenseHere holds; otherwise the same words get the already-taken answer.
std::optional<Step> takeLicense(Game& game) {
    return take(game, &GameState::license, {"YOU TOOK THE LICENSE", "USTED TOMO LA LICENCIA"},
                takeLicenseDrawStep);
}

// clang-format off
const Place place{
    .entry = Step::House,
    .pictures = pictures,
    .description = {
        {nullptr, {"YOU ARE INSIDE ZIRO'S HOUSE. THE BACKYARD IS NORTH", "ESTA DENTRO DE LA CASA DE ZIRO. EL PATIO TRASERO ES"}},
        {nullptr, {"AND THE FRONTYARD IS TO THE SOUTH.", "NORTE Y EL PATIO SE ENCUENTRA AL SUR."}},
        {nullptr, {"THERE IS A CHAIR AND A TELEVISION HERE.", "HAY UNA SILLA Y UNA TELEVISION AQUI."}},
        {[](const GameState& s) { return ballHere(s) && licenseTaken(s); },
         {"THERE IS A BALL HERE.", "HAY UNA PELOTA AQUI."}},
        {[](const GameState& s) { return ballHere(s) && licenseHere(s); },
         {"THERE IS A BALL HERE, AND SOMETHING IS IN THE CHAIR.", "HAY UNA PELOTA AQUI. ALGO ESTA EN LA SILLA."}},
        {[](const GameState& s) { return ballTaken(s) && licenseHere(s); },
         {"THERE IS SOMETHING IN THE CHAIR.", "ALGO ESTA EN LA SILLA."}},
    },
    .rules = {
        /*  1 */ {{"TAKE BALL"}, {"TOMAR PELOTA"}, ballHere, runs(takeBall)},
        /*  2 */ {{"TAKE BALL"}, {"TOMAR PELOTA"}, ballTaken, says({"YOU TOOK THE BALL", "USTED YA TIENE LA PELOTA"})},
        /*  3 */ {{"LOOK BALL"}, {}, ballHere, says({"LOOKS LIKE FUN!", nullptr})},
        /*  4 */ {{"N", "NORTH"}, {"N", "NORTE"}, nullptr, goTo(Step::Backyard)},
        /*  5 */ {{"S", "SOUTH"}, {"S", "SUR"}, nullptr, goTo(Step::FrontOfHouse)},
        /*  6 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::House))},
        /*  7 */ {{"TAKE TV", "TAKE TELEVISION", "TAKE CHAIR"},
                  {"TOMAR TELE", "TOMAR TELEVISION", "TOMAR TELEVISOR", "TOMAR SILLA"},
                  nullptr, says({"IT'S TOO HEAVY", "ES DEMASIADO PESADO"})},
        /*  8 */ {{"LOOK TV", "LOOK TELEVISION", "LOOK TELEVISOR", "USE TV", "USE TELEVISION"},
                  {"MIRAR TELE", "MIRAR TELEVISION", "MIRAR TELEVISOR", "USAR TELE", "USAR TELEVISION", "USAR TELEVISOR"},
                  nullptr, goTo(Step::TvScene)},
        /*  9 */ {{"LOOK CHAIR"}, {"MIRAR SILLA"}, licenseHere,
                  says({"THERE IS A PIECE OF PAPER IN THE CUSHION.", "HAY UN PEDAZO DE PAPEL PEGADO EN EL COJIN."})},
        /* 10 */ {{"LOOK CHAIR"}, {"MIRAR SILLA"}, licenseTaken, says({"THERE'S NOTHING ELSE THERE.", "NO HAY NADA MAS."})},
        /* 11 */ {{"LOOK PAPER", "LOOK LICENSE"}, {"MIRAR PAPEL", "MIRAR LICENCIA"}, nullptr,
                  says({"IT LOOKS LIKE A BUZZSAW LICENSE", "PARECE UNA LICENCIA DE SIERRA"})},
        /* 12 */ {{"TAKE LICENSE", "TAKE PAPER"}, {"TOMAR LICENCIA", "TOMAR PAPEL"}, licenseTaken,
                  says({"YOU TOOK THE LICENSE", "USTED YA TIENE LA LICENCIA"})},
        /* 13 */ {{"USE CHAIR", "SIT"}, {"USAR SILLA", "SENTAR"}, nullptr,
                  says({"DON'T BE LAZY LIKE THE SWEDISH.", "NO SEA PEREZOSO COMO UN SUECO"})},
        /* 14 */ {{"TAKE PAPER", "TAKE LICENSE"}, {"TOMAR PAPEL", "TOMAR LICENCIA"}, licenseHere, runs(takeLicense)},
    },
    .crashChecks = true,
    .countdown = Countdown::DownTo0,
    // Every visit to the house starts the ghetto's count of lines anew.
    .afterClear = [](Game& game) { game.state.ghettoCounter = 0; },
};
// clang-format on

}  // namespace

// Returns the file's single static Place.
const Place& house() {
    return place;
}

// Passes the step's own number to showScreen. The second line of the dog's words has no Spanish
// text.
Step TvScene(Game& game) {
    showScreen(game, "tv.grh", number(Step::TvScene));
    say(game, {"THE DOG IS ON THE TELEVISION. IT SAYS:", "EL DUZEZ ESTA EN LA TELEVISION."});
    say(game, {"'THE NUMBER ONE DOG!'", nullptr});
    say(game, words::pressEnter);
    // Waits for Enter, then returns the bare Step::House rather than prompt(Step::House) as the
    // take events do.
    waitForEnter(game);
    return Step::House;
}

}  // namespace game::places
