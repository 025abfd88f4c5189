/*
 * Wraps the console calls the script is made of: printing lines in the running edition, reading
 * the command line, loading and drawing pictures, and keeping text in the area under the picture.
 * The scene picture handle and the cursor row are kept in the game state as floats, and the rock's
 * crash is one subroutine that places reach through `crashCheck`.
 */
#include "game/Script.hpp"

#include <cmath>
#include <string>

#include "console/NumberText.hpp"
#include "console/Text.hpp"
#include "game/Step.hpp"
#include "game/editions/Words.hpp"

namespace game {

namespace {

constexpr int textAreaTop = 29;
constexpr int lowestTextRow = 41;       // the bottom of the console's view
constexpr int clearCursorStep = 21050;  // where ClearTextArea puts the cursor back

}  // namespace

void printLine(Game& game, std::string_view text) {
    game.console.fitText(text);
    game.console.printText(text, false);
    // An empty print with the line-break flag ends the line after the text.
    game.console.printText("", true);
}

void printNumberLine(Game& game, float value) {
    printLine(game, console::numberText(value) + " ");
}

void say(Game& game, const Said& text) {
    // A Said with no line for this edition prints nothing, not even a blank line.
    if (const char* line = text.in(game.edition)) printLine(game, line);
}

void ask(Game& game) {
    game.console.printText("? ", false);
    game.console.readLine(game.commandLine);
}

void askCommand(Game& game) {
    game.console.printText(words::command.in(game.edition), false);
    ask(game);
}

void upperCaseCommand(Game& game) {
    game.commandLine = console::toUpper(game.commandLine);
}

void waitForEnter(Game& game) {
    // Read into a local string so the command line keeps its last value.
    std::string thrownAway;
    game.console.printText("? ", false);
    game.console.readLine(thrownAway);
}

void clearScreen(Game& game) {
    game.console.clearScreen(console::opaque(0, 0, 0));
}

void loadScene(Game& game, const char* file) {
    game.state.scenePicture = static_cast<float>(game.console.loadImage(file));
}

void drawPicture(Game& game, float picture, int step) {
    // The handle is kept as a single-precision number and rounded back, ties to even.
    game.console.putImage(40, 0, static_cast<console::Handle>(std::nearbyint(picture)), step);
}

void drawScene(Game& game, int step) {
    drawPicture(game, game.state.scenePicture, step);
}

void showScene(Game& game, const char* file, int drawStep) {
    loadScene(game, file);
    drawScene(game, drawStep);
}

void putCursorAtTextArea(Game& game, int step) {
    game.console.setCursor(textAreaTop, 1, step);
}

// A screen at 25000 draws its picture at 25030 and places the cursor at 25040.
void showScreen(Game& game, const char* file, int step) {
    clearScreen(game);
    showScene(game, file, step + drawOffset);
    putCursorAtTextArea(game, step + cursorOffset);
}

void scrollTextArea(Game& game) {
    game.console.setScrollTop(textAreaTop);
}

void scrollWholeView(Game& game) {
    game.console.setScrollTop(1);
}

void rowTest(Game& game, int limit) {
    // The row is stored in the state before comparing: with limit 39, a cursor on row 39 or 40
    // blanks the area and one on row 38 does not.
    game.state.cursorRow = static_cast<float>(game.console.cursorRow());
    if (game.state.cursorRow >= static_cast<float>(limit)) ClearTextArea(game);
}

void ClearTextArea(Game& game) {
    // Every row that text can reach, edge to edge: the row tests let it run down to row 41.
    game.console.blankRows(textAreaTop, lowestTextRow);
    game.console.setCursor(textAreaTop, 1, clearCursorStep);
}

void RockCrash(Game& game) {
    say(game, {"****BOOOOOOOM**** YOU HEAR A LOUD CRASH OUTSIDE.",
               "****BOOOOOOOM**** USTED ESCUCHA UN GOLPE FUERTE."});
    // Setting the countdown to 0 as well as the flag leaves `crashCheck` no case in which it fires
    // again.
    game.state.crashHappened = 1;
    game.state.rockCountdown = 0;
}

void crashCheck(Game& game) {
    if (game.state.crashHappened == 0 && game.state.rockCountdown == 1) RockCrash(game);
}

}  // namespace game
