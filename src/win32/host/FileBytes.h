// A whole file read at once, for the host and for KVRUN.EXE's script file.
#pragma once

#include <optional>
#include <string>

#include "win32/host/WinApi.h"

namespace kv {

struct FileBytes {
    std::optional<std::string> Bytes;   // nothing when the file cannot be read
    DWORD Error = ERROR_SUCCESS;        // why not, as the system says it
};

// Reads the file, shared with programs that read or write it meanwhile; a
// file that shrinks while it is read gives what it still holds.
FileBytes ReadWholeFile(const std::string& name);

}  // namespace kv
