// What KVRUN.EXE reads from the file it is given: a script, or the script
// inside an executable built from one.
#pragma once

#include <optional>
#include <string>

namespace kv {

// The script's text; nothing, with the reason in `reason`, for a program
// that is no built executable or one that is damaged.
std::optional<std::string> ScriptTextOfFile(std::string bytes, std::string& reason);

}  // namespace kv
