#include <gtest/gtest.h>

#include "console/Clock.hpp"
#include "console/Random.hpp"

namespace console {
namespace {

// The generator's states, read back from its values (each value is state / 2^24, exact).
float state(float value) {
    return value * 16777216.0f;
}

TEST(Random, StartsFromItsFixedState) {
    Random random;
    for (const float expected : {11837123.0f, 8949370.0f, 9722709.0f, 4858052.0f}) {
        EXPECT_EQ(state(random.next()), expected);
    }
}

TEST(Random, SeedReplacesTheMiddleBitsAndKeepsTheLowByte) {
    Random random;
    for (int i = 0; i < 4; ++i) random.next();     // state 4858052 = 0x4A20C4
    random.seed(1.0);                              // upper bits 0x3FF00000 -> 0x3FF0
    EXPECT_EQ(state(random.next()), 11263095.0f);  // from 0x3FF0C4

    Random a;
    Random b;
    a.seed(43200.5);
    b.seed(43200.5);
    EXPECT_EQ(a.next(), b.next());
}

TEST(Random, ValuesStayBelowOne) {
    Random random;
    random.seed(12345.678);
    for (int i = 0; i < (1 << 24); ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Clock, CountsInStepsOf18Point2PerSecond) {
    const struct {
        std::uint32_t ticks;
        std::uint32_t startTimeOfDay;
        float seconds;
    } cases[] = {
        {0, 0, 0.0f},
        {27, 0, 0.0f},                                         // 0.49 steps
        {28, 0, static_cast<float>(1 / 18.2)},                 // 0.51 steps
        {1000, 0, static_cast<float>(18 / 18.2)},              // 18.2 steps
        {7500, 0, static_cast<float>(136 / 18.2)},             // 136.5: ties go to even
        {2500, 0, static_cast<float>(46 / 18.2)},              // 45.5: ties go to even
        {500, 43'200'000, static_cast<float>(786249 / 18.2)},  // noon and half a second
        {1000, 86'399'500, static_cast<float>(9 / 18.2)},      // past midnight it starts again
        {0xFFFFFFFF, 86'399'999, static_cast<float>(1116885 / 18.2)},  // no overflow
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timerSeconds(c.ticks, c.startTimeOfDay), c.seconds) << c.ticks;
    }
}

}  // namespace
}  // namespace console
