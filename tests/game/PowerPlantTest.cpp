/*
 * Tests for the nuclear power plant: the place in front of the door, the door keypad, and the room
 * inside. Each test builds an AtPlace session from an edition, a state set-up and the lines to
 * type, plays from a Step, and compares the recorded rows with the expected ones. Row numbers in
 * the expected text show where the cursor was, so they also check when the text area restarts at
 * row 29. The keypad tests depend on plantIn setting keypad number 5, which makes rightCode the
 * code that opens the door.
 */
#include <gtest/gtest.h>

#include "Play.hpp"

namespace game::testing {
namespace {

// The code with the game's keypad number 5: the fixed digits are the ones in the pictures.
const Lines rightCode{"3", "9", "5", "6"};

// At the plant (or inside it) in `chapter`, with the keypad number 5.
StateSetUp plantIn(float chapter) {
    // The chapter is captured by value, because the set-up runs after plantIn has returned.
    return [chapter](GameState& s) {
        s.chapter = chapter;
        s.keypadNumber = 5;
    };
}

// The first list is taken by value and extended. For example, concat({"USE KEYPAD"}, {"3", "9"})
// gives {"USE KEYPAD", "3", "9"}, which is how the keypad tests put the command in front of the
// typed numbers.
Lines concat(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Lower-case "n" and "open door" get the same locked-door answer as their upper-case forms, but
// "OPEN THE DOOR" is not understood. "W" gets the can't-go answer.
TEST(PowerPlant, DoorRowsLookAndKeypadSignInBothEditions) {
    AtPlace english(Edition::English, plantIn(0),
                    {"n", "NORTH", "open door", "LOOK KEYPAD", "W", "LOOK", "OPEN THE DOOR"});
    english.playFrom(Step::PowerPlant);
    EXPECT_EQ(
        english.transcript(),
        (Lines{"clear", "picture powerplant.grh", "29 YOU ARE IN FRONT OF THE NUCLEAR POWER PLANT.",
               "30 THERE IS A KEYPAD NEXT TO THE DOOR. THE ROAD", "31 LEADS SOUTH.",
               "32 COMMAND? n", "33 THE DOOR IS LOCKED. USE THE KEYPAD.", "34 COMMAND? NORTH",
               "35 THE DOOR IS LOCKED. USE THE KEYPAD.", "36 COMMAND? open door",
               "37 THE DOOR IS LOCKED. USE THE KEYPAD.", "38 COMMAND? LOOK KEYPAD",
               // The row test after the line blanks the text area first.
               "29 IT HAS NINE DIGITS. THE SIGN READS 'DANGEROUS!'", "30 COMMAND? W",
               "31 YOU CAN'T GO THAT WAY", "32 COMMAND? LOOK",
               // "LOOK" from row 33: no blanking, no redraw.
               "33 YOU ARE IN FRONT OF THE NUCLEAR POWER PLANT.",
               "34 THERE IS A KEYPAD NEXT TO THE DOOR. THE ROAD", "35 LEADS SOUTH.",
               "36 COMMAND? OPEN THE DOOR", "37 I DON'T UNDERSTAND"}));

    // The Spanish part runs in chapter 5 and compares from the last "clear" on. The English "OPEN
    // DOOR" is not understood, and because its prompt sits on row 38, the answer starts over at
    // row 29.
    AtPlace spanish(Edition::Spanish, plantIn(5),
                    {"NORTE", "ABRE PUERTA", "MIRAR TECLADO", "OPEN DOOR"});
    spanish.playFrom(Step::PowerPlant);
    EXPECT_EQ(spanish.console.since("clear"),
              (Lines{"clear", "picture powerplant.grh",
                     "29 SE ENCUENTRA FRENTE A LA PRODUCCION DE ENERGIA",
                     "30 NUCLEAR. HAY UN TECLADO DE LA PUERTA. EL CAMINO", "31 CONDUCE SUR.",
                     "32 COMANDO? NORTE", "33 LA PUERTA ESTA CERRADA. A PROBAR EL TECLADO.",
                     "34 COMANDO? ABRE PUERTA", "35 LA PUERTA ESTA CERRADA. A PROBAR EL TECLADO.",
                     "36 COMANDO? MIRAR TECLADO",
                     "37 TIENE NUEVE DIGITOS. UN LETRERO PEQUENO DICE 'PELIGROSO!'",
                     "38 COMANDO? OPEN DOOR", "29 NO ENTIENDO"}));
}

// Two LOOK KEYPAD commands fill rows 32 to 35, so LOOK is typed on row 36. The description then
// restarts at row 29, whereas LOOK typed on row 32 in the test above continued on row 33.
TEST(PowerPlant, LookLowOnTheScreenBlanksTheTextAreaFirst) {
    AtPlace session(Edition::English, plantIn(0), {"LOOK KEYPAD", "LOOK KEYPAD", "LOOK"});
    session.playFrom(Step::PowerPlant);
    EXPECT_EQ(session.console.since("36 COMMAND? LOOK"),
              (Lines{"36 COMMAND? LOOK", "29 YOU ARE IN FRONT OF THE NUCLEAR POWER PLANT.",
                     "30 THERE IS A KEYPAD NEXT TO THE DOOR. THE ROAD", "31 LEADS SOUTH."}));
}

// Both editions reach the room inside with the right code. The line typed after "PRESS ENTER" can
// be any text, including an empty one.
TEST(DoorKeypad, RightCodeInChapter4Or5OpensTheDoorAndAnyLineEntersInBothEditions) {
    struct Case {
        Edition edition;
        float chapter;
        Lines typed;
        Lines shown;  // from the line that uses the keypad
    };
    // Each case types the keypad command, the four digits and one line for the continue prompt.
    // The rows inside the plant are compared exactly as the game prints them in each edition.
    const std::vector<Case> cases{
        {Edition::English,
         4,
         concat({"USE KEYPAD"}, concat(rightCode, {"whatever"})),
         {"32 COMMAND? USE KEYPAD", "29 ENTER THE FIRST NUMBER. PRESS 0 TO QUIT", "30 ? 3",
          "31 ENTER THE SECOND NUMBER", "32 ? 9", "33 ENTER THE THIRD NUMBER", "34 ? 5",
          "35 ENTER THE FOURTH NUMBER", "36 ? 6", "37 ALRIGHT! THE DOOR OPENS AND YOU ENTER.",
          "38 PRESS ENTER TO CONTINUE", "39 ? whatever", "clear", "picture insideplant.grh",
          "29 ESTAS DENTRO DE LA PRODUCCION DE ENERGIA NUCLEAR.", "30 LA SALIDA ES HACIA EL WEST.",
          "31 THERE IS SOME PLUTONIUM HERE."}},
        {Edition::Spanish,
         5,
         concat({"USAR TECLADO"}, concat(rightCode, {""})),
         {"32 COMANDO? USAR TECLADO", "29 INSER EL NUMERO DE PRIMERO. PULSE 0 DEJAR", "30 ? 3",
          "31 INSER EL NUMERO DE SEGUNDO", "32 ? 9", "33 INSER EL NUMERO DE TERCERO", "34 ? 5",
          "35 INSER EL NUMERO DE CUARTO", "36 ? 6", "37 EXITO! ABRE LA PUERTA Y ENTRAR TE.",
          "38 PRESIONE ENTRAR PARA CONTINUAR", "39 ? ", "clear", "picture insideplant.grh",
          "29 ESTAS DENTRO DE LA PRODUCCION DE ENERGIA NUCLEAR.", "30 LA SALIDA ES HACIA EL OESTE.",
          "31 HAY PLUTONIO AQUI."}},
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, plantIn(c.chapter), c.typed);
        session.playFrom(Step::PowerPlant);
        // since starts at the last row equal to the keypad command's prompt, so the rows printed
        // before it are ignored.
        EXPECT_EQ(session.console.since(c.shown.front()), c.shown);
        EXPECT_EQ(session.game.state.keypadEntry, 6);  // the last number read stays
    }
}

// Each case stops typing numbers at the one that decides the outcome. Whatever comes right after
// that number must be the door opening, a death picture, or the prompt for the next command.
TEST(DoorKeypad, EachNumberIsJudgedRightAfterItIsRead) {
    const std::string blownUp = "picture dead1.grh";
    const std::string giantHam = "picture dead7.grh";
    const std::string opens = "ALRIGHT! THE DOOR OPENS AND YOU ENTER.";
    const std::string leaves = "COMMAND? LOOK KEYPAD";
    struct Case {
        float chapter;
        Lines typed;       // as keys, through the number line editor
        std::string next;  // what follows the last number: a picture, or a row's text
    };
    // The chapter decides what the third digit does. From chapter 4 on, 5 is right. In chapters 0
    // and 3 it shows the dead7 picture, and any other wrong digit shows dead1.
    const std::vector<Case> cases{
        {4, rightCode, opens},
        {5, {"3.0", "9e0", "&H5", "6"}, opens},  // other spellings of the same numbers
        {4, {"x3", "9", "5", "6"}, opens},       // the letter is taken back at once
        // Before chapter 4 the right third number is a guess that gets punished.
        {0, {"3", "9", "5"}, giantHam},
        {3, {"3", "9", "5"}, giantHam},
        {3, {"3", "9", "4"}, blownUp},
        // A wrong number kills at once, whatever its form.
        {4, {"4"}, blownUp},
        {4, {"3.5"}, blownUp},
        {4, {"-3"}, blownUp},
        {4, {"39"}, blownUp},
        {4, {"3", "8"}, blownUp},
        {4, {"3", "9", "6"}, blownUp},
        {4, {"3", "9", "5", "5"}, blownUp},
        // 0 or an empty line leaves silently, checked before anything else.
        {4, {"0"}, leaves},
        {4, {"3", ""}, leaves},
        {3, {"3", "9", "0"}, leaves},
        {4, {"3", "9", "5", "-0"}, leaves},
    };
    for (const Case& c : cases) {
        // LOOK KEYPAD is typed after the numbers, so a session that leaves the keypad prints that
        // command's prompt on the next row.
        AtPlace session(Edition::English, plantIn(c.chapter),
                        concat({"USE KEYPAD"}, concat(c.typed, {"LOOK KEYPAD"})));
        session.playFrom(Step::PowerPlant);
        // These are the rows from the last keypad command on: that prompt first, then two rows per
        // number read.
        const Lines keypad = session.console.since("32 COMMAND? USE KEYPAD");
        // The keypad shows two rows for each number read: its line and the typed number.
        const std::size_t shown = 1 + 2 * c.typed.size();
        // The index checked below must exist. With three typed numbers, shown is 7: entry 0 is the
        // command, entries 1 to 6 are the number prompts and their echoes, and entry 7 is the
        // outcome.
        ASSERT_GT(keypad.size(), shown) << c.typed.front();
        std::string next = keypad[shown];
        // A death can clear the screen first, so the picture then comes one entry later.
        if (next == "clear") next = keypad[shown + 1];
        // A row entry starts with its row number and a space, which is cut off here. For example,
        // "35 COMMAND? LOOK KEYPAD" becomes "COMMAND? LOOK KEYPAD". Picture entries start with 'p'
        // and are kept whole.
        if (next.front() != 'p') next = next.substr(next.find(' ') + 1);
        EXPECT_EQ(next, c.next) << ::testing::PrintToString(c.typed);
    }
}

// A 0 typed as the third number goes straight back to the command prompt on the next row. The next
// keypad command starts again at the first number. The empty line typed there also leaves.
TEST(DoorKeypad, LeavingReturnsToThePromptAndTheNextUseStartsAtTheFirstNumber) {
    AtPlace session(Edition::Spanish, plantIn(4),
                    {"USAR TECLADO", "3", "9", "0", "USAR TECLADO", ""});
    session.playFrom(Step::PowerPlant);
    EXPECT_EQ(session.console.since("32 COMANDO? USAR TECLADO"),
              (Lines{"32 COMANDO? USAR TECLADO", "29 INSER EL NUMERO DE PRIMERO. PULSE 0 DEJAR",
                     "30 ? 3", "31 INSER EL NUMERO DE SEGUNDO", "32 ? 9",
                     "33 INSER EL NUMERO DE TERCERO", "34 ? 0", "35 COMANDO? USAR TECLADO",
                     "29 INSER EL NUMERO DE PRIMERO. PULSE 0 DEJAR", "30 ? "}));
    // The empty line read last leaves keypadEntry at 0.
    EXPECT_EQ(session.game.state.keypadEntry, 0);
}

// Taking the plutonium shows the second room picture right after the answer, before the next
// prompt. A second take is refused, and the exit direction differs between the editions.
TEST(InsidePlant, TakingThePlutoniumChangesThePictureAtOnceInBothEditions) {
    struct Case {
        Edition edition;
        Lines typed;
        Lines shown;
    };
    const std::vector<Case> cases{
        {Edition::English,
         {"take plutonium", "TAKE PLUTONIUM", "LOOK PLUTONIUM", "LOOK", "SOUTH", "W"},
         {"32 COMMAND? take plutonium", "33 YOU TOOK THE PLUTONIUM", "picture insideplant2.grh",
          "34 COMMAND? TAKE PLUTONIUM", "35 YOU ALREADY TOOK PLUTONIUM",
          "36 COMMAND? LOOK PLUTONIUM", "37 HOW DANGEROUS!!", "38 COMMAND? LOOK",
          "29 ESTAS DENTRO DE LA PRODUCCION DE ENERGIA NUCLEAR.", "30 LA SALIDA ES HACIA EL WEST.",
          "31 COMMAND? SOUTH", "32 YOU CAN'T GO THAT WAY", "33 COMMAND? W", "clear",
          "picture powerplant.grh"}},
        {Edition::Spanish,
         {"TOMAR PLUTONIO", "TOMAR PLUTONIO", "MIRAR PLUTONIO", "MIRAR", "W", "OESTE"},
         {"32 COMANDO? TOMAR PLUTONIO", "33 USTED TOMO LA PLUTONIO", "picture insideplant2.grh",
          "34 COMANDO? TOMAR PLUTONIO", "35 USTED YA TIENE PLUTONIO", "36 COMANDO? MIRAR PLUTONIO",
          "37 QUE PELIGROSO!", "38 COMANDO? MIRAR",
          "29 ESTAS DENTRO DE LA PRODUCCION DE ENERGIA NUCLEAR.", "30 LA SALIDA ES HACIA EL OESTE.",
          "31 COMANDO? W", "32 QUE GRINGO!", "33 COMANDO? OESTE", "clear",
          "picture powerplant.grh"}},
    };
    for (const Case& c : cases) {
        AtPlace session(c.edition, plantIn(4), c.typed);
        // Starting inside the plant skips the keypad, so the chapter matters here only for the
        // room's rules.
        session.playFrom(Step::InsidePlant);
        const Lines all = session.transcript();
        // The first five entries are the clear, the room picture and the three description rows 29
        // to 31. The compared part therefore starts with the first prompt on row 32.
        EXPECT_EQ(Lines(all.begin() + 5, all.begin() + 5 + static_cast<long>(c.shown.size())),
                  c.shown);
        // The value stays 1 although the plutonium is asked for twice.
        EXPECT_EQ(session.game.state.plutonium, 1);
    }
}

// With plutonium at 1 or at 2, the room is drawn with the second picture and without the plutonium
// row. A take is refused and leaves the value as it was.
TEST(InsidePlant, OnceThePlutoniumIsTakenOrGivenTheRoomShowsItGone) {
    for (const float plutonium : {1.0f, 2.0f}) {
        AtPlace session(Edition::English, plantIn(5), {"TAKE PLUTONIUM"});
        session.game.state.plutonium = plutonium;
        session.playFrom(Step::InsidePlant);
        EXPECT_EQ(session.transcript(),
                  (Lines{"clear", "picture insideplant2.grh",
                         "29 ESTAS DENTRO DE LA PRODUCCION DE ENERGIA NUCLEAR.",
                         "30 LA SALIDA ES HACIA EL WEST.", "31 COMMAND? TAKE PLUTONIUM",
                         "32 YOU ALREADY TOOK PLUTONIUM"}));
        EXPECT_EQ(session.game.state.plutonium, plutonium);
    }
}

}  // namespace
}  // namespace game::testing
