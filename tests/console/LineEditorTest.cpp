/*
 * Tests the line editor one key at a time. editLine takes the line so far, one key byte and a
 * target (Text or Number), and returns the new line with accepted and bell flags. parseTextLine
 * and parseNumberLine turn a finished line into its value, or nullopt when it cannot be read. The
 * key tables check what each key keeps or takes back, and the value tables check the parsing. A
 * long random run then checks that every line the editor leaves is one the matching parser accepts
 * and is no longer than maxLineLength.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/LineEditor.hpp"

namespace console {
namespace {

// The line after typing `keys` one by one from an empty line.
std::string typed(std::string_view keys, LineTarget target) {
    // Each step feeds the last result back in, moved so the string is reused. Only .line is kept,
    // so the accepted and bell flags are dropped here.
    std::string line;
    for (const char key : keys) {
        // The cast keeps every key byte in 0 to 255, so bytes such as \x7f reach editLine as
        // themselves rather than as a negative char.
        line = editLine(std::move(line), static_cast<unsigned char>(key), target).line;
    }
    return line;
}

struct Typing {
    const char* keys;
    const char* line;
};

void expectLines(LineTarget target, std::initializer_list<Typing> cases) {
    // Streaming c.keys names the failing case in the message, since a single EXPECT covers the
    // whole table.
    for (const auto& c : cases) EXPECT_EQ(typed(c.keys, target), c.line) << c.keys;
}

TEST(LineEditor, TextKeys) {
    // Tab pads with blanks up to the next multiple of 8. For "abc" at length 3 that is 5 blanks,
    // to 8. For "abcdefgh", already at 8, it is 8 more, to 16.
    expectLines(LineTarget::Text,
                {
                    {"take ball", "take ball"},
                    {"a,b", "ab"},                       // a comma outside quotes is taken back
                    {"\"look, dog\"", "\"look, dog\""},  // inside quotes it stays
                    {"\"look dog\"x ", "\"look dog\""},  // nothing may follow the closing quote
                    {"say \"hi\", x", "say \"hi\" x"},   // a quote later in the line is ordinary
                    {"ab\bc", "ac"},                     // Backspace
                    {"\b\bx", "x"},                      // Backspace on an empty line does nothing
                    {"a\ab", "ab"},                      // Ctrl+G is not stored
                    {"\n\v\f\x1c\x1d\x1e\x1fz", "z"},    // ignored control codes
                    {"\x1b\x01\x7f", "\x1b\x01\x7f"},    // other bytes are kept
                    {"abc\t", "abc     "},               // Tab to the next multiple of 8
                    {"abcdefgh\t", "abcdefgh        "},
                    {"\t", "        "},
                    {"\"a\"\t", "\"a\""},  // the owed blanks are taken back one by one
                });
}

TEST(LineEditor, EnterAndBellAreReported) {
    // 13 is carriage return. It only reports acceptance and leaves the line as it was.
    const LineEdit enter = editLine("look", 13, LineTarget::Text);
    EXPECT_TRUE(enter.accepted);
    EXPECT_EQ(enter.line, "look");
    // 7 (Ctrl+G) sets the bell flag without accepting or changing the line.
    const LineEdit bell = editLine("look", 7, LineTarget::Text);
    EXPECT_TRUE(bell.bell);
    EXPECT_FALSE(bell.accepted);
    EXPECT_EQ(bell.line, "look");
}

TEST(LineEditor, HoldsAtMost255Characters) {
    const std::string full(maxLineLength, 'x');
    // At the limit a further key is dropped, while one character short of it the key is appended.
    EXPECT_EQ(editLine(full, 'y', LineTarget::Text).line, full);
    EXPECT_EQ(editLine(full.substr(1), 'y', LineTarget::Text).line, full.substr(1) + "y");
    // A Tab near the end fills only up to the limit.
    const std::string almost(maxLineLength - 3, 'x');
    // Here the line is 252 long. The next tab stop is 256, but the limit is 255, so only 3 blanks
    // fit.
    EXPECT_EQ(editLine(almost, 9, LineTarget::Text).line, almost + "   ");
}

TEST(LineEditor, TextValue) {
    // An unquoted line comes back whole, blanks included. A leading quote is stripped together
    // with an optional closing one. A comma outside quotes, anything after the closing quote, or a
    // second closing quote gives nullopt.
    EXPECT_EQ(parseTextLine(""), "");
    EXPECT_EQ(parseTextLine(" look dog "), " look dog ");
    EXPECT_EQ(parseTextLine("\"LOOK DOG\""), "LOOK DOG");
    EXPECT_EQ(parseTextLine("\"LOOK, DOG"), "LOOK, DOG");
    EXPECT_EQ(parseTextLine("\"\""), "");
    EXPECT_EQ(parseTextLine("A\"B\""), "A\"B\"");
    EXPECT_EQ(parseTextLine("A,B"), std::nullopt);
    EXPECT_EQ(parseTextLine("\"A\"B"), std::nullopt);
    EXPECT_EQ(parseTextLine("\"A\"\""), std::nullopt);
}

TEST(LineEditor, NumberKeys) {
    // A key is kept only while the line still reads as a number in float range. "1e3" then "9"
    // would make 1e39, above the float maximum of about 3.4e38, so the 9 is taken back; "1e-50"
    // stays because it only reads as 0. A leading + is never kept, and after & only H or O, in
    // either case, may follow, then only digits of that base.
    expectLines(LineTarget::Number, {
                                        {"123", "123"},
                                        {"1a2", "12"},  // a letter is taken back at once
                                        {"-1.5e-3", "-1.5e-3"},
                                        {"1.5E+7", "1.5E+7"},
                                        {"--1", "-1"},
                                        {"+1", "1"},
                                        {"1.2.3", "1.23"},
                                        {"1e5e", "1e5"},
                                        {"e5", "5"},  // an exponent needs a number before it
                                        {".5", ".5"},
                                        {"&H1f", "&H1f"},
                                        {"&hFG", "&hF"},
                                        {"&o17", "&o17"},
                                        {"&O78", "&O7"},
                                        {"&x", "&"},
                                        {"1 ", "1"},
                                        {"12\t", "12"},
                                        {"1,2", "12"},
                                        {"1e38", "1e38"},
                                        {"1e39", "1e3"},  // out of the single-precision range
                                        {"-4e38", "-4e3"},
                                        {"1e-50", "1e-50"},  // too small reads as 0, still in range
                                    });
}

TEST(LineEditor, NumberValue) {
    // Incomplete forms such as "-", "1e-" or "&H" read as whatever digits they hold, or as 0 when
    // there are none.
    const struct {
        const char* line;
        float value;
    } cases[] = {
        {"", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {"-.", 0.0f},
        {"7", 7.0f},
        {"-2.5", -2.5f},
        {"1e", 1.0f},
        {"1e-", 1.0f},
        {"2E3", 2000.0f},
        {"2.5e-1", 0.25f},
        {"&", 0.0f},
        {"&H", 0.0f},
        {"&HFF", 255.0f},
        {"&hff", 255.0f},
        {"&O17", 15.0f},
        {"&o", 0.0f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-50", 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumberLine(c.line), c.value) << c.line;
    // Above the float maximum the line has no value.
    EXPECT_EQ(parseNumberLine("3.5e38"), std::nullopt);
    // Forty hex digits are 160 bits, past the float range, so there is no value.
    EXPECT_EQ(parseNumberLine("&H" + std::string(40, 'F')), std::nullopt);
    // Thirty-one F's are 2^124 - 1. Rounded to float this becomes exactly 2^124, written 0x1p124f.
    EXPECT_EQ(parseNumberLine("&H" + std::string(31, 'F')), 0x1p124f);
    // A trailing blank makes a number line unreadable, unlike a text line.
    EXPECT_EQ(parseNumberLine("1 "), std::nullopt);
}

TEST(LineEditor, RandomKeysNeverLeaveAnInvalidLine) {
    // The fixed seed gives the same key sequence on every run, so a failure repeats. The seed
    // carries on from the Text pass into the Number pass.
    unsigned seed = 1;
    for (const LineTarget target : {LineTarget::Text, LineTarget::Number}) {
        std::string line;
        // 200000 keys on one line, with Backspace in the key set, push the line to the length
        // limit and back down many times.
        for (int i = 0; i < 200000; ++i) {
            // Unsigned arithmetic wraps modulo 2^32, so this linear congruential step is well
            // defined.
            seed = seed * 1103515245u + 12345u;
            constexpr std::string_view keys = "0123456789.-+eE&hHoOfF,\" a\t\b\x07";
            // The upper bits of the state pick the key, because the low bits of such a generator
            // repeat with short periods.
            const auto key = static_cast<unsigned char>(keys[(seed >> 16) % keys.size()]);
            line = editLine(std::move(line), key, target).line;
            ASSERT_LE(line.size(), maxLineLength);
            if (target == LineTarget::Text) {
                // ASSERT stops at the first bad line, so the failure message shows that line and
                // not thousands after it.
                ASSERT_TRUE(parseTextLine(line)) << line;
            } else {
                ASSERT_TRUE(parseNumberLine(line)) << line;
            }
        }
    }
}

}  // namespace
}  // namespace console
