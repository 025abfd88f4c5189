/*
 * Runs the game as a chain of steps in which each routine returns the next step. run picks the
 * routine for a step by trying the places first, then the death screens, then the fixed routines.
 * The chain continues until the program's end step, which closes the console.
 */
#include "game/Driver.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/Deaths.hpp"
#include "game/TitleScreen.hpp"
#include "game/places/Places.hpp"

namespace game {

namespace {

// Ties a place's entry step to the function that gives the place.
struct PlaceEntry {
    Step entry;
    const Place& (*place)();
};

// Every place, by its entry step.
const std::array placeEntries{
    PlaceEntry{Step::Backyard, places::backyard},
    PlaceEntry{Step::PowerPlant, places::powerPlant},
    PlaceEntry{Step::InsidePlant, places::insidePlant},
    PlaceEntry{Step::Shed, places::shed},
    PlaceEntry{Step::House, places::house},
    PlaceEntry{Step::FrontOfHouse, places::frontOfHouse},
    PlaceEntry{Step::TownSquare, places::townSquare},
    PlaceEntry{Step::RuinedSquare, places::ruinedSquare},
    PlaceEntry{Step::Crossroads, places::crossroads},
    PlaceEntry{Step::Park, places::park},
    PlaceEntry{Step::OutsideSchool, places::outsideSchool},
    PlaceEntry{Step::Classroom, places::classroom},
    PlaceEntry{Step::HamStore, places::hamStore},
    PlaceEntry{Step::GeneralStore, places::generalStore},
    PlaceEntry{Step::Ghetto, places::ghetto},
};

const Place* findPlace(Step step) {
    const auto found = std::find_if(placeEntries.begin(), placeEntries.end(), [step](auto& p) {
        // A place answers to three steps, its entry, its look step and its prompt step, so
        // runPlace is given the step to start from.
        return step == p.entry || step == look(p.entry) || step == prompt(p.entry);
    });
    return found == placeEntries.end() ? nullptr : &found->place();
}

}  // namespace

Step run(Game& game, Step step) {
    if (const Place* place = findPlace(step)) return runPlace(game, *place, step);
    if (isDeathScreen(step)) return deathScreen(game, step);
    switch (step) {
        case Step::Title:
        case Step::TitleRestart:
            return TitleScreen(game, step);
        case Step::TvScene:
            return places::TvScene(game);
        case Step::BackyardChapter4:
            return places::dogsChapter4(game);
        case Step::DoorKeypad:
            return places::DoorKeypad(game);
        case Step::Ending:
            return places::Ending(game);
        case Step::GameOver:
            return GameOver(game);
        default:
            // A step that no place, death screen or case claims is a logic error, reported with
            // its number.
            throw std::logic_error("no routine begins at step " + std::to_string(number(step)));
    }
}

void playFrom(Game& game, Step step) {
    while (step != Step::ProgramEnd) step = run(game, step);
    // Called once, after the step chain reaches ProgramEnd.
    game.console.end();
}

void play(console::Console& console, Edition edition) {
    // Starts at the title, with the fields after console and edition brace-initialised empty.
    Game game{console, edition, {}, {}};
    playFrom(game, Step::Title);
}

}  // namespace game
