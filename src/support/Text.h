// Byte-text helpers shared by every layer: script text is one byte a character.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Upper-cases a to z only; other bytes (8-bit letters, key bytes) stay as they are.
constexpr char UpperAsciiChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
void UpperAsciiInPlace(std::string& text);
std::string UpperAscii(std::string text);
// True when the texts are equal with a to z compared regardless of case.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (UpperAsciiChar(a[k]) != UpperAsciiChar(b[k])) return false;
    return true;
}
// True when the upper-cased pattern occurs in the text with the text's a to z
// upper-cased; an empty pattern occurs everywhere.
bool ContainsUpperAscii(std::string_view text, std::string_view upperPattern);
// Removes leading and trailing characters of code 32 or below.
std::string TrimControls(const std::string& text);
// The text before its first NUL character.
std::string TextUpToNul(const std::string& text);

}  // namespace kv
