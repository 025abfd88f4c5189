// The line editor over any keys, for both grammars. The line typed so far always reads as a
// value of its grammar and never grows past maxLineLength, so a line taken with Enter always
// gives the game a value. A number the console prints can be typed back to the number shown.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "console/LineEditor.hpp"
#include "console/NumberText.hpp"

namespace {

using console::LineTarget;

[[noreturn]] void fail(const char* what, std::string_view line) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(line.size()), line.data());
    std::abort();
}

bool reads(std::string_view line, LineTarget target) {
    return target == LineTarget::Text ? console::parseTextLine(line).has_value()
                                      : console::parseNumberLine(line).has_value();
}

// One key as the editor takes it.
console::LineEdit edit(const std::string& line, std::uint8_t key, LineTarget target) {
    console::LineEdit edited = console::editLine(line, key, target);
    if (edited.line.size() > console::maxLineLength) fail("line too long", edited.line);
    if (!reads(edited.line, target)) fail("line does not read", edited.line);
    return edited;
}

void typeBack(float value) {
    std::string shown = console::numberText(value);
    if (shown.front() == ' ') shown.erase(0, 1);
    std::string line;
    for (const char key : shown)
        line = edit(line, static_cast<std::uint8_t>(key), LineTarget::Number).line;
    if (line != shown) fail("a printed number cannot be typed", shown);
    const float again = console::parseNumberLine(line).value();
    if (std::fabs(again - value) > std::fabs(value) * 1e-6f)
        fail("typed back to another number", shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const LineTarget target : {LineTarget::Text, LineTarget::Number}) {
        std::string line;
        for (std::size_t at = 0; at < size; ++at) {
            console::LineEdit edited = edit(line, data[at], target);
            line = std::move(edited.line);
            // Each line ended by Enter, and the one the input leaves unfinished.
            if (!edited.accepted && at + 1 < size) continue;
            if (target == LineTarget::Number) typeBack(console::parseNumberLine(line).value());
            line.clear();
        }
    }
    return 0;
}
