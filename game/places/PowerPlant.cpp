// The nuclear power plant: a locked door, its keypad and the plutonium inside. The door is
// never stored as open, so every visit passes the whole code again.
#include <array>
#include <optional>

#include "game/places/Places.hpp"

namespace game::places {

namespace {

struct KeypadNumber {
    Said line;
    std::optional<float> digit;  // none: the game's own keypadNumber
};

// The code, one number at a time. Its fixed digits are hidden in pictures a player sees on
// the way: the channel on the television (first), the house number (second), the answer on
// the classroom board (fourth). Both editions use the same digits.
// clang-format off
const std::array<KeypadNumber, 4> keypadCode{{
    {{"ENTER THE FIRST NUMBER. PRESS 0 TO QUIT", "INSER EL NUMERO DE PRIMERO. PULSE 0 DEJAR"}, 3},
    {{"ENTER THE SECOND NUMBER", "INSER EL NUMERO DE SEGUNDO"}, 9},
    {{"ENTER THE THIRD NUMBER", "INSER EL NUMERO DE TERCERO"}, std::nullopt},
    {{"ENTER THE FOURTH NUMBER", "INSER EL NUMERO DE CUARTO"}, 6},
}};
// clang-format on

constexpr Take plutoniumTaken{{"YOU TOOK THE PLUTONIUM", "USTED TOMO LA PLUTONIO"},
                              &GameState::plutonium,
                              "insideplant2.grh",
                              14530,
                              Step::InsidePlant};

const Said doorLocked{"THE DOOR IS LOCKED. USE THE KEYPAD.",
                      "LA PUERTA ESTA CERRADA. A PROBAR EL TECLADO."};

bool plutoniumHere(const GameState& s) {
    return s.plutonium == 0;
}
bool plutoniumGone(const GameState& s) {
    return s.plutonium > 0;
}

// clang-format off
const Place outside{
    .entry = Step::PowerPlant,
    .pictures = {{nullptr, "powerplant.grh"}},
    .description = {
        {nullptr, {"YOU ARE IN FRONT OF THE NUCLEAR POWER PLANT.", "SE ENCUENTRA FRENTE A LA PRODUCCION DE ENERGIA"}},
        {nullptr, {"THERE IS A KEYPAD NEXT TO THE DOOR. THE ROAD", "NUCLEAR. HAY UN TECLADO DE LA PUERTA. EL CAMINO"}},
        {nullptr, {"LEADS SOUTH.", "CONDUCE SUR."}},
    },
    .rules = {
        /* 1 */ {{"S", "SOUTH"}, {"S", "SUR"}, nullptr, goTo(Step::Crossroads)},
        /* 3 */ {{"N", "NORTH", "OPEN DOOR"}, {"N", "NORTE", "ABRE PUERTA"}, nullptr, says(doorLocked)},
        /* 6 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::PowerPlant))},
        /* 7 */ {{"USE KEYPAD"}, {"USAR TECLADO"}, nullptr, goTo(Step::DoorKeypad)},
        /* 8 */ {{"LOOK KEYPAD"}, {"MIRAR TECLADO"}, nullptr,
                 says({"IT HAS NINE DIGITS. THE SIGN READS 'DANGEROUS!'", "TIENE NUEVE DIGITOS. UN LETRERO PEQUENO DICE 'PELIGROSO!'"})},
    },
};

const Place inside{
    .entry = Step::InsidePlant,
    .pictures = {
        {plutoniumHere, "insideplant.grh"},
        {plutoniumGone, "insideplant2.grh"},
    },
    .description = {
        {nullptr, {"ESTAS DENTRO DE LA PRODUCCION DE ENERGIA NUCLEAR.", "ESTAS DENTRO DE LA PRODUCCION DE ENERGIA NUCLEAR."}},
        {nullptr, {"LA SALIDA ES HACIA EL WEST.", "LA SALIDA ES HACIA EL OESTE."}},
        {plutoniumHere, {"THERE IS SOME PLUTONIUM HERE.", "HAY PLUTONIO AQUI."}},
    },
    .rules = {
        /* 1 */ {{"TAKE PLUTONIUM"}, {"TOMAR PLUTONIO"}, plutoniumHere, runs(takes<plutoniumTaken>)},
        /* 2 */ {{"TAKE PLUTONIUM"}, {"TOMAR PLUTONIO"}, plutoniumGone, says({"YOU ALREADY TOOK PLUTONIUM", "USTED YA TIENE PLUTONIO"})},
        /* 3 */ {{"LOOK PLUTONIUM"}, {"MIRAR PLUTONIO"}, nullptr, says({"HOW DANGEROUS!!", "QUE PELIGROSO!"})},
        /* 4 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::InsidePlant))},
        /* 5 */ {{"W", "WEST"}, {"O", "OESTE"}, nullptr, goTo(Step::PowerPlant)},
    },
};
// clang-format on

}  // namespace

const Place& powerPlant() {
    return outside;
}

const Place& insidePlant() {
    return inside;
}

Step DoorKeypad(Game& game) {
    GameState& s = game.state;
    ClearTextArea(game);
    for (const KeypadNumber& number : keypadCode) {
        say(game, number.line);
        game.console.printText("? ", false);
        game.console.readNumber(s.keypadEntry);
        // 0, and so an empty line, leaves the keypad without a word.
        if (s.keypadEntry == 0) return prompt(Step::PowerPlant);
        if (s.keypadEntry != number.digit.value_or(s.keypadNumber)) return Step::CityBlownUp;
        // Guessing the random number before the dog asks for plutonium is punished too.
        if (!number.digit && s.chapter < 4) return Step::GiantHam;
    }
    say(game, {"ALRIGHT! THE DOOR OPENS AND YOU ENTER.", "EXITO! ABRE LA PUERTA Y ENTRAR TE."});
    say(game, {"PRESS ENTER TO CONTINUE", "PRESIONE ENTRAR PARA CONTINUAR"});
    ask(game);
    return Step::InsidePlant;
}

}  // namespace game::places
