// The script's random generator: a 24-bit linear congruential state, reseeded from the bits
// of a double so that the same timer value always gives the same sequence.
#pragma once

#include <cstdint>

namespace console {

class Random {
  public:
    // Only the middle 16 bits of the state change; its lowest byte carries over.
    void seed(double value);
    // The next value in [0, 1).
    float next();

  private:
    std::uint32_t state_ = 0x50000;
};

}  // namespace console
