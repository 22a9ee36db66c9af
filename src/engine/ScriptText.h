// A script file's bytes as lines, and the runtime's command line in its parts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Splits at CR, LF or CR LF; a final line break adds no empty line.
std::vector<std::string> SplitScriptLines(std::string_view text);

// What the runtime was asked to run.
struct RuntimeCommand {
    std::string ScriptFile;         // empty when none was given
    std::string Parameters;         // the script's command line, for PrepareRun
    bool FromEnvironment = false;   // the "@" form: errors are reported by exit code alone
};

// The arguments of a full process command line: the program name (quoted or
// not) and the blanks after it are skipped.
std::string_view CommandLineArguments(std::string_view commandLine);

// Reads `@"file" params`, `@file params` or `file params` (a quoted file is
// accepted without "@" too, as a double-clicked script arrives). The parameters
// are the text after the file and one blank.
RuntimeCommand ParseRuntimeCommand(std::string_view arguments);

}  // namespace kv
