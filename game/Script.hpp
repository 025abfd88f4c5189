// The running game and the statements the script is made of: printing, prompting, pictures,
// and the two subroutines every place shares, ClearTextArea and RockCrash.
#pragma once

#include <string>
#include <string_view>

#include "console/Console.hpp"
#include "game/GameState.hpp"
#include "game/editions/Edition.hpp"

namespace game {

struct Game {
    console::Console& console;
    Edition edition;
    GameState state;
    std::string commandLine;
};

// A line from the left margin: fit rule, the text, a line break.
void printLine(Game& game, std::string_view text);
// A number as the console writes it, then one blank, and a line break.
void printNumberLine(Game& game, float value);
// The edition's line, when the edition has one.
void say(Game& game, const Said& text);
// "? " and a line read into the command line (no prompt word).
void ask(Game& game);
// A place's prompt: "COMMAND" and "? " on one row, then a line.
void askCommand(Game& game);
void upperCaseCommand(Game& game);
// A line typed and thrown away.
void waitForEnter(Game& game);

void clearScreen(Game& game);
// Loads a picture file into the scene picture.
void loadScene(Game& game, const char* file);
// Draws a picture kept as a number at (40, 0); `step` is the statement's number for the
// error box.
void drawPicture(Game& game, float picture, int step);
void drawScene(Game& game, int step);
// Loads a picture file as the scene picture and draws it over what is there.
void showScene(Game& game, const char* file, int drawStep);
void putCursorAtTextArea(Game& game, int step);
// A screen of its own (a death, the television, an ending screen) that begins at `step`:
// cleared, its picture drawn, the cursor at the top of the text area.
void showScreen(Game& game, const char* file, int step);

// Where line breaks below the view scroll: the text area alone, under the picture, or the
// whole view, the picture with it.
void scrollTextArea(Game& game);
void scrollWholeView(Game& game);

// The row test: blanks the text area when the cursor stands on `limit` or below.
void rowTest(Game& game, int limit);
void ClearTextArea(Game& game);
void RockCrash(Game& game);
// If the rock is due and has not crashed yet, it crashes now.
void crashCheck(Game& game);

}  // namespace game
