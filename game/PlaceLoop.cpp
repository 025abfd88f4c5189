/*
 * Runs every place on one loop driven by its Place data. Entry clears and draws the screen,
 * describing prints each line whose condition holds, and each command then goes through the
 * place's own rules and, when none matches, the shared commands. Where the loop starts depends on
 * the step it is handed, and it returns as soon as a rule or hook jumps anywhere but this place's
 * prompt.
 */
#include "game/Place.hpp"
#include "game/SharedCommands.hpp"

namespace game {

namespace {

constexpr int lookRowLimit = 36;   // "LOOK" blanks when the cursor stands below row 35
constexpr int inputRowLimit = 39;  // after input, from row 39 on

void enter(Game& game, const Place& place) {
    clearScreen(game);
    if (place.afterClear != nullptr) place.afterClear(game);
    choosePicture(game, place.pictures);
    // Place steps follow the screen offsets: a place at 6000 draws at 6030 and puts the cursor at
    // 6040.
    drawScene(game, number(place.entry) + drawOffset);
    putCursorAtTextArea(game, number(place.entry) + cursorOffset);
    if (place.greeting != nullptr) place.greeting(game);
}

void describe(Game& game, const Place& place) {
    if (place.rowTestBeforeDescription) rowTest(game, lookRowLimit);
    for (const DescriptionLine& line : place.description) {
        if (line.when == nullptr || line.when(game.state)) say(game, line.text);
    }
    if (place.crashChecks) crashCheck(game);
}

void countDown(GameState& state, Countdown countdown) {
    if (countdown == Countdown::DownTo1 && state.rockCountdown > 1) state.rockCountdown -= 1;
    if (countdown == Countdown::DownTo0 && state.rockCountdown > 0) state.rockCountdown -= 1;
}

// A place row that matches but carries on returns nothing here without reaching the shared
// commands, so no not-understood line follows it.
std::optional<Step> answer(Game& game, const Place& place) {
    const Outcome outcome = applyRules(game, place.rules);
    if (outcome.matched) return outcome.jump;
    return SharedCommands(game);
}

}  // namespace

void choosePicture(Game& game, std::span<const PictureChoice> choices) {
    for (const PictureChoice& choice : choices) {
        if (choice.when == nullptr || choice.when(game.state)) loadScene(game, choice.file);
    }
}

Step runPlace(Game& game, const Place& place, Step from) {
    // Entering from `look(place.entry)` skips the clear and redraw and only describes again;
    // entering from the prompt skips both.
    if (from == place.entry) {
        if (place.beforeClear != nullptr) {
            if (const auto jump = place.beforeClear(game)) return *jump;
        }
        enter(game, place);
    }
    if (from != prompt(place.entry)) describe(game, place);
    for (;;) {
        askCommand(game);
        countDown(game.state, place.countdown);
        if (place.afterInput != nullptr) {
            if (const auto jump = place.afterInput(game)) return *jump;
        }
        upperCaseCommand(game);
        rowTest(game, inputRowLimit);
        if (const auto jump = answer(game, place)) {
            // Steps of the place's own end at its prompt, past the crash check.
            if (*jump == prompt(place.entry)) continue;
            return *jump;
        }
        if (place.crashChecks) crashCheck(game);
    }
}

}  // namespace game
