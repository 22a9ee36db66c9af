/*
 * Upper-cases, searches and trims text one character at a time.
 */
#include "support/Text.h"

#include <algorithm>

namespace kv {

void UpperAsciiInPlace(std::string& text) {
    for (char& c : text) c = UpperAsciiChar(c);
}

std::string UpperAscii(std::string text) {
    UpperAsciiInPlace(text);
    return text;
}

// The pattern must already be upper-cased, as only the text is converted while comparing.
bool ContainsUpperAscii(std::string_view text, std::string_view upperPattern) {
    // Tested first, so that the subtraction for the last start position cannot wrap below zero.
    if (upperPattern.size() > text.size()) return false;
    if (upperPattern.empty()) return true;
    const char first = upperPattern[0];
    const std::size_t last = text.size() - upperPattern.size();
    for (std::size_t at = 0; at <= last; ++at) {
        if (UpperAsciiChar(text[at]) != first) continue;
        std::size_t k = 1;
        while (k < upperPattern.size() && UpperAsciiChar(text[at + k]) == upperPattern[k]) ++k;
        if (k == upperPattern.size()) return true;
    }
    return false;
}

std::string TrimControls(const std::string& text) {
    // Blanks and NULs count as controls; the cast keeps codes above 127 from comparing as
    // negative.
    auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    auto first = std::find_if_not(text.begin(), text.end(), isControl);
    auto last = std::find_if_not(text.rbegin(), text.rend(), isControl).base();
    // In text of controls alone the two ends cross, which gives the empty string.
    return first < last ? std::string(first, last) : std::string();
}

// Without a NUL, find returns npos and substr keeps the whole text.
std::string TextUpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace kv
