/*
 * Converts 32-bit integers to script text and back. ParseInteger reports failure separately and
 * then leaves value alone; TextToNumber folds failure into NotANumber, which the text -32767 also
 * yields, so callers that must tell them apart need ParseInteger.
 */
#include "support/Numbers.h"

#include <charconv>

namespace kv {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string NumberToText(std::int32_t value) {
    // The longest result, -2147483648, has 11 characters, so the conversion always fits.
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

bool ParseInteger(std::string_view text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '$') {
        std::size_t digits = text.size() - i - 1;
        if (digits < 1 || digits > 8) return false;
        std::uint32_t pattern = 0;
        for (std::size_t k = i + 1; k < text.size(); ++k) {
            int d = HexDigit(text[k]);
            if (d < 0) return false;
            pattern = pattern << 4 | static_cast<std::uint32_t>(d);
        }
        // The digits are a bit pattern, not a magnitude: $FFFFFFFF gives -1.
        value = static_cast<std::int32_t>(pattern);
        return true;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // The limit is one above the largest positive value, so that -2147483648 can pass; the
        // positive case is refused below. Checking at each digit also keeps the 64-bit sum from
        // overflowing.
        if (magnitude > 2147483648LL) return false;
    }
    std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX) return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::int32_t TextToNumber(std::string_view text) {
    if (text.empty()) return 0;
    std::int32_t value = 0;
    return ParseInteger(text, value) ? value : NotANumber;
}

}  // namespace kv
