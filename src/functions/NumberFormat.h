// Real numbers as script text: the strict reading and the two written forms.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Reads a real number: leading blanks, an optional sign, digits with at most
// one "." (not last), an optional exponent; "." is the point whatever the
// locale. False for anything else and for values beyond the range of a double.
bool ParseReal(std::string_view text, double& value);

// The general number format: rounded to the given number of significant
// digits, fixed notation for decimal exponents -3..15 (of 0.ddd form), else
// scientific with "E" and no "+".
std::string FormatGeneral(double value, int significantDigits, char decimalSeparator);

// Fixed notation with exactly the given number of decimals; magnitudes of
// 1E18 and above fall back to the general format with 18 digits.
std::string FormatFixed(double value, int decimals, char decimalSeparator);

}  // namespace kv
