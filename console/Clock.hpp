// The script's timer: seconds since midnight in the steps of the old 18.2 Hz clock, counted
// from the time of day at start-up and the milliseconds since.
#pragma once

#include <cstdint>

namespace console {

float timerSeconds(std::uint32_t ticksSinceStart, std::uint32_t startTimeOfDay);

}  // namespace console
