/*
 * Seeding folds the double's high 32 bits into 16 and sets bits 8 to 23; next steps a 24-bit
 * congruence and divides by 2^24.
 */
#include "console/Random.hpp"

#include <bit>

namespace console {

void Random::seed(double value) {
    const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) >> 32);
    const std::uint32_t mixed = (high ^ (high >> 16)) & 0xFFFFu;
    state_ = (mixed << 8) | (state_ & 0xFFu);
}

float Random::next() {
    state_ = (state_ * 16598013u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace console
