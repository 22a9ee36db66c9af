// The program's start: the host and the language, the main window and the
// hidden editor, the script (or the help) named on the command line, and the
// message loop until the main window has closed.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// The argument that opens the help's contents instead of a script.
inline constexpr char HelpArgument[] = "/HELP";

// The script file named by the program's arguments (quotes removed), or empty.
std::string ScriptFileArgument(std::string_view arguments);

// Returns the program's exit code.
int StartEnvironment(int showCommand, std::string_view arguments);

}  // namespace kv
