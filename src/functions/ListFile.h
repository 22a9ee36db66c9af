// The text form of a list, as list files and the clipboard hold it.
#pragma once

#include <string>
#include <vector>

namespace kv {

// Every item ended by CR LF, the whole cut at its first NUL.
std::string FormatListFile(const std::vector<std::string>& items);
// Lines ended by CR, LF or CR LF, read up to the first NUL; a last line
// without an ending counts, an empty text gives no lines.
std::vector<std::string> ParseListFile(const std::string& bytes);

// The items joined by CR LF, with no ending after the last.
std::string FormatClipboardList(const std::vector<std::string>& items);
// The clipboard's lines: split at each CR and a LF right behind it; always at
// least one line, and a LF on its own stays inside its line.
std::vector<std::string> ParseClipboardList(const std::string& text);

}  // namespace kv
