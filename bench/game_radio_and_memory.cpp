// The game on the real console without a window: the radio death's time from the first song
// item to the death picture, and the process's memory while the backyard is entered ten
// thousand times with "LOOK", moves, restarts and deaths in between (it must stay flat).
// Run from the programs' folder, or give it: bench_game_radio_and_memory [bin folder].
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/ScreenConsole.hpp"
#include "console/sdl/PngDecoder.hpp"
#include "console/sdl/TtfFonts.hpp"
#include "game/Driver.hpp"
#include "tests/console/FakePlatform.hpp"

namespace {

using game::Step;

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// The platform types these lines in turn, over and over.
void typeForever(console::FakePlatform& platform, std::vector<std::string> lines) {
    platform.onWait = [&platform, lines, next = std::size_t{0}]() mutable {
        if (!platform.keys.empty()) return;
        platform.type(lines[next++ % lines.size()] + "\r");
    };
}

double radioDeathSeconds(game::Edition edition) {
    console::FakePlatform platform;
    console::ScreenConsole console(platform, console::sdl::pngDecoder(), console::sdl::ttfFonts());
    game::Game game{console, edition, {}, {}};
    // The title screen sets up the screen image and the font; the ham store leaves its
    // picture and text where the song begins.
    typeForever(platform, {""});
    game::run(game, Step::Title);
    typeForever(platform, {edition == game::Edition::English ? "USE RADIO" : "USAR RADIO"});
    const Step death = game::run(game, Step::HamStore);
    typeForever(platform, {""});
    const auto start = std::chrono::steady_clock::now();
    game::run(game, death);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void backyardMemory() {
    console::FakePlatform platform;
    console::ScreenConsole console(platform, console::sdl::pngDecoder(), console::sdl::ttfFonts());
    game::Game game{console, game::Edition::English, {}, {}};
    // Three backyard entries a round: from the title, back from the house, after a restart.
    typeForever(platform,
                {"", "LOOK", "S", "N", "LOOK", "RESTART", "", "LOOK", "KILL SELF", "", ""});
    std::printf("backyard entries   resident memory\n");
    Step step = Step::Title;
    for (int entries = 0; entries < 10000;) {
        if (step == Step::Backyard && ++entries % 1000 == 0) {
            std::printf("%16d %14ld kB\n", entries, residentKilobytes());
        }
        step = game::run(game, step);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) std::filesystem::current_path(argv[1]);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (TTF_Init() != 0) return 1;
    for (const auto edition : {game::Edition::English, game::Edition::Spanish}) {
        std::printf("radio death, %s: %.1f ms from the first song item to the death screen\n",
                    edition == game::Edition::English ? "English" : "Spanish",
                    radioDeathSeconds(edition) * 1e3);
    }
    backyardMemory();
    TTF_Quit();
    return 0;
}
