// Every number of the game. One instance per run, 0 at program start; only the title
// screen's new-game routine and the presets reset fields, and not all of them.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct GameState {
    float chapter = 0;  // the dog's wish: 0 ball, 1 ham, 2 cat, 3 math book, 4 plutonium, 5 gone
    // Items: 0 not had, 1 carried, 2 given, used up or destroyed.
    float ball = 0;
    float money = 0;      // 0 or 1, never spent
    float parkState = 0;  // 0 money and cat, 1 money taken, 2 ladder at the tree, 3 cat taken
    float ham = 0;
    float license = 0;
    float cat = 0;
    float ladder = 0;
    float buzzsaw = 0;
    float bumState = 0;  // 0 alive, 1 dead, 2 dead and the ladder taken
    float heat = 0;      // 0 to 3
    float camera = 0;
    float mathBook = 0;
    float aerosol = 0;
    float crashHappened = 0;
    float plutonium = 0;
    float photo = 0;
    float greetingShown = 0;
    float rockCountdown = 0;  // -1 idle, armed at 4, 1 due, 0 after the crash
    float ghettoCounter = 0;
    float keypadNumber = 0;  // the keypad's third number, 1 to 8
    float hiddenPictureFlag = 0;
    float keypadEntry = 0;
    float songCounter = 0;
    float scenePicture = 0;
    float cursorRow = 0;
    float scratch = 0;
    std::int32_t fontHandle = 0;
};

}  // namespace game
