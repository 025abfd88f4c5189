// Text helpers the script relies on byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Only a to z change: accented letters and every other byte stay as they are, so a command
// typed with them never matches a command text.
inline std::string toUpper(std::string_view text) {
    std::string upper(text);
    for (char& ch : upper) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return upper;
}

}  // namespace console
