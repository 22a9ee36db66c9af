// Files the environment finds beside its own program (the help file, and
// KVRUN.EXE before the usual program search), wherever it was installed.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// The file name in the folder of programPath (a full path as the system gives
// it); the bare file name when the path names no folder.
std::string BesideProgram(std::string_view programPath, std::string_view fileName);

}  // namespace kv
