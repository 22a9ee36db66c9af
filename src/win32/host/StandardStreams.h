// Writing to the standard streams a process was given, and to files, whole.
#pragma once

#include <string>

#include "win32/host/WinApi.h"

namespace kv {

// Writes all of the text, in as many writes as the handle takes; false when
// a write fails.
bool WriteWholeText(HANDLE file, const std::string& text);

// Writes the text to STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; nothing when the
// process was given none.
void WriteStandardStream(DWORD stream, const std::string& text);

}  // namespace kv
