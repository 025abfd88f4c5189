// What the console's operations need from the machine they run on: keys, ticks, the window
// caption, the tone, the error box, the stop and pause flags and word of a changed frame. The SDL
// layer provides it for the real programs; tests provide their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace console {

// One entry of the keyboard ring. A key with character 0 and a scan code is an extended key
// (an arrow, say), which line input skips.
struct Key {
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Waits up to `timeout` for the next key of the ring. Throws Stopped when the program is
    // being stopped; returns nothing when the time ran out.
    virtual std::optional<Key> waitKey(std::chrono::milliseconds timeout) = 0;
    // Throws away the keys waiting in the ring.
    virtual void discardKeys() = 0;
    // Milliseconds since start-up.
    virtual std::uint32_t ticks() = 0;
    // The local time of day at start-up, in milliseconds since midnight.
    virtual std::uint32_t startTimeOfDay() = 0;
    virtual void setTitle(std::string_view title) = 0;
    // A drawing step has changed the screen image and released it: the window shows it soon.
    virtual void frameChanged() = 0;
    // Starts a tone and returns at once.
    virtual void playTone(double hertz, double seconds) = 0;
    virtual void sleep(std::chrono::milliseconds duration) = 0;
    // The statement check between two statements: holds while paused, throws Stopped when
    // the program is being stopped.
    virtual void checkpoint() = 0;
    // The run-time error box; true when the player answers Yes.
    virtual bool askContinue(std::string_view caption, std::string_view text) = 0;
    // A critical error box with an OK button; the program then ends with status 0.
    [[noreturn]] virtual void criticalError(std::string_view caption, std::string_view text) = 0;
    // The script has finished (the end step or No in the error box): the program ends with 0.
    virtual void programEnded() = 0;
};

}  // namespace console
