/*
 * Formats a float as the script prints it. It takes the seven significant digits and the decimal
 * exponent from printf's %.6E and drops trailing zeros. It then picks plain or exponent form from
 * the exponent and the number of digits left.
 */
#include "console/NumberText.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

std::string numberText(float value) {
    const std::string sign = std::signbit(value) ? "-" : " ";
    if (!std::isfinite(value)) return sign + (std::isnan(value) ? "NAN" : "INF");

    // "d.ddddddE+xx": the seven rounded significant digits and the decimal exponent.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6E", std::fabs(static_cast<double>(value)));
    std::string digits{scientific[0]};
    digits.append(scientific + 2, 6);
    // In "d.ddddddE+xx" the exponent's sign sits at offset 9, after the first digit, the point,
    // six digits and the E.
    const int exponent = std::atoi(scientific + 9);

    const auto last = digits.find_last_not_of('0');
    // When every digit is zero the value is zero, and negative zero also prints as " 0".
    if (last == std::string::npos) return " 0";
    digits.erase(last + 1);
    const int count = static_cast<int>(digits.size());

    // Example: 1234567 (exponent 6, seven digits) prints " 1234567", while 12345678 (exponent 7)
    // prints " 1.234568E+07".
    if (exponent <= 6 && exponent - count >= -8) {
        // Example: 0.001 has digits "1" and exponent -3, so it gives " .001" with two zeros after
        // the point.
        if (exponent < 0) return sign + "." + std::string(-exponent - 1, '0') + digits;
        if (exponent >= count - 1) return sign + digits + std::string(exponent - count + 1, '0');
        return sign + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    std::string text = sign + digits.substr(0, 1);
    if (count > 1) text.append(".").append(digits, 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
}

}  // namespace console
