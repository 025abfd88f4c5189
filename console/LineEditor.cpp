/*
 * Applies one key to the line being typed and parses finished lines for text and number targets.
 * editLine handles control keys itself and passes every other byte to type. type appends the byte
 * and takes it back unless the whole line still parses with parseTextLine or parseNumberLine for
 * its target. Because of this, a line built by typed keys always parses, and Enter only marks it
 * accepted.
 */
#include "console/LineEditor.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace console {

namespace {

bool valid(std::string_view line, LineTarget target) {
    return target == LineTarget::Text ? parseTextLine(line).has_value()
                                      : parseNumberLine(line).has_value();
}

void type(std::string& line, char ch, LineTarget target) {
    // Once the line holds maxLineLength characters, a key is dropped without any grammar check.
    if (line.size() >= maxLineLength) return;
    line.push_back(ch);
    if (!valid(line, target)) line.pop_back();
}

bool isDigit(char ch, int base) {
    // Base 16 takes A to F in either case; other bases take '0' up to, but not including, '0' +
    // base, so base 8 takes 0 to 7.
    if (base == 16) return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
    return ch >= '0' && ch < static_cast<char>('0' + base);
}

int digitValue(char ch) {
    // Only called on characters that isDigit accepted; 'f' becomes 'F' - 'A' + 10 = 15.
    return std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::toupper(ch) - 'A' + 10;
}

std::optional<float> parseRadix(std::string_view digits, int base) {
    // Adds up the digits in double and stops once the value passes the largest float, so long
    // digit strings fail before the double can overflow. An empty digit string gives 0.
    double value = 0;
    for (const char ch : digits) {
        if (!isDigit(ch, base)) return std::nullopt;
        value = value * base + digitValue(ch);
        if (value > std::numeric_limits<float>::max()) return std::nullopt;
    }
    return static_cast<float>(value);
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at], 10)) ++at;
    return at;
}

}  // namespace

LineEdit editLine(std::string line, unsigned char key, LineTarget target) {
    LineEdit edit;
    switch (key) {
        case 7:
            edit.bell = true;
            break;
        // These control keys are ignored and leave the line as it was.
        case 10:
        case 11:
        case 12:
        case 28:
        case 29:
        case 30:
        case 31:
            break;
        case 9:
            // Pads with spaces up to the next multiple of 8: a 5-character line gets 3 spaces, an
            // 8-character line gets 8. Each space goes through type, so padding stops at the
            // length limit or where the grammar refuses a space.
            for (std::size_t owed = 8 - line.size() % 8; owed > 0; --owed) type(line, ' ', target);
            break;
        case 13:
            edit.accepted = true;
            break;
        case 8:
            // Backspace on an empty line does nothing.
            if (!line.empty()) line.pop_back();
            break;
        default:
            type(line, static_cast<char>(key), target);
    }
    edit.line = std::move(line);
    return edit;
}

std::optional<std::string> parseTextLine(std::string_view line) {
    if (line.empty() || line.front() != '"') {
        // An unquoted line is taken whole, and any comma makes it invalid.
        if (line.find(',') != std::string_view::npos) return std::nullopt;
        return std::string(line);
    }
    const std::string_view quoted = line.substr(1);
    const auto close = quoted.find('"');
    // An open quote with no closing quote yet stays valid and yields the rest of the line: typing
    // "AB after the quote gives AB, while anything typed after the closing quote is refused.
    if (close == std::string_view::npos) return std::string(quoted);
    if (close + 1 != quoted.size()) return std::nullopt;
    return std::string(quoted.substr(0, close));
}

std::optional<float> parseNumberLine(std::string_view line) {
    if (!line.empty() && line.front() == '&') {
        // A lone & starts a radix number and reads as 0; &H and &O take hex and octal digits, and
        // &H or &O with no digits gives 0.
        if (line.size() == 1) return 0.0f;
        const char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(line[1])));
        if (radix != 'H' && radix != 'O') return std::nullopt;
        return parseRadix(line.substr(2), radix == 'H' ? 16 : 8);
    }
    // Sign, digits, point, digits, then an exponent that may still lack its digits.
    std::size_t at = 0;
    if (at < line.size() && line[at] == '-') ++at;
    at = skipDigits(line, at);
    if (at < line.size() && line[at] == '.') at = skipDigits(line, at + 1);
    std::size_t complete = at;
    const bool hasDigits = line.find_first_of("0123456789") < at;
    // An exponent is only allowed after at least one digit, so "E5" and ".E" are invalid while
    // "1E" is accepted.
    if (hasDigits && at < line.size() && (line[at] == 'E' || line[at] == 'e')) {
        ++at;
        if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
        const std::size_t digits = at;
        at = skipDigits(line, at);
        if (at > digits) complete = at;
    }
    if (at != line.size()) return std::nullopt;

    // Only the complete part is converted, so "1.5E+" reads as 1.5 while the typed line keeps its
    // tail.
    const std::string number(line.substr(0, complete));
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    if (end == number.c_str()) return 0.0f;  // nothing but a sign or a point yet
    // A value too small to hold reads as 0; only one too large is out of range.
    if (std::isinf(value)) return std::nullopt;
    return value;
}

}  // namespace console
