/*
 * Checks numberText, which writes a float in its printed form. That form has a leading blank for
 * values that are not negative and a minus sign otherwise, drops the zero before the decimal
 * point, and shows at most seven significant digits, switching to E notation with a sign and a
 * two-digit exponent where the plain form would not do. It also checks that toUpper changes only
 * the letters a to z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/NumberText.hpp"
#include "console/Text.hpp"

namespace console {
namespace {

TEST(NumberText, MatchesThePrintedForms) {
    // For example, 12345678 has eight digits, so it rounds to seven and becomes 1.234568E+07. -0.0
    // prints like 0.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {-1.0f, "-1"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {3.0f, " 3"},
        {8.0f, " 8"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {1.5f, " 1.5"},
        {100.0f, " 100"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {12345678.0f, " 1.234568E+07"},
        {1e7f, " 1E+07"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {0.001f, " .001"},
        {1e-7f, " .0000001"},
        {1e-8f, " 1E-08"},
        {1.5e-6f, " .0000015"},
        {1.5e-7f, " 1.5E-07"},
        {1.5e-8f, " 1.5E-08"},
        {1.25e-7f, " 1.25E-07"},
        {0.0012345f, " .0012345"},
        {0.001234567f, " 1.234567E-03"},
        {3.4028235e38f, " 3.402823E+38"},
        {-1.5e20f, "-1.5E+20"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        {30001.0f, " 30001"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, NonFiniteValuesStillGiveText) {
    // Infinity and NaN still get the blank or minus sign in front.
    EXPECT_EQ(numberText(std::numeric_limits<float>::infinity()), " INF");
    EXPECT_EQ(numberText(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(numberText(std::nanf("")), " NAN");
}

TEST(Text, UpperCasesOnlyAToZ) {
    EXPECT_EQ(toUpper("look dog"), "LOOK DOG");
    EXPECT_EQ(toUpper("Take Ball "), "TAKE BALL ");
    // Backtick and '{' sit just outside a to z, and bytes above 0x7F pass through unchanged.
    EXPECT_EQ(toUpper("a`z{@[\xe1\xf1"), "A`Z{@[\xe1\xf1");
    EXPECT_EQ(toUpper(""), "");
}

}  // namespace
}  // namespace console
