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

std::string TrimControls(const std::string& text) {
    auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    auto first = std::find_if_not(text.begin(), text.end(), isControl);
    auto last = std::find_if_not(text.rbegin(), text.rend(), isControl).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string TextUpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace kv
