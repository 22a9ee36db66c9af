#include "win32/host/AnsiText.h"

#include <cstdio>

#include "support/Product.h"

namespace kv {

namespace {

// One code point's units at offset: two for a surrogate pair.
std::size_t UnitsAt(std::wstring_view text, std::size_t offset) {
    return IS_HIGH_SURROGATE(text[offset]) && offset + 1 < text.size() && IS_LOW_SURROGATE(text[offset + 1])
               ? 2
               : 1;
}

// The text in the code page; usedDefault tells whether a character was lost.
std::string Convert(std::wstring_view text, bool& lost) {
    lost = false;
    if (text.empty()) return {};
    // A UTF-8 code page holds everything and takes neither flag nor question.
    const bool utf8 = ::GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* asked = utf8 ? nullptr : &usedDefault;
    const int units = static_cast<int>(text.size());
    const int size = ::WideCharToMultiByte(CP_ACP, flags, text.data(), units, nullptr, 0, nullptr, asked);
    std::string converted(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, flags, text.data(), units, converted.data(), size, nullptr, asked);
    // Without best fit a lost character comes back as the default; a round
    // trip also catches what the flag misses.
    lost = usedDefault || size == 0 || FromAnsi(converted) != text;
    return converted;
}

}  // namespace

AnsiText ToAnsi(std::wstring_view text) {
    AnsiText result;
    bool lost = false;
    result.Text = Convert(text, lost);
    if (!lost) return result;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t units = UnitsAt(text, offset);
        Convert(text.substr(offset, units), lost);
        if (lost) {
            result.Unusable = text.substr(offset, units);
            break;
        }
        offset += units;
    }
    if (result.Unusable.empty()) result.Unusable = text.substr(0, UnitsAt(text, 0));
    return result;
}

std::wstring FromAnsi(std::string_view text) {
    if (text.empty()) return {};
    const int bytes = static_cast<int>(text.size());
    const int size = ::MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, nullptr, 0);
    std::wstring converted(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, converted.data(), size);
    return converted;
}

std::wstring UnusableCharacterReason(std::wstring_view character) {
    unsigned long code = character.empty() ? 0 : character[0];
    if (character.size() == 2) code = 0x10000 + ((code - 0xD800) << 10) + (character[1] - 0xDC00);
    wchar_t number[96] = {};
    std::swprintf(number, 96, L" (U+%04lX) is not a character of the system's code page (%u)", code, ::GetACP());
    return L"\"" + std::wstring(character) + L"\"" + number + L", in which scripts are kept";
}

std::wstring UnusableCharacterNote(std::wstring_view character) {
    return L"\"" + std::wstring(character) + L"\" is not in code page " + std::to_wstring(::GetACP());
}

std::wstring UnusableNameMessage(std::wstring_view name, std::wstring_view character) {
    return L"The name \"" + std::wstring(name) + L"\" holds characters " + FromAnsi(ProductName) +
           L" cannot use: " + UnusableCharacterReason(character) + L".";
}

}  // namespace kv
