#include "functions/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Enough digits for the exact decimal expansion of any double.
constexpr int ExactScientificPrecision = 770;
constexpr int ExactFixedPrecision = 1100;

// Decides the rounding of a digit string that to_chars wrote with two digits
// more than wanted; tail points at those two. Half away from zero, on the exact
// value: "50" may hide a tail just below or above one half, so only then the
// exact expansion is asked for (exactDigit gives its digit at the same place).
template <typename ExactDigit>
bool RoundsUp(const char* tail, ExactDigit exactDigit) {
    if (tail[0] != '5') return tail[0] > '5';
    if (tail[1] != '0') return true;
    return exactDigit() >= '5';
}

// Adds one unit at the last digit of digits[0, count); true when the carry
// ran out of the front (all nines).
bool IncrementDigits(char* digits, std::size_t count) {
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// |value| rounded to the given significant digits, as 0.digits x 10^exponent
// with trailing zeros removed. value must be finite and not zero.
struct Decimal {
    std::string Digits;
    int Exponent = 0;
};

Decimal RoundSignificant(double magnitude, int significant) {
    // d.ddd...e+XX with significant + 2 digits.
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, significant + 1)
                          .ptr;
    const char* exponentMark = buffer;
    while (*exponentMark != 'e') ++exponentMark;

    std::string digits;
    digits.reserve(static_cast<std::size_t>(significant) + 2);
    for (const char* p = buffer; p < exponentMark; ++p)
        if (*p != '.') digits += *p;
    // e+XX or e-XX; the 0.ddd form has one more.
    int exponent = 0;
    for (const char* p = exponentMark + 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (exponentMark[1] == '-') exponent = -exponent;
    ++exponent;

    const bool up = RoundsUp(digits.data() + significant, [&] {
        char exact[ExactScientificPrecision + 16];
        std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific,
                      ExactScientificPrecision);
        // exact[0] is the first digit, exact[1] the point.
        return exact[significant + 1];
    });
    digits.resize(static_cast<std::size_t>(significant));
    if (up && IncrementDigits(digits.data(), digits.size())) {
        digits.assign(1, '1');
        ++exponent;
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return {std::move(digits), exponent};
}

void AppendExponent(std::string& out, int exponent) {
    out += 'E';
    if (exponent < 0) out += '-';
    out += std::to_string(std::abs(exponent));
}

}  // namespace

bool ParseReal(std::string_view text, double& value) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        if (i == n) return false;
    }
    const std::size_t mantissaStart = i;
    bool point = false;
    std::int64_t digitCount = 0;
    // Where the first non-zero digit stands, to tell an underflow from an
    // overflow.
    bool nonZeroSeen = false;
    std::int64_t integerDigits = 0, fractionZeros = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digitCount;
            if (c != '0') nonZeroSeen = true;
            if (!point && nonZeroSeen) ++integerDigits;
            if (point && !nonZeroSeen) ++fractionZeros;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (point && i == n && text[n - 1] == '.') return false;

    bool hasExponent = false;
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        hasExponent = true;
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        if (i == n || !IsDigit(text[i])) return false;
        for (; i < n && IsDigit(text[i]); ++i)
            if (exponent < 100000000) exponent = exponent * 10 + (text[i] - '0');
        if (exponentNegative) exponent = -exponent;
    }
    if (i != n) return false;
    if (digitCount == 0) {
        // "E3", ".E3": an exponent without a mantissa is zero.
        if (!hasExponent) return false;
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (!nonZeroSeen) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    const std::int64_t leadingPlace = integerDigits > 0 ? integerDigits : -fractionZeros;

    double parsed = 0;
    const auto result = std::from_chars(text.data() + mantissaStart, text.data() + n, parsed,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (leadingPlace + exponent > 0) return false;   // beyond the largest double
        parsed = 0;                                       // below the smallest
    } else if (result.ec != std::errc() || result.ptr != text.data() + n) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

std::string FormatGeneral(double value, int significantDigits, char decimalSeparator) {
    if (value == 0) return "0";
    const Decimal d = RoundSignificant(std::fabs(value), significantDigits);
    const int k = static_cast<int>(d.Digits.size());
    std::string out;
    if (value < 0) out += '-';
    if (d.Exponent >= -3 && d.Exponent <= significantDigits) {
        if (d.Exponent <= 0) {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-d.Exponent), '0');
            out += d.Digits;
        } else if (d.Exponent >= k) {
            out += d.Digits;
            out.append(static_cast<std::size_t>(d.Exponent - k), '0');
        } else {
            out.append(d.Digits, 0, static_cast<std::size_t>(d.Exponent));
            out += decimalSeparator;
            out.append(d.Digits, static_cast<std::size_t>(d.Exponent));
        }
    } else {
        out += d.Digits[0];
        if (k > 1) {
            out += decimalSeparator;
            out.append(d.Digits, 1);
        }
        AppendExponent(out, d.Exponent - 1);
    }
    return out;
}

std::string FormatFixed(double value, int decimals, char decimalSeparator) {
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e18) return FormatGeneral(value, 18, decimalSeparator);

    // iii.fff with two decimals more than wanted.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::fixed, decimals + 2);
    char* end = written.ptr;
    const char* point = buffer;
    while (*point != '.') ++point;
    const std::size_t integerLength = static_cast<std::size_t>(point - buffer);

    const bool up = RoundsUp(end - 2, [&] {
        char exact[ExactFixedPrecision + 32];
        std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::fixed,
                      ExactFixedPrecision);
        return exact[integerLength + 1 + static_cast<std::size_t>(decimals)];
    });
    // Keep iii.fff with exactly `decimals` digits (and no point for none).
    const std::size_t keep = integerLength + (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
    std::string digits(buffer, keep);
    if (up && IncrementDigits(digits.data(), digits.size())) digits.insert(digits.begin(), '1');

    std::string out;
    bool allZero = true;
    for (char c : digits)
        if (c != '0' && c != '.') allZero = false;
    if (value < 0 && !allZero) out += '-';
    for (char c : digits) out += c == '.' ? decimalSeparator : c;
    return out;
}

}  // namespace kv
