// The general store: the aerosol and the buzzsaw, and the one place that can show the hidden
// picture. The picture shows which items are still on the shelf.
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// One of the two items and what buying it shows.
struct Purchase {
    // Field that buying sets to 1. Any value above 0 means the item was already bought.
    float GameState::*item;
    // The other item's field, read only to pick the picture after buying.
    float GameState::*otherItem;
    Said alreadyTaken;
    Said taken;
    // Picture used when the other item is still at 0, that is, still on the shelf.
    const char* pictureOtherInStore;
    // Picture used when both items are gone; it is store4.grh for either purchase.
    const char* pictureOtherGone;
    // Draw step given to showScene; 7505 and 7755 sit just past the step numbers named above buy.
    int drawStep;
};

// Buying the aerosol while the buzzsaw is still there shows store2.grh, the same picture the
// place's list gives for aerosol > 0 and buzzsaw == 0.
constexpr Purchase aerosolPurchase{
    &GameState::aerosol,
    &GameState::buzzsaw,
    {"YOU ALREADY TOOK THE AEROSOL", "YA LO HIZO EL AEROSOL"},
    {"YOU TOOK THE AEROSOL", "USTED TOMO EL AEROSOL"},
    "store2.grh",
    "store4.grh",
    7505,
};
// Mirror of aerosolPurchase: store3.grh matches the list's entry for aerosol == 0 and buzzsaw > 0.
constexpr Purchase buzzsawPurchase{
    &GameState::buzzsaw,
    &GameState::aerosol,
    {"YOU ALREADY TOOK THE BUZZSAW", "YA LO HIZO LA SIERRA"},
    {"YOU TOOK THE BUZZSAW.", "USTED TOMO LA SIERRA."},
    "store3.grh",
    "store4.grh",
    7755,
};

// Steps 7500 and 7750: the new picture goes over the old one; the text stays where it is.
template <const Purchase& purchase>
std::optional<Step> buy(Game& game) {
    // purchase is a reference template argument, so it must name an object with static storage, as
    // both constexpr Purchases do.
    GameState& s = game.state;
    // A repeated buy only prints the already-taken text. Money is neither checked nor changed
    // here; the rules that call buy already require money 1.
    if (s.*purchase.item > 0) {
        say(game, purchase.alreadyTaken);
        return prompt(Step::GeneralStore);
    }
    // Set before the picture is picked, although the pick reads only otherItem.
    s.*purchase.item = 1;
    say(game, purchase.taken);
    showScene(game,
              s.*purchase.otherItem == 0 ? purchase.pictureOtherInStore : purchase.pictureOtherGone,
              purchase.drawStep);
    return prompt(Step::GeneralStore);
}

// Step 7095: every line typed here uses up the hidden picture's flag, before it is obeyed.
std::optional<Step> clearHiddenPictureFlag(Game& game) {
    // Only the value 1 is cleared; any other value is left as it is. Returning no step lets the
    // line go on to the rules, as countLine in the ghetto does below its limit.
    if (game.state.hiddenPictureFlag == 1) game.state.hiddenPictureFlag = 0;
    return std::nullopt;
}

// Shared by the aerosol rule and by the buzzsaw rule that has the licence but no money.
const Said noMoney{"YOU DON'T HAVE ANY MONEY", "NO TIENES DINERO"};
// Without a licence, only this answer applies to the buzzsaw, whatever the money.
const Said noLicense{"YOU DON'T HAVE A LICENSE", "NO TIENES UNA LICENCIA"};

// clang-format off
const Place place{
    .entry = Step::GeneralStore,
    .pictures = {
        {[](const GameState& s) { return s.aerosol == 0 && s.buzzsaw == 0; }, "store.grh"},
        {[](const GameState& s) { return s.aerosol > 0 && s.buzzsaw == 0; }, "store2.grh"},
        {[](const GameState& s) { return s.aerosol == 0 && s.buzzsaw > 0; }, "store3.grh"},
        {[](const GameState& s) { return s.aerosol > 0 && s.buzzsaw > 0; }, "store4.grh"},
        {[](const GameState& s) { return s.aerosol > 0 && s.buzzsaw > 0 && s.hiddenPictureFlag == 1; }, "qbdll.dll"},
    },
    .description = {
        {nullptr, {"YOU ARE IN THE STORE. THERE IS A MAN HERE. THE", "USTED ES EN UNA TIENDA. HAY UN HOMBRE AQUI. LA SALIDA"}},
        {nullptr, {"EXIT IS EAST.", "ES ESTE."}},
        {[](const GameState& s) { return s.aerosol == 0 && s.buzzsaw == 0; },
         {"THERE IS AN AEROSOL AND A BUZZSAW HERE", "HAY UN AEROSOL Y UNA SIERRA AQUI"}},
        {[](const GameState& s) { return s.aerosol == 0 && s.buzzsaw > 0; },
         {"THERE IS AN AEROSOL HERE.", "HAY UN AEROSOL AQUI."}},
        {[](const GameState& s) { return s.aerosol > 0 && s.buzzsaw == 0; },
         {"THERE IS A BUZZSAW HERE.", "HAY UNA SIERRA AQUI."}},
    },
    .rules = {
        /*  1 */ {{"EAST", "E"}, {"ESTE", "E"}, nullptr, goTo(Step::TownSquare)},
        /*  3 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::GeneralStore))},
        /*  4 */ {{"LOOK MAN"}, {"MIRAR HOMBRE"}, nullptr, says({"HIS MUSTACHE IS FASCINATING", "SU BIGOTE ES FASCINATE"})},
        /*  5 */ {{"TALK MAN"}, {"HABLAR HOMBRE"}, nullptr, says({"'HI! BUY THINGS!", "'HOLA! COMPRAR COSAS!"})},
        /*  6 */ {{"LOOK AEROSOL"}, {"MIRAR AEROSOL"}, nullptr,
                  says({"'COMPLETE WITH CHLOROFLUOROCARBONS'", "'COMPLETA DE LOS CHLOROFLUOROCARBONS'"})},
        /*  7 */ {{"LOOK BUZZSAW"}, {"MIRAR SIERRA"}, nullptr, says({"HOW SHARP!", "QUE NITIDEZ!"})},
        /*  8 */ {{"KILL MAN", "FIGHT MAN"}, {"MATAR HOMBRE", "ATACAR HOMBRE"}, nullptr, goTo(Step::CrimeNotTolerated)},
        /* 10 */ {{"TAKE AEROSOL", "BUY AEROSOL"}, {"TOMAR AEROSOL", "COMPRAR AEROSOL"},
                  [](const GameState& s) { return s.money == 0; }, says(noMoney)},
        /* 11 */ {{"TAKE AEROSOL", "BUY AEROSOL"}, {"TOMAR AEROSOL", "COMPRAR AEROSOL"},
                  [](const GameState& s) { return s.money == 1; }, runs(buy<aerosolPurchase>)},
        /* 14 */ {{"TAKE BUZZSAW", "BUY BUZZSAW"}, {"TOMAR SIERRA", "COMPRAR SIERRA"},
                  [](const GameState& s) { return s.license == 0; }, says(noLicense)},
        /* 15 */ {{"TAKE BUZZSAW", "BUY BUZZSAW"}, {"TOMAR SIERRA", "COMPRAR SIERRA"},
                  [](const GameState& s) { return s.license == 1 && s.money == 0; }, says(noMoney)},
        /* 16 */ {{"TAKE BUZZSAW", "BUY BUZZSAW"}, {"TOMAR SIERRA", "COMPRAR SIERRA"},
                  [](const GameState& s) { return s.license == 1 && s.money == 1; }, runs(buy<buzzsawPurchase>)},
    },
    .afterInput = clearHiddenPictureFlag,
};
// clang-format on

}  // namespace

// Returns the file's single static Place.
const Place& generalStore() {
    return place;
}

}  // namespace game::places
