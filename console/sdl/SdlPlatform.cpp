/*
 * Carries each script-thread call of the console's platform over to the shared state, which hands
 * it to the main thread or waits there. Only the clock lives here: ticks count milliseconds on a
 * steady clock from construction, and the time of day is read once, at construction. The critical
 * error is the one call that does more than pass on: it waits for OK, ends the program and then
 * unwinds the script.
 */
#include "console/sdl/SdlPlatform.hpp"

#include <ctime>
#include <string>

#include "console/Console.hpp"

namespace console::sdl {

namespace {

// Milliseconds since local midnight, or 0 when local time cannot be had. For example, 13:05:07
// gives (46800 + 300 + 7) * 1000 = 47107000.
std::uint32_t timeOfDayNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    return static_cast<std::uint32_t>((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) *
                                      1000);
}

}  // namespace

SdlPlatform::SdlPlatform(SharedState& shared) : shared_(shared), startTimeOfDay_(timeOfDayNow()) {}

std::optional<Key> SdlPlatform::waitKey(std::chrono::milliseconds timeout) {
    return shared_.waitKey(timeout);
}

void SdlPlatform::discardKeys() {
    shared_.discardKeys();
}

std::uint32_t SdlPlatform::ticks() {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    // The cast to 32 bits wraps after 2^32 ms, about 49.7 days.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SdlPlatform::setTitle(std::string_view title) {
    shared_.setTitle(title);
}

void SdlPlatform::playTone(double hertz, double seconds) {
    shared_.playTone({hertz, seconds});
}

void SdlPlatform::sleep(std::chrono::milliseconds duration) {
    shared_.sleep(duration);
}

void SdlPlatform::checkpoint() {
    shared_.checkpoint();
}

bool SdlPlatform::askContinue(std::string_view caption, std::string_view text) {
    return shared_.showBox({std::string(caption), std::string(text), true});
}

void SdlPlatform::criticalError(std::string_view caption, std::string_view text) {
    // The script waits here until OK is given. endProgram keeps an earlier status, so 0 only
    // counts when nothing was set before, and Stopped then unwinds the script.
    shared_.showBox({std::string(caption), std::string(text), false});
    shared_.endProgram();
    throw Stopped();
}

void SdlPlatform::programEnded() {
    shared_.endProgram();
}

}  // namespace console::sdl
