// The whole program in-process under SDL's dummy drivers: events pushed into SDL's queue go
// through the console loop, the keyboard and the key ring to the script's line input; the
// ways out end with status 0; the error box is answered by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <new>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "console/ScreenConsole.hpp"
#include "console/TextLayout.hpp"
#include "console/sdl/Program.hpp"

namespace console::sdl {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const char* const argv0 = "sdl_tests";

// The screen as the game sets it up, so that line input has a font to echo with.
void setUpScreen(Console& console) {
    console.setWindowTitle("Mirvosa, Vodor?");
    console.setScreenImage(console.createImage(800, 600, 32));
    console.selectFont(console.loadFont("dlxfont.ttf", 14, "dontblend"), 10);
    console.clearScreen(opaque(0, 0, 0));
}

void push(SDL_Event event) {
    // SDL_PushEvent returns 1 when the event was queued. The assertion only returns from this
    // helper, so the test goes on but is marked failed.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Each press is followed by its release, so no key is left held for the keyboard's own repeat
// timing.
void pushKey(SDL_Keycode sym, SDL_Scancode scanCode, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym = {scanCode, sym, mod, 0};
    push(event);
    // The same keysym is reused, so the release names the same key as the press.
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    push(event);
}

// A printable key as SDL sends it: its key-down, then its text.
void pushCharacter(char c) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    // The keycode is set to the character's own code, and the scan code is looked up from it.
    event.key.keysym.sym = static_cast<unsigned char>(c);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    push(event);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event was zero-filled, so this single byte is a NUL-terminated one-character text.
    text.text.text[0] = c;
    push(text);
}

// No releases are pushed, so every character is a fresh press followed by its text.
void pushText(std::string_view text) {
    for (const char c : text) pushCharacter(c);
}

void pushEnter() {
    pushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
}

void pushWindowClose() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    // The close event is addressed to window 1.
    event.window.windowID = 1;
    push(event);
}

// The options of a program run in the tests' process. The real program gives up on a script
// that has not unwound a second after the way out and ends the process; a busy machine may run
// the script that late, so the tests give it half a minute.
ProgramOptions patient() {
    ProgramOptions options;
    options.scriptUnwinding = 30s;
    return options;
}

// The tests' stand-in for a program beside the data files.
ProgramOptions inProcess() {
    ProgramOptions options = patient();
    // With output files off, the test process keeps its own standard streams.
    options.outputFiles = false;
    const char* folder = std::getenv("MIRVOSA_BIN_DIR");
    // MIRVOSA_BIN_DIR names the folder when it is set; otherwise the working directory is used.
    options.folder = folder != nullptr ? folder : ".";
    return options;
}

TEST(Program, TypedKeysReachLineInputOnceEach) {
    const struct {
        const char* name;
        // Only a plain function pointer fits here, so every case's lambda captures nothing. The
        // commas inside the lambdas run the pushes in order.
        void (*type)();
        std::string line;
    } cases[] = {
        {"letters and blanks", [] { pushText("take ball"); }, "take ball"},
        {"Backspace", [] { pushText("lookx"), pushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE); },
         "look"},
        {"Tab to the next multiple of 8",
         [] { pushText("abc"), pushKey(SDLK_TAB, SDL_SCANCODE_TAB), pushText("d"); }, "abc     d"},
        {"Ctrl+G sounds and adds nothing",
         [] { pushText("a"), pushKey(SDLK_g, SDL_SCANCODE_G, KMOD_LCTRL), pushText("b"); }, "ab"},
        {"Alt+Enter does not end the line",
         [] { pushText("a"), pushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT), pushText("b"); },
         "ab"},
        {"arrows are skipped",
         [] { pushText("a"), pushKey(SDLK_LEFT, SDL_SCANCODE_LEFT), pushText("b"); }, "ab"},
        {"the key after Pause is swallowed",
         [] { pushKey(SDLK_PAUSE, SDL_SCANCODE_PAUSE), pushText("xy"); }, "y"},
        {"a long paste", [] { pushText(std::string(200, 'w')); }, std::string(200, 'w')},
    };
    for (const auto& c : cases) {
        // If readLine never wrote to the line, "untouched" would remain and show it.
        std::string line = "untouched";
        const int status = runProgram(
            argv0,
            [&](Console& console) {
                setUpScreen(console);
                // The events wait in SDL's queue until the loop takes them during readLine.
                // Example for Tab: "abc" fills columns 0 to 2, and Tab adds five blanks to reach
                // column 8 before "d".
                c.type();
                // Enter is pushed last, so it ends the line after everything typed before it.
                pushEnter();
                console.readLine(line);
            },
            inProcess());
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(line, c.line) << c.name;
    }
}

TEST(Program, AHeldKeyRepeatsWhileTheLoopWaitsForEvents) {
    std::vector<std::string> lines;
    const int status = runProgram(
        argv0,
        [&](Console& console) {
            setUpScreen(console);
            // Held with no event coming: only the loop's own timing types the repeats, from
            // 500 ms on, every 30 ms. A busy machine may run the loop late, so a hold that
            // gave too few is tried again twice as long; the longest still stays under the
            // 255 characters of a line.
            for (auto hold = 800ms; hold <= 6400ms; hold *= 2) {
                // Without a release, 'a' stays held for the whole sleep.
                pushCharacter('a');
                std::this_thread::sleep_for(hold);
                // Only the scan code is set on this release.
                SDL_Event release{};
                release.type = SDL_KEYUP;
                release.key.keysym.scancode = SDL_SCANCODE_A;
                push(release);
                pushEnter();
                // Each attempt reads into a fresh string of its own.
                console.readLine(lines.emplace_back());
                // A line of 3 or more means at least two repeats were typed. Example at full
                // speed: an 800 ms hold gives 1 + 11 characters, with repeats at 500, 530, … 800.
                // The 6400 ms hold gives 1 + 197 = 198.
                if (lines.back().size() >= 3) break;
            }
        },
        inProcess());
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(lines.back().size(), 3u) << lines.back();
    for (const std::string& line : lines) {
        // A line may hold only 'a's, so no other key, such as Enter, may have been repeated into
        // it.
        EXPECT_EQ(line.find_first_not_of('a'), std::string::npos) << line;
    }
}

TEST(Program, CloseAndBreakEndTheProgramWithoutActingOnTheLine) {
    const struct {
        const char* name;
        void (*stop)();
    } stops[] = {
        {"close button", pushWindowClose},
        {"quit event", [] { push(SDL_Event{SDL_QUIT}); }},
        {"Break", [] { pushKey(SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL); }},
        {"Ctrl+Scroll Lock", [] { pushKey(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, KMOD_RCTRL); }},
        {"Ctrl+F15", [] { pushKey(SDLK_F15, SDL_SCANCODE_F15, KMOD_LCTRL); }},
    };
    for (const auto& s : stops) {
        bool lineReturned = false;
        const int status = runProgram(
            argv0,
            [&](Console& console) {
                setUpScreen(console);
                pushText("quit");
                // The stop is queued after "quit" but before readLine, so the typed word is never
                // returned to the script.
                s.stop();
                std::string line;
                console.readLine(line);
                // This stays false only if readLine never returns to the script.
                lineReturned = true;
            },
            inProcess());
        // Every way out must end the program with status 0.
        EXPECT_EQ(status, 0) << s.name;
        EXPECT_FALSE(lineReturned) << s.name;
    }
}

// Whether the bottom row holds any ink: on a black screen, the end step's prompt.
bool bottomRowShowsText(ScreenConsole& console) {
    std::vector<Argb> frame(static_cast<std::size_t>(screenWidth) * screenHeight);
    console.copyFrame(frame);
    // The span runs from pixel row (lastRow - 1) * rowHeight to the end of the frame.
    const auto bottomRow = std::span(frame).subspan((lastRow - 1) * rowHeight * screenWidth);
    // setUpScreen cleared the screen to black, so any other colour counts as ink.
    return std::ranges::any_of(bottomRow, [](Argb pixel) { return pixel != opaque(0, 0, 0); });
}

TEST(Program, TheEndStepEndsAtTheNextKeyOrAClose) {
    for (const bool close : {false, true}) {
        // The thread is declared outside runProgram so that it can be joined after the program
        // ends. Destroying a joinable std::thread would call std::terminate.
        std::thread player;
        const int status = runProgram(
            argv0,
            [&](Console& console) {
                setUpScreen(console);
                // Pressed once the end step shows its text, just before it waits for a key; a
                // key that still came before the wait is held, and its repeat comes in it.
                player = std::thread([&screen = dynamic_cast<ScreenConsole&>(console), close] {
                    // If the prompt never appears, the 30 s deadline makes the case fail instead
                    // of hanging.
                    const auto deadline = std::chrono::steady_clock::now() + 30s;
                    while (!bottomRowShowsText(screen) &&
                           std::chrono::steady_clock::now() < deadline) {
                        std::this_thread::sleep_for(10ms);
                    }
                    EXPECT_TRUE(bottomRowShowsText(screen)) << "the end step showed no text";
                    // Both branches are void, so the conditional only chooses which event to push.
                    close ? pushWindowClose() : pushText("k");
                });
                // end() returns only after the key or the close event arrives.
                console.end();
            },
            inProcess());
        player.join();
        EXPECT_EQ(status, 0);
    }
}

TEST(Program, TheErrorBoxIsAnsweredOnTheMainThread) {
    for (const bool yes : {true, false}) {
        std::vector<MessageBox> boxes;
        const auto mainThread = std::this_thread::get_id();
        bool continued = false;
        ProgramOptions options = inProcess();
        // The handler records each box and answers it with `yes`. It is also checked on every call
        // that it runs on the thread that started the program.
        options.answerBox = [&](const MessageBox& box) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            boxes.push_back(box);
            return yes;
        };
        const int status = runProgram(
            argv0,
            [&](Console& console) {
                setUpScreen(console);
                const Handle missing = console.loadImage("missing.grh");
                console.putImage(40, 0, missing, 1015);
                // This is reached only when the box was answered yes.
                continued = true;
            },
            options);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(continued, yes);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Unhandled Error #258");
        EXPECT_EQ(boxes[0].text, "Line:1015\nInvalid handle\nContinue?");
        EXPECT_TRUE(boxes[0].yesNo);
    }
}

// A folder of its own for a program, so that its output files are its own.
class ProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart. Removing the folder first clears
        // anything left by an earlier process with the same id.
        folder = fs::temp_directory_path() / ("mirvosa-sdl-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    ProgramOptions inFolder() const {
        ProgramOptions options = patient();
        options.folder = folder;
        return options;
    }
    // A file that does not exist reads as the empty string, because the stream never opened.
    std::string read(const char* name) const {
        std::ifstream file(folder / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(ProgramFolder, OutputGoesBesideTheProgramAndEmptyFilesAreDeleted) {
    EXPECT_EQ(runProgram(
                  argv0,
                  [](Console&) {
                      std::printf("written\n");
                      // The file is found by a relative name while the script runs. Once the run
                      // is over, it is gone because nothing was written to it.
                      EXPECT_TRUE(fs::exists("stderr.txt"));
                  },
                  inFolder()),
              0);
    EXPECT_EQ(read("stdout.txt"), "written\n");
    EXPECT_FALSE(fs::exists(folder / "stderr.txt"));

    // This run writes only to standard error, so this time it is stdout.txt that must be gone.
    EXPECT_EQ(runProgram(
                  argv0, [](Console&) { std::fprintf(stderr, "oops\n"); }, inFolder()),
              0);
    EXPECT_EQ(read("stderr.txt"), "oops\n");
    EXPECT_FALSE(fs::exists(folder / "stdout.txt"));
}

TEST_F(ProgramFolder, WhatStandsInTheOutputFilesPlaceIsReplacedAndWhatItLedToKept) {
    enum class Place { LinkToFile, LinkToNothing, SecondName };
    for (const Place place : {Place::LinkToFile, Place::LinkToNothing, Place::SecondName}) {
        for (const char* name : {"stdout.txt", "stderr.txt"}) {
            const fs::path target = folder / (std::string(name) + ".kept");
            // For LinkToNothing no target is made, so the symbolic link dangles.
            if (place != Place::LinkToNothing) std::ofstream(target) << "precious\n";
            if (place == Place::SecondName) {
                // A hard link puts the same file under a second name.
                fs::create_hard_link(target, folder / name);
            } else {
                fs::create_symlink(target, folder / name);
            }
        }
        EXPECT_EQ(runProgram(
                      argv0,
                      [](Console&) {
                          std::printf("out\n");
                          std::fprintf(stderr, "err\n");
                      },
                      inFolder()),
                  0);
        for (const auto& [name, written] :
             {std::pair{"stdout.txt", "out\n"}, {"stderr.txt", "err\n"}}) {
            const fs::path target = folder / (std::string(name) + ".kept");
            // symlink_status does not follow a link, so a regular file here means the link was
            // replaced rather than written through.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / name))) << name;
            // A count of 1 means a new file, not the one still shared with the target.
            EXPECT_EQ(fs::hard_link_count(folder / name), 1u) << name;
            EXPECT_EQ(read(name), written);
            if (place == Place::LinkToNothing) {
                // Writing through a dangling link would have created its target.
                EXPECT_FALSE(fs::exists(target)) << name;
            } else {
                EXPECT_EQ(read((std::string(name) + ".kept").c_str()), "precious\n") << name;
            }
            // Both names are removed so that the next place starts from an empty folder.
            fs::remove(folder / name);
            fs::remove(target);
        }
    }
}

TEST_F(ProgramFolder, AFolderThatCannotBeWrittenKeepsTheInheritedStreams) {
    // Not even root may make files in /proc.
    ::testing::internal::CaptureStderr();
    ProgramOptions options = patient();
    options.folder = "/proc";
    EXPECT_EQ(runProgram(
                  argv0, [](Console&) { std::fprintf(stderr, "kept\n"); }, options),
              0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "kept\n");
}

TEST_F(ProgramFolder, ABoxThatCannotBeShownEndsWithStatus101AndSaysWhy) {
    ProgramOptions options = inFolder();
    // Returning nullopt reports that the box could not be shown. The error set just before is the
    // reason the program writes out.
    options.answerBox = [](const MessageBox&) -> std::optional<bool> {
        SDL_SetError("No message system available");
        return std::nullopt;
    };
    bool continued = false;
    EXPECT_EQ(runProgram(
                  argv0,
                  [&](Console& console) {
                      // Handle -5 was never loaded, so putImage raises the error box.
                      console.putImage(40, 0, -5, 1015);
                      continued = true;
                  },
                  options),
              101);
    // The program ended with status 101 without returning to the script.
    EXPECT_FALSE(continued);
    // The box's caption and text are written line by line, followed by the reason it could not be
    // shown.
    EXPECT_EQ(read("stderr.txt"),
              "Unhandled Error #258\nLine:1015\nInvalid handle\nContinue?\n"
              "Unable to show the message box: No message system available\n");
}

TEST_F(ProgramFolder, AScriptStuckWhereNoStopReachesItDoesNotHoldTheWayOut) {
    EXPECT_EXIT(
        {
            // A way out that waits for ever fails here instead of hanging the run.
            ::alarm(30);
            // The real program's wait.
            ProgramOptions options = inFolder();
            options.scriptUnwinding = ProgramOptions().scriptUnwinding;
            std::exit(runProgram(
                argv0,
                [](Console&) {
                    std::printf("before\n");
                    pushWindowClose();
                    // This promise is never set, so the script waits here for ever and no stop
                    // reaches it.
                    std::promise<void>().get_future().wait();
                },
                options));
        },
        ::testing::ExitedWithCode(0), "");
    // The file is read after the child has ended, from the folder that SetUp made.
    EXPECT_EQ(read("stdout.txt"), "before\n");
}

TEST_F(ProgramFolder, AnUnexpectedExceptionIsReportedAndEndsWithStatus102) {
    const struct {
        void (*fail)();
        const char* what;
    } failures[] = {
        {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[] { throw std::logic_error("no such place"); }, "no such place"},
        {[] { throw 7; }, "Unknown exception"},
    };
    for (const auto& f : failures) {
        std::vector<MessageBox> boxes;
        ProgramOptions options = inFolder();
        // This box is not a yes/no box, yet the program still ends with status 102 whatever the
        // answer.
        options.answerBox = [&](const MessageBox& box) {
            boxes.push_back(box);
            return true;
        };
        EXPECT_EQ(runProgram(
                      argv0, [&](Console&) { f.fail(); }, options),
                  102)
            << f.what;
        ASSERT_EQ(boxes.size(), 1u) << f.what;
        EXPECT_EQ(boxes[0].caption, "Critical Error");
        EXPECT_EQ(boxes[0].text, f.what);
        EXPECT_FALSE(boxes[0].yesNo);
        // The caption and the text also go to stderr.txt, one per line.
        EXPECT_EQ(read("stderr.txt"), std::string("Critical Error\n") + f.what + "\n");
    }
}

TEST_F(ProgramFolder, NoDisplayEndsWithStatus100AndTheMessageInStderrTxt) {
    EXPECT_EXIT(
        {
            ::unsetenv("SDL_VIDEODRIVER");
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            std::exit(runProgram(
                argv0, [](Console&) {}, inFolder()));
        },
        ::testing::ExitedWithCode(100), "");
    // The display libraries may have their own say before it.
    const std::string message = read("stderr.txt");
    const std::size_t line = message.find("Unable to init SDL: ");
    ASSERT_NE(line, std::string::npos) << message;
    // "Unable to init SDL: " is 20 characters long, so the size must exceed line + 21. That leaves
    // room for at least one character of SDL's reason plus the newline.
    EXPECT_GT(message.size(), line + 21) << "SDL's reason is missing";
    EXPECT_EQ(message.back(), '\n');
    // Nothing was printed, so no stdout.txt is left behind.
    EXPECT_FALSE(fs::exists(folder / "stdout.txt"));
}

}  // namespace
}  // namespace console::sdl
