// The machine under the console for the real programs: the script thread's side of the
// state shared with the main thread, and the clock.
#pragma once

#include <chrono>

#include "console/Platform.hpp"
#include "console/sdl/SharedState.hpp"

namespace console::sdl {

class SdlPlatform final : public Platform {
  public:
    explicit SdlPlatform(SharedState& shared);

    std::optional<Key> waitKey(std::chrono::milliseconds timeout) override;
    void discardKeys() override;
    std::uint32_t ticks() override;
    std::uint32_t startTimeOfDay() override { return startTimeOfDay_; }
    void setTitle(std::string_view title) override;
    void playTone(double hertz, double seconds) override;
    void sleep(std::chrono::milliseconds duration) override;
    void checkpoint() override;
    bool askContinue(std::string_view caption, std::string_view text) override;
    [[noreturn]] void criticalError(std::string_view caption, std::string_view text) override;
    void programEnded() override;

  private:
    SharedState& shared_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::uint32_t startTimeOfDay_ = 0;
};

}  // namespace console::sdl
