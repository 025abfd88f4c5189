// Line input as a pure function of the line so far and one key, so that the grammars can be
// tested and fuzzed without a screen. A key that would make the line invalid is taken back
// at once, as if Backspace had followed it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace console {

constexpr std::size_t maxLineLength = 255;

enum class LineTarget { Text, Number };

struct LineEdit {
    std::string line;
    bool accepted = false;  // Enter: the line is finished
    bool bell = false;      // Ctrl+G: a tone, nothing stored
};

LineEdit editLine(std::string line, unsigned char key, LineTarget target);

// The value of a line typed for a text target: without its surrounding quotes. Nothing when
// the line is invalid (a comma outside quotes, anything after the closing quote).
std::optional<std::string> parseTextLine(std::string_view line);

// The value of a line typed for a number target: a number or the beginning of one (the empty
// line and a lone sign give 0). Nothing when the line can never become a number or its
// value lies outside the single-precision range.
std::optional<float> parseNumberLine(std::string_view line);

}  // namespace console
