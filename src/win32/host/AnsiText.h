// Text typed, pasted or chosen as Unicode, and the system's ANSI code page
// that scripts and names are kept in.
#pragma once

#include <string>
#include <string_view>

#include "win32/host/WinApi.h"

namespace kv {

// The text in the ANSI code page, and the first character the code page
// cannot hold, empty when it holds them all. No character is replaced by a
// look-alike ("best fit"): a text is taken as it is or named as refused.
struct AnsiText {
    std::string Text;
    std::wstring Unusable;
};
AnsiText ToAnsi(std::wstring_view text);

// The ANSI text as Unicode, for the W functions.
std::wstring FromAnsi(std::string_view text);

// Why a character cannot be used: "П" (U+041F) is not a character of the
// system's code page (1252), in which scripts are kept.
std::wstring UnusableCharacterReason(std::wstring_view character);
// The same, short enough for a status bar's panel: "П" is not in code page 1252.
std::wstring UnusableCharacterNote(std::wstring_view character);
// A file name that holds such a character, as it was typed or chosen.
std::wstring UnusableNameMessage(std::wstring_view name, std::wstring_view character);

}  // namespace kv
