// A script file's bytes as lines, and the runtime's command line in its parts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Splits at CR, LF or CR LF; a final line break adds no empty line.
std::vector<std::string> SplitScriptLines(std::string_view text);

// The CR and LF bytes of a text: a bound on its lines.
std::size_t CountLineBreaks(std::string_view text);

// Calls onLine(begin, length) for each line of the text, split as
// SplitScriptLines splits it.
template <typename OnLine>
void ForEachScriptLine(std::string_view text, OnLine onLine) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    for (const char* at = begin; at < end;) {
        // Most bytes are no break; a byte above CR never is one.
        if (static_cast<unsigned char>(*at) > '\r' || (*at != '\r' && *at != '\n')) {
            ++at;
            continue;
        }
        onLine(static_cast<std::size_t>(start - begin), static_cast<std::size_t>(at - start));
        if (*at == '\r' && at + 1 < end && at[1] == '\n') ++at;
        start = ++at;
    }
    if (start < end) onLine(static_cast<std::size_t>(start - begin), static_cast<std::size_t>(end - start));
}

// What the runtime was asked to run.
struct RuntimeCommand {
    std::string ScriptFile;         // empty when none was given
    std::string Parameters;         // the script's command line, for PrepareRun
    bool FromEnvironment = false;   // the "@" form: errors are reported by exit code alone
    bool ErrorsToStderr = false;    // /errors-to-stderr: the script's error goes to stderr, not a box
    bool CheckOnly = false;         // /check: the script is checked, never run
    bool Unattended = false;        // /unattended: nothing waits for a person (engine/Unattended.h)
};

// The arguments of a full process command line: the program name (quoted or
// not) and the blanks after it are skipped.
std::string_view CommandLineArguments(std::string_view commandLine);

// Reads `@"file" params`, `@file params` or `file params` (a quoted file is
// accepted without "@" too, as a double-clicked script arrives). The parameters
// are the text after the file and one blank. The switches /errors-to-stderr,
// /check and /unattended (any case, each followed by blanks) may come before
// the file.
RuntimeCommand ParseRuntimeCommand(std::string_view arguments);

}  // namespace kv
