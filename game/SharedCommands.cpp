/*
 * Holds the shared rule table that answers any command a place's own rules leave unmatched, with
 * the inventory list and the few steps some rows run. Rows are tried in order and only whole-line
 * matches count; rows that print or run a returning step leave the place at its prompt, while
 * quit, restart, the "CIERVO" jump and the two deaths hand back a step. QUIT and RESTART are
 * refused from chapter 4 on, and each item look needs that item at 1.
 */
#include "game/SharedCommands.hpp"

#include <array>

#include "game/Rules.hpp"

namespace game {

namespace {

// Pairs a state field with the line the inventory prints for it.
struct InventoryLine {
    float GameState::*item;
    Said line;
};

// The array order is the order the inventory prints in.
const std::array<InventoryLine, 12> inventoryLines{{
    {&GameState::ball, {"A BALL", "UNA PELOTA"}},
    {&GameState::ham, {"A HAM", "UN JAMON"}},
    {&GameState::ladder, {"A LADDER", "UNA ESCALERA"}},
    {&GameState::cat, {"A CAT", "UN GATO"}},
    {&GameState::aerosol, {"AN AEROSOL", "UN AEROSOL"}},
    {&GameState::money, {"SOME MONEY", "ALGUNOS DE DINERO"}},
    {&GameState::photo, {"A SEXY PHOTO OF ZIRO", "UNA FOTO SEXY DE ZIRO"}},
    {&GameState::camera, {"A CAMERA", "UNA CAMARA"}},
    {&GameState::license, {"A BUZZSAW LICENSE", "UNA LICENCIA DE SIERRA"}},
    {&GameState::mathBook, {"A MATH BOOK", "UN LIBRO DE MATEMATICAS"}},
    {&GameState::plutonium, {"PLUTONIUM", "PLUTONIO"}},
    {&GameState::buzzsaw, {"A BUZZSAW", "UNA SIERRA"}},
}};

void ShowInventory(Game& game) {
    // Blanking first makes the list start at the top of the text area whatever was printed before.
    ClearTextArea(game);
    say(game, {"YOU HAVE:", "USTED TIENE:"});
    for (const InventoryLine& entry : inventoryLines) {
        // Only 1 counts: an item at 2, given or used up, is left out, as is one never had at 0.
        if (game.state.*entry.item == 1) say(game, entry.line);
    }
}

void GiveHiddenItems(Game& game) {
    // Sets the three items to carried whatever their value, so one already given at 2 is carried
    // again.
    game.state.ladder = 1;
    game.state.aerosol = 1;
    game.state.camera = 1;
}

// A subroutine call as a row's step: it returns, and the place goes on.
template <void (*subroutine)(Game&)>
std::optional<Step> calls(Game& game) {
    // Runs the subroutine, then returns nothing so the place carries on after the rule list as a
    // printing row does.
    subroutine(game);
    return std::nullopt;
}

std::optional<Step> setHiddenPictureFlag(Game& game) {
    // Set by the "TU SABES FRIO" row and printed back by the "FRIO" row.
    game.state.hiddenPictureFlag = 1;
    return std::nullopt;
}
std::optional<Step> keypadNumberLine(Game& game) {
    printNumberLine(game, game.state.keypadNumber);
    return std::nullopt;
}
std::optional<Step> countdownLine(Game& game) {
    // Prints -1 while the rock is idle and 0 after the crash.
    printNumberLine(game, game.state.rockCountdown);
    return std::nullopt;
}
std::optional<Step> hiddenPictureFlagLine(Game& game) {
    printNumberLine(game, game.state.hiddenPictureFlag);
    return std::nullopt;
}

// Used by the Spanish swear row; the English swear row carries its own pair, whose Spanish line
// differs.
const Said filthyMouth{"WHAT A FILTHY MOUTH!", "QUE BOCA ORINAL!"};

// clang-format off
const std::vector<Rule> sharedRules{
    {{"TU SABES FRIO"}, {"TU SABES FRIO"}, nullptr, runs(setHiddenPictureFlag)},
    {{"E", "EAST", "S", "SOUTH", "N", "NORTH", "W", "WEST"}, {"E", "ESE", "S", "SUR", "N", "NORTE", "O", "OUSTE"}, nullptr,
     says({"YOU CAN'T GO THAT WAY", "NO SE PUEDE IR POR ESE CAMINO"})},
    {{}, {"W", "WEST"}, nullptr, says({nullptr, "QUE GRINGO!"})},
    {{"I", "INVENTORY"}, {"I", "INVENTARIO"}, nullptr, runs(calls<ShowInventory>)},
    {{"QUIT", "DEJAR"}, {"QUIT", "DEJAR"}, chapterFrom<4>,
     says({"YOU CAN'T QUIT NOW. THE DOG WON'T ALLOW IT.", "USTED NO PUEDE DEJAR AHORA. EL DUZEZ NO PERMITEN."})},
    {{"QUIT", "DEJAR"}, {"QUIT", "DEJAR"}, chapterBelow<4>, goTo(Step::ProgramEnd)},
    {{"RESTART", "REINICIAR"}, {"RESTART", "REINICIAR"}, chapterFrom<4>,
     says({"YOU CAN'T RESTART NOW. THE DOG WON'T ALLOW IT.", "USTED NO PUEDE REINICIAR AHORA. EL DUZEZ NO PERMITEN."})},
    {{"RESTART", "REINICIAR"}, {"RESTART", "REINICIAR"}, chapterBelow<4>, goTo(Step::TitleRestart)},
    {{"USE AEROSOL"}, {"USAR AEROSOL"}, [](const GameState& s) { return s.aerosol == 1; },
     says({"BE CAREFUL! IT CAN CAUSE GLOBAL WARMING", "CUIDADO! QUE CAUSA CALENTAMIENTO GLOBAL"})},
    {{"TU SABES GALERIA"}, {"TU SABES GALERIA"}, nullptr, runs(calls<GiveHiddenItems>)},
    {{"CIERVO"}, {"CIERVO"}, nullptr, goTo(Step::BackyardChapter4)},
    {{"SING"}, {"CANTAR"}, nullptr, says({"I LIKE TO SING!", "ME GUSTA CANTAR!"})},
    {{"DANCE"}, {"BAILAR"}, nullptr, says({"I LIKE TO DANCE!", "ME GUSTA BAILAR!"})},
    {{"PLAY"}, {"JUGAR"}, nullptr, says({"YOU ALREADY ARE!", "YA SE!"})},
    {{"MIERDA", "PENDEJO", "PENE"}, {"MIERDA", "PENDEJO", "PENE"}, nullptr, says(filthyMouth)},
    {{"SHIT", "ASS", "ASSHOLE", "FUCK", "COCK", "CUNT"}, {"SHIT", "ASS", "ASSHOLE", "FUCK", "COCK", "CUNT"}, nullptr,
     says({"WHAT A FILTHY MOUTH!", "QUE GRINGO!"})},
    {{"USE CAMERA"}, {"USAR CAMARA"}, [](const GameState& s) { return s.camera == 1; },
     says({"WHAT A BORING PHOTO!", "QUE FOTO ABURRIDO!"})},
    {{"BRUMAS"}, {"BRUMAS"}, nullptr, runs(keypadNumberLine)},
    {{"LOOK AEROSOL"}, {"MIRAR AEROSOL"}, [](const GameState& s) { return s.aerosol == 1; },
     says({"'COMPLETE WITH CHLOROFLUOROCARBONS'", "'COMPLETA DE LOS CHLOROFLUOROCARBONS'"})},
    {{"LOOK HAM"}, {"MIRAR JAMON"}, [](const GameState& s) { return s.ham == 1; },
     says({"WHAT A DELICIOUS HAM!", "QUE JAMON DELICIOSO!"})},
    {{"LOOK BALL"}, {"MIRAR PELOTA"}, [](const GameState& s) { return s.ball == 1; },
     says({"WHAT A FUN BALL!", "QUE PELOTA DIVERTIDO!"})},
    {{"LOOK BOOK"}, {"MIRAR LIBRO"}, [](const GameState& s) { return s.mathBook == 1; },
     says({"HOW BORING!", "QUE ABURRIDO!"})},
    {{"LOOK FOTO"}, {"MIRAR FOTO"}, [](const GameState& s) { return s.photo == 1; },
     says({"THIS SEXY PHOTO OF ZIRO IS FASCINATING", "ESTA FOTO SEXY DE ZIRO ES FASCINANTE"})},
    {{"LOOK CAMERA"}, {"MIRAR CAMARA"}, [](const GameState& s) { return s.camera == 1; },
     says({"IT COULD BE NEWER", "SE DEBE MEJORAR LA"})},
    {{"LOOK LICENSE"}, {"MIRAR LICENCIA"}, [](const GameState& s) { return s.license == 1; },
     says({"A LICENSE TO USE BUZZSAWS", "UNA LICENCIA PARA UTILIZAR SIERRAS"})},
    {{"LOOK SAW"}, {"MIRAR SIERRA"}, [](const GameState& s) { return s.buzzsaw == 1; },
     says({"WHAT A DANGEROUS SAW!", "QUE SIERRA PELIGROSO!"})},
    {{"LOOK MONEY"}, {"MIRAR DINERO"}, [](const GameState& s) { return s.money == 1; },
     says({"A BIT OF MONEY", "UN POCO DE DINERO"})},
    {{"LOOK LADDER"}, {"MIRAR ESCALERA"}, [](const GameState& s) { return s.ladder == 1; },
     says({"IT'S BIG.", "ES GRANDE"})},
    {{"KILL"}, {"MATAR"}, nullptr, says({"WHO DO YOU WANT TO KILL?", "A QUIEN QUIERE MATAR?"})},
    {{"USE"}, {"USAR"}, nullptr, says({"WHAT DO YOU WANT TO USE?", "QUE QUIERES USAR?"})},
    {{"BUY"}, {"COMPRAR"}, nullptr, says({"WHAT DO YOU WANT TO BUY?", "QUE QUIERES COMPRAR?"})},
    {{"TAKE"}, {"TOMAR"}, nullptr, says({"WHAT DO YOU WANT TO TAKE?", "QUE QUIERES TOMAR?"})},
    {{"LOOK CAT"}, {"MIRAR GATO"}, [](const GameState& s) { return s.cat == 1; },
     says({"HOW HANDSOME!", "QUE LINDO!"})},
    {{"KILL CAT"}, {"MATAR GATO"}, [](const GameState& s) { return s.cat == 1; }, goTo(Step::CrimeNotTolerated)},
    {{"KILL SELF"}, {"MATARSE", "MATAR SE"}, nullptr, goTo(Step::SelfExploded)},
    {{"GIVE"}, {"DAR"}, nullptr, says({"WHAT DO YOU WANT TO GIVE?", "QUE QUIERES DAR?"})},
    {{"TALK"}, {"HABLAR"}, nullptr, says({"WITH WHOM DO YOU WANT TO TALK?", "CON QUIEN QUIERES HABLAR?"})},
    {{"NUBES"}, {"NUBES"}, nullptr, runs(countdownLine)},
    {{"FRIO"}, {"FRIO"}, nullptr, runs(hiddenPictureFlagLine)},
};
// clang-format on

const Said notUnderstood{"I DON'T UNDERSTAND", "NO ENTIENDO"};

}  // namespace

// A matched row returns its jump or nothing. "KILL CAT" with the cat at 2 matches no row, since
// "KILL" needs the whole line, and falls to the not-understood line; in the Spanish edition "W"
// and "WEST" miss the direction row, whose words there are "O" and "OUSTE", and print "QUE
// GRINGO!" instead.
std::optional<Step> SharedCommands(Game& game) {
    const Outcome outcome = applyRules(game, sharedRules);
    if (outcome.matched) return outcome.jump;
    // Reached only when neither the place's rows nor any shared row matched the line.
    say(game, notUnderstood);
    return std::nullopt;
}

}  // namespace game
