// KVRUN.EXE's output for runs nobody watches: the standard streams it was
// given, and the run log named by KV_LOG.
#pragma once

#include <string>

#include "win32/host/WinApi.h"

namespace kv {

// Writes the text to STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; nothing when the
// process was given none.
void WriteStandardStream(DWORD stream, const std::string& text);

// Appends the text to the file, creating it; several runs may append at once.
void AppendToFile(const std::string& path, const std::string& text);

}  // namespace kv
