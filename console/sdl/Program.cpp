// Start-up, the console loop and the way out. The main thread owns everything of SDL's
// video and audio. It sleeps in SDL's event wait until an event, a hand-over from the script
// thread (a changed frame, a caption, a tone, a message box, the end) or the next key repeat;
// it presents a changed frame as soon as the script waits (or a frame after the change while
// the script keeps drawing), at most once per 60 Hz frame, and it plays the tones
// and shows the message boxes that the script thread asks for, since SDL wants them on its
// main thread and the thread of their parent window.
#include "console/sdl/Program.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

#include "console/ScreenConsole.hpp"
#include "console/sdl/Display.hpp"
#include "console/sdl/Keyboard.hpp"
#include "console/sdl/OutputFiles.hpp"
#include "console/sdl/PngDecoder.hpp"
#include "console/sdl/SdlPlatform.hpp"
#include "console/sdl/SharedState.hpp"
#include "console/sdl/Tone.hpp"
#include "console/sdl/TtfFonts.hpp"

namespace console::sdl {

namespace {

constexpr int sdlInitFailed = 100;
constexpr int boxNotShown = 101;
constexpr int scriptFailed = 102;
constexpr int ttfInitFailed = 7000;
// How long the way out waits for a stopped script to unwind.
constexpr std::chrono::seconds scriptUnwinding{1};

// The folder of the program file itself, however it was started: through a link, the search
// path, a relative path or from another working directory.
std::filesystem::path programFolder(const char* argv0) {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (base) return base.get();
    std::error_code ignored;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(argv0, ignored), ignored)
        .parent_path();
}

// A hang-up, which comes when the terminal the game was started from closes, ends the game
// the way a terminate does: SDL turns SIGTERM into a quit event. A hang-up ignored from the
// start (nohup) stays ignored.
void hangUpAsTerminate() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction hangUp {};
    hangUp.sa_handler = [](int) { std::raise(SIGTERM); };
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
}

// Calls `release` as the scope ends: SDL's and SDL_ttf's sessions, SDL's data of a thread.
template <void (*release)()>
struct AtScopeEnd {
    AtScopeEnd() = default;
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;
    ~AtScopeEnd() { release(); }
};

class ConsoleLoop {
  public:
    ConsoleLoop(SharedState& shared, ScreenConsole& console, const ProgramOptions& options,
                Uint32 wakeEvent)
        : shared_(shared), console_(console), options_(options), wakeEvent_(wakeEvent) {}

    // Until the program has ended one way or another.
    void run() {
        while (!shared_.programEnded()) {
            if (const auto box = shared_.pendingBox()) showBox(*box);
            if (const auto tone = shared_.takeTone()) tone_.play(tone->hertz, tone->seconds);
            if (const auto title = shared_.takeTitle()) display_.setTitle(*title);
            if (presentDue()) present();
            handleEvents();
        }
    }

  private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration framePeriod = std::chrono::microseconds(16'667);

    // The window opens at the script's first drawing. A change goes out as soon as the script
    // waits, so that a whole answer shows at once, or a frame after it was seen while the script
    // keeps drawing; never more than once a frame.
    Clock::time_point presentTime() {
        if (windowOutdated_) return nextPresent_;
        if (!shared_.frameHasChanged()) return Clock::time_point::max();
        if (!changeSeen_) changeSeen_ = Clock::now();
        if (shared_.scriptSettled()) return nextPresent_;
        return std::max(nextPresent_, *changeSeen_ + framePeriod);
    }

    bool presentDue() { return Clock::now() >= presentTime(); }

    void present() {
        nextPresent_ = Clock::now() + framePeriod;
        changeSeen_.reset();
        shared_.takeFrameChange();
        display_.present(screenWidth, screenHeight, std::exchange(windowOutdated_, false),
                         [this](std::span<Argb> frame) {
                             const ScreenConsole::PixelRows rows = console_.copyChanges(frame);
                             return SDL_Rect{0, rows.top, screenWidth, rows.bottom - rows.top};
                         });
    }

    // Sleeps until there is something to do, then handles every event waiting.
    void handleEvents() {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, waitTime()) != 0) {
            do {
                handle(event);
            } while (SDL_PollEvent(&event) != 0);
        }
        keyboard_.endOfBatch(SDL_GetTicks());
    }

    // Milliseconds until the next presentation or key repeat is due; -1 for none.
    int waitTime() {
        std::optional<std::int64_t> wait;
        if (const Clock::time_point at = presentTime(); at != Clock::time_point::max()) {
            wait = std::chrono::ceil<std::chrono::milliseconds>(at - Clock::now()).count();
        }
        if (const auto due = keyboard_.nextRepeatDue()) {
            const std::int64_t untilRepeat = static_cast<std::int32_t>(*due - SDL_GetTicks());
            wait = std::min(wait.value_or(untilRepeat), untilRepeat);
        }
        return wait ? static_cast<int>(std::max<std::int64_t>(*wait, 0)) : -1;
    }

    void handle(const SDL_Event& event) {
        if (event.type == wakeEvent_) {
            shared_.wakeTaken();
            return;
        }
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            shared_.endProgram();
        }
        keyboard_.handle(event, SDL_GetTicks());
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            windowOutdated_ = true;
        }
    }

    void showBox(const MessageBox& box) {
        const std::optional<bool> answer =
            options_.answerBox ? options_.answerBox(box) : showMessageBox(box, display_.window());
        if (!answer) {
            // Nobody could answer: no answer is taken for one, and the program fails.
            std::fprintf(stderr, "%s\n%s\nUnable to show the message box: %s\n",
                         box.caption.c_str(), box.text.c_str(), SDL_GetError());
            shared_.endProgram(boxNotShown);
            return;
        }
        shared_.answerBox(*answer);
        // The box had the keyboard: a key held when it opened was released elsewhere.
        keyboard_.stopRepeat();
        // And its pixels may still stand in the window.
        windowOutdated_ = true;
    }

    SharedState& shared_;
    ScreenConsole& console_;
    const ProgramOptions& options_;
    const Uint32 wakeEvent_;
    Display display_;
    Tone tone_;
    Keyboard keyboard_{shared_, [this] {
                           display_.nextMode();
                           windowOutdated_ = true;
                       }};
    bool windowOutdated_ = false;
    Clock::time_point nextPresent_;
    std::optional<Clock::time_point> changeSeen_;
};

// What the script did not expect goes to standard error and into a critical box, and the
// program fails. Nothing here may throw: reporting a bad_alloc may run out of memory again.
void reportFailure(SharedState& shared, const char* what) noexcept {
    std::fprintf(stderr, "Critical Error\n%s\n", what);
    try {
        shared.showBox({"Critical Error", what, false});
    } catch (...) {
        // No memory for the box, or the program is already ending: standard error has it.
    }
    shared.endProgram(scriptFailed);
}

void runScript(SharedState& shared, Console& console, const std::function<void(Console&)>& script) {
    // SDL keeps its error text per thread and frees it only for threads of its own making.
    const AtScopeEnd<SDL_TLSCleanup> sdlThreadData;
    try {
        script(console);
    } catch (const Stopped&) {
        // The program is ending: the window was closed, Break, the end step or No.
    } catch (const std::exception& error) {
        reportFailure(shared, error.what());
    } catch (...) {
        reportFailure(shared, "Unknown exception");
    }
    shared.endProgram();
}

}  // namespace

int runProgram(const char* argv0, const std::function<void(Console&)>& script,
               const ProgramOptions& options) {
    std::error_code ignored;
    std::filesystem::current_path(options.folder.empty() ? programFolder(argv0) : options.folder,
                                  ignored);
    std::optional<OutputFiles> outputFiles;
    if (options.outputFiles) outputFiles.emplace();

    // Unless SDL_VIDEODRIVER names a driver, only a real display will do: SDL would otherwise
    // fall back to drivers that show nothing, and the program would wait invisibly for keys.
    // Wayland is tried only where a session names it; elsewhere its library would add a
    // complaint of its own to the start-up message.
    const bool wayland =
        std::getenv("WAYLAND_DISPLAY") != nullptr || std::getenv("WAYLAND_SOCKET") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    keepLateWakeUpsHarmless();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Unable to init SDL: %s\n", SDL_GetError());
        return sdlInitFailed;
    }
    const AtScopeEnd<SDL_Quit> sdl;
    hangUpAsTerminate();
    if (TTF_Init() != 0) return ttfInitFailed;
    const AtScopeEnd<TTF_Quit> ttf;

    SharedState shared;
    // SDL's event wait ends when another thread adds an event to its queue.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    shared.wakeMainWith([wakeEvent] {
        SDL_Event event{};
        event.type = wakeEvent;
        return SDL_PushEvent(&event) == 1;
    });
    SdlPlatform platform(shared);
    ScreenConsole console(platform, pngDecoder(), ttfFonts());
    std::promise<void> scriptDone;
    std::future<void> scriptEnded = scriptDone.get_future();
    std::thread scriptThread;
    try {
        scriptThread = std::thread([&] {
            runScript(shared, console, script);
            scriptDone.set_value();
        });
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "Unable to create thread: %s\n", error.what());
        return EXIT_FAILURE;
    }
    ConsoleLoop loop(shared, console, options, wakeEvent);
    loop.run();
    shared.requestStop();
    if (scriptEnded.wait_for(scriptUnwinding) == std::future_status::timeout) {
        // The script is stuck where no stop reaches it, inside a library call say: the process
        // ends without destroying what that thread still uses.
        const int status = shared.exitStatus();
        std::fflush(nullptr);
        outputFiles.reset();
        std::_Exit(status);
    }
    scriptThread.join();
    return shared.exitStatus();
}

}  // namespace console::sdl
