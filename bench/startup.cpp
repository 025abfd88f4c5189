// Time from the program's start to the title prompt: loading the process, the SDL start-up,
// the script thread, the screen image, the font, the logo and the title lines, up to the
// first line input. Each run is a fresh process (this benchmark started again with
// "--once"), since SDL's X11 driver does not always start twice in one process. The video
// driver is whatever SDL_VIDEODRIVER and DISPLAY give (under Xvfb, the real window). The
// data files come from `../bin` beside this benchmark's folder, or the folder given.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/sdl/Program.hpp"
#include "game/Driver.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Passes every operation on, and stops the program at the first line input: the prompt.
class PromptWatch final : public console::Console {
  public:
    PromptWatch(console::Console& console, Clock::time_point& prompt)
        : console_(console), prompt_(prompt) {}

    void setWindowTitle(std::string_view title) override { console_.setWindowTitle(title); }
    console::Handle createImage(int width, int height, int depth) override {
        return console_.createImage(width, height, depth);
    }
    void setScreenImage(console::Handle image) override { console_.setScreenImage(image); }
    console::Handle loadFont(std::string_view file, int size, std::string_view options) override {
        return console_.loadFont(file, size, options);
    }
    void selectFont(console::Handle font, int line) override { console_.selectFont(font, line); }
    void clearScreen(console::Argb colour) override { console_.clearScreen(colour); }
    console::Handle loadImage(std::string_view file) override { return console_.loadImage(file); }
    void putImage(int x, int y, console::Handle picture, int line) override {
        console_.putImage(x, y, picture, line);
    }
    void setCursor(int row, int column, int line) override {
        console_.setCursor(row, column, line);
    }
    int cursorRow() override { return console_.cursorRow(); }
    void fitText(std::string_view text) override { console_.fitText(text); }
    void printText(std::string_view text, bool lineBreak) override {
        console_.printText(text, lineBreak);
    }
    void nextZone() override { console_.nextZone(); }
    void blankRows(int top, int bottom) override { console_.blankRows(top, bottom); }
    void setScrollTop(int row) override { console_.setScrollTop(row); }
    void readLine(std::string&) override { reachedPrompt(); }
    void readNumber(float&) override { reachedPrompt(); }
    float timer() override { return console_.timer(); }
    void seedRandom(double seed) override { console_.seedRandom(seed); }
    float nextRandom() override { return console_.nextRandom(); }
    void end() override { console_.end(); }

  private:
    [[noreturn]] void reachedPrompt() {
        prompt_ = Clock::now();
        throw console::Stopped();
    }

    console::Console& console_;
    Clock::time_point& prompt_;
};

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// One run: prints the milliseconds from `start` (steady-clock nanoseconds, which every
// process of the machine shares) to the prompt.
int once(const std::string& program, Clock::time_point start) {
    console::sdl::ProgramOptions options;
    options.outputFiles = false;
    options.folder = std::filesystem::path(program).parent_path();
    Clock::time_point prompt{};
    const int status = console::sdl::runProgram(
        program.c_str(),
        [&](console::Console& console) {
            PromptWatch watch(console, prompt);
            game::play(watch, game::Edition::English);
        },
        options);
    if (status != 0 || prompt == Clock::time_point{}) return 1;
    std::printf("%.3f\n", milliseconds(prompt - start));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--once") {
        return once(arguments[2], Clock::time_point(Clock::duration(std::stoll(arguments[1]))));
    }
    const fs::path folder = !arguments.empty()
                                ? fs::path(arguments[0])
                                : fs::absolute(argv[0]).parent_path().parent_path() / "bin";
    const std::string program = (folder / "mirvosa-english").string();

    constexpr int runs = 10;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        const std::string command = std::string("'")
                                        .append(fs::absolute(argv[0]).string())
                                        .append("' --once ")
                                        .append(std::to_string(start.time_since_epoch().count()))
                                        .append(" '")
                                        .append(program)
                                        .append("'");
        const std::unique_ptr<std::FILE, decltype(&pclose)> child(popen(command.c_str(), "r"),
                                                                  pclose);
        double time = 0;
        if (!child || std::fscanf(child.get(), "%lf", &time) != 1) {
            std::fprintf(stderr, "run %d: the program did not reach its prompt\n", run + 1);
            return 1;
        }
        times.push_back(time);
    }
    std::printf("start to title prompt, %d fresh processes (first %.1f ms)\n", runs, times.front());
    std::sort(times.begin(), times.end());
    std::printf("  min %.1f ms  median %.1f ms  max %.1f ms\n", times.front(), times[runs / 2],
                times.back());
    return 0;
}
