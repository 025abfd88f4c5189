/*
 * Shows the title screen, resets the run with `NewGame`, reads a password and, when it equals one
 * of the edition's passwords, stores that chapter's preset over the fresh state before handing
 * control to the backyard. Each pass recreates the screen image and reloads the font, so the
 * restart step runs the same path as the first start except for the window title.
 */
#include "game/TitleScreen.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "game/editions/Words.hpp"

namespace game {

namespace {

// The last pair has no English line, so the English edition prints five lines and the Spanish one
// six.
const std::array<Said, 6> welcomeLines{{
    {"WELCOME TO 'MIRVOSA DUZEZ?'!", "BIENVENIDOS AL 'MIRVOSA DUZEZ?'!"},
    {"A FANTASTIC ADVENTURE GAME FOR", "UN JUEGO DE AVENTURA FANTASTICA PARA"},
    {"THE VIVUD IZUZODAVEVAZ 124", "EL VIVUD IZUZODAVEVAZ 124"},
    {"IF YOU HAVE A PASSWORD, ENTER IT NOW. ", "SI USTED TIENE UNA PASSWORDA, ESCRIBALA AHORA. "},
    {"OTHERWISE, PRESS ENTER TO CONTINUE. ", "EN CASO CONTRARIO, POR FAVOR PRESIONE ENTRAR "},
    {nullptr, "PARA CONTINUAR."},
}};

// The fields each chapter's preset stores, in its order.
struct Preset {
    float GameState::*field;
    float value;
};
using P = Preset;
// Password i loads presets[i], which sets chapter i+1: the first sets chapter 1 with the ball
// given (2) and the greeting marked shown. Fields a preset leaves out keep what NewGame gave them,
// so the rock stays idle at -1, and the fifth preset also marks the crash as happened.
const std::array<std::vector<Preset>, 5> presets{{
    {P{&GameState::greetingShown, 1}, P{&GameState::chapter, 1}, P{&GameState::ball, 2}},
    {P{&GameState::greetingShown, 1}, P{&GameState::chapter, 2}, P{&GameState::money, 1},
     P{&GameState::parkState, 1}, P{&GameState::ball, 2}, P{&GameState::ham, 2}},
    {P{&GameState::greetingShown, 1}, P{&GameState::chapter, 3}, P{&GameState::money, 1},
     P{&GameState::parkState, 3}, P{&GameState::ball, 2}, P{&GameState::ham, 2},
     P{&GameState::license, 2}, P{&GameState::cat, 2}, P{&GameState::ladder, 2},
     P{&GameState::buzzsaw, 2}, P{&GameState::bumState, 2}},
    {P{&GameState::greetingShown, 1}, P{&GameState::money, 1}, P{&GameState::heat, 3},
     P{&GameState::chapter, 4}, P{&GameState::ball, 2}, P{&GameState::ladder, 2},
     P{&GameState::ham, 2}, P{&GameState::parkState, 3}, P{&GameState::license, 2},
     P{&GameState::cat, 2}, P{&GameState::buzzsaw, 2}, P{&GameState::camera, 2},
     P{&GameState::mathBook, 2}, P{&GameState::aerosol, 2}, P{&GameState::bumState, 2}},
    {P{&GameState::greetingShown, 1}, P{&GameState::crashHappened, 1}, P{&GameState::heat, 3},
     P{&GameState::plutonium, 2}, P{&GameState::ladder, 2}, P{&GameState::ball, 2},
     P{&GameState::money, 1}, P{&GameState::chapter, 5}, P{&GameState::parkState, 3},
     P{&GameState::ham, 2}, P{&GameState::license, 2}, P{&GameState::cat, 2},
     P{&GameState::buzzsaw, 2}, P{&GameState::camera, 2}, P{&GameState::mathBook, 2},
     P{&GameState::aerosol, 2}, P{&GameState::bumState, 2}},
}};

constexpr int fontSelectStep = 19;
constexpr int logoDrawStep = 40;
constexpr int cursorStep = 50;

}  // namespace

Step TitleScreen(Game& game, Step from) {
    console::Console& console = game.console;
    // Only the first start at step 5 sets the window title; the restart at step 10 skips it.
    if (from == Step::Title) console.setWindowTitle("Mirvosa, Vodor?");
    console.setScreenImage(console.createImage(800, 600, 32));
    game.state.fontHandle = console.loadFont("dlxfont.ttf", 14, "dontblend");
    console.selectFont(game.state.fontHandle, fontSelectStep);
    scrollTextArea(game);
    clearScreen(game);
    // The logo's handle goes to the scratch field, so the scene picture keeps its earlier value.
    game.state.scratch = static_cast<float>(console.loadImage("logo.grh"));
    drawPicture(game, game.state.scratch, logoDrawStep);
    putCursorAtTextArea(game, cursorStep);
    for (const Said& line : welcomeLines) say(game, line);
    // The reset comes before the password is read, so a line matching no password starts chapter 0
    // with the fields reset.
    NewGame(game);
    ask(game);
    upperCaseCommand(game);
    for (std::size_t chapter = 0; chapter < words::passwords.size(); ++chapter) {
        // The comparison follows upper-casing and is exact; the first equal password wins and the
        // loop stops.
        if (game.commandLine == words::passwords[chapter].in(game.edition)) {
            for (const Preset& preset : presets[chapter]) game.state.*preset.field = preset.value;
            break;
        }
    }
    return Step::Backyard;
}

void NewGame(Game& game) {
    GameState& s = game.state;
    s.heat = 0;
    s.chapter = 0;
    // Seeding from the timer makes the keypad number depend on when each new game starts.
    game.console.seedRandom(game.console.timer());
    for (float GameState::*field :
         {&GameState::ball, &GameState::ham, &GameState::cat, &GameState::mathBook,
          &GameState::plutonium, &GameState::camera, &GameState::ladder, &GameState::aerosol,
          &GameState::greetingShown, &GameState::bumState, &GameState::parkState, &GameState::money,
          &GameState::license, &GameState::ghettoCounter, &GameState::buzzsaw}) {
        s.*field = 0;
    }
    // In double precision: the largest value below 1 times 8 plus 1 would round to 9 as a float.
    s.keypadNumber = static_cast<float>(std::floor(double{game.console.nextRandom()} * 8 + 1));
    s.crashHappened = 0;
    // -1 is the idle value that neither count-down mode changes, since both subtract only while
    // above 1 or 0.
    s.rockCountdown = -1;
}

}  // namespace game
