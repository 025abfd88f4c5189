#include "console/Clock.hpp"

#include <cmath>

namespace console {

float timerSeconds(std::uint32_t ticksSinceStart, std::uint32_t startTimeOfDay) {
    constexpr std::uint64_t day = 86'400'000;
    const std::uint64_t now = (std::uint64_t{ticksSinceStart} + startTimeOfDay) % day;
    // nearbyint rounds ties to even in the default rounding mode.
    const double steps = std::nearbyint(static_cast<double>(now) / 1000.0 * 18.2);
    return static_cast<float>(steps / 18.2);
}

}  // namespace console
