// Numbers as the script prints them: up to seven significant digits, a blank in place of the
// sign for values >= 0, no 0 before the point, exponent form for very large or small values.
#pragma once

#include <string>

namespace console {

std::string numberText(float value);

}  // namespace console
