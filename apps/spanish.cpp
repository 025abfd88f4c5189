/*
 * Starts the SDL console program and plays the Spanish edition of the game on it.
 */
#include "console/sdl/Program.hpp"
#include "game/Driver.hpp"

int main(int, char** argv) {
    return console::sdl::runProgram(
        argv[0], [](console::Console& console) { game::play(console, game::Edition::Spanish); });
}
