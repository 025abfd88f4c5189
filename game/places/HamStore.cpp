// The ham store: the dog's chapter-1 wish is sold here, paid with the park's money, which is
// never spent.
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// Step 6500: the ham is bought; the picture stays as it is.
std::optional<Step> buyHam(Game& game) {
    // Only reached with money 1. money stays at 1, so the one park payment covers every purchase.
    // Setting ham to 1 makes the ham > 0 answer apply to later buys, and it is the value the dog's
    // GIVE HAM reward rule reads.
    say(game, {"YOU BOUGHT SOME HAM.", "USTED COMPRO EL JAMON."});
    game.state.ham = 1;
    return prompt(Step::HamStore);
}

// clang-format off
const Place place{
    .entry = Step::HamStore,
    .pictures = {{nullptr, "hamstore.grh"}},
    .description = {
        {nullptr, {"YOU ARE IN THE HAM STORE. THERE ARE PORK", "SE ENCUENTRA EN EL JAMONERIA. HAY PRODUCTOS DE CERDO"}},
        {nullptr, {"PRODUCTS EVERYWHERE. THERE IS A RADIO AND MAN HERE.", "EN TODAS PARTES. HAY UN RADIO Y UN HOMBRE AQUI. LA"}},
        {nullptr, {"THE ENTRANCE IS TO THE SOUTH.", "SALIDA ES DEL SUR."}},
    },
    .rules = {
        /*  1 */ {{"S", "SOUTH"}, {"S", "SUR"}, nullptr, goTo(Step::TownSquare)},
        /*  3 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::HamStore))},
        /*  4 */ {{"LOOK HAM"}, {"MIRAR JAMON"}, nullptr, says({"LOOKS DELICIOUS!", "PARECE DELICIOSO!"})},
        /*  5 */ {{"LOOK RADIO"}, {"MIRAR RADIO"}, nullptr, says({"HOW OLD!", "QUE EDAD!"})},
        /*  6 */ {{"TAKE RADIO"}, {"TOMAR RADIO"}, nullptr, says({"NO, IT'S TOO HEAVY", "NO, ES DEMASIADO PESADO"})},
        /*  7 */ {{"LOOK MAN"}, {"MIRAR HOMBRE"}, nullptr, says({"HE IS HOLDING SOME HAM", "EL AMA A SU JAMON"})},
        /*  8 */ {{"TALK MAN"}, {"HABLAR HOMBRE"}, nullptr, says({"'I LIKE HAM'", "'ME GUSTA JAMON'"})},
        /*  9 */ {{"I LIKE HAM"}, {"ME GUSTA JAMON"}, nullptr, says({"'I LOVE YOU'", "'TE QUIERO'"})},
        /* 10 */ {{"KILL MAN", "FIGHT MAN"}, {"MATAR HOMBRE", "ATACAR HOMBRE"}, nullptr, goTo(Step::CrimeNotTolerated)},
        /* 12 */ {{"TAKE HAM", "BUY HAM"}, {"TOMAR JAMON", "COMPRAR JAMON"}, [](const GameState& s) { return s.money == 0; },
                  says({"YOU DON'T HAVE ANY MONEY", "USTED NO TIENE DINERO"})},
        /* 14 */ {{"TAKE HAM", "BUY HAM"}, {"TOMAR JAMON", "COMPRAR JAMON"}, [](const GameState& s) { return s.ham > 0; },
                  says({"YOU DON'T NEED MORE HAM", "USTED NO NECESITA MAS JAMON."})},
        /* 16 */ {{"TAKE HAM", "BUY HAM"}, {"TOMAR JAMON", "COMPRAR JAMON"}, [](const GameState& s) { return s.money == 1; },
                  runs(buyHam)},
        /* 18 */ {{"USE RADIO"}, {"USAR RADIO"}, nullptr, goTo(Step::RadioSong)},
    },
};
// clang-format on

}  // namespace

// Returns the file's single static Place, the same object on every call.
const Place& hamStore() {
    return place;
}

}  // namespace game::places
