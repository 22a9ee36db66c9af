#include "engine/ScriptText.h"


namespace kv {

namespace {
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
}  // namespace

std::vector<std::string> SplitScriptLines(std::string_view text) {
    std::vector<std::string> lines;
    // Every line ends at a CR or an LF, so their count bounds the lines: one
    // allocation instead of a copy at each growth of a large script.
    std::size_t breaks = 0;
    for (char c : text) breaks += IsLineBreak(c) ? 1 : 0;
    lines.reserve(breaks + 1);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    for (const char* at = begin; at < end;) {
        // Most bytes are no break; a byte above CR never is one.
        if (static_cast<unsigned char>(*at) > '\r' || !IsLineBreak(*at)) {
            ++at;
            continue;
        }
        lines.emplace_back(start, static_cast<std::size_t>(at - start));
        if (*at == '\r' && at + 1 < end && at[1] == '\n') ++at;
        start = ++at;
    }
    if (start < end) lines.emplace_back(start, static_cast<std::size_t>(end - start));
    return lines;
}

namespace {
bool IsCommandLineSpace(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string_view CommandLineArguments(std::string_view commandLine) {
    std::size_t i = 0;
    if (!commandLine.empty() && commandLine[0] == '"') {
        std::size_t close = commandLine.find('"', 1);
        i = close == std::string_view::npos ? commandLine.size() : close + 1;
    }
    while (i < commandLine.size() && !IsCommandLineSpace(commandLine[i])) ++i;
    while (i < commandLine.size() && IsCommandLineSpace(commandLine[i])) ++i;
    return commandLine.substr(i);
}

RuntimeCommand ParseRuntimeCommand(std::string_view arguments) {
    RuntimeCommand command;
    if (!arguments.empty() && arguments[0] == '@') {
        command.FromEnvironment = true;
        arguments.remove_prefix(1);
    }
    std::string_view rest;
    if (!arguments.empty() && arguments[0] == '"') {
        std::size_t close = arguments.find('"', 1);
        if (close == std::string_view::npos) {
            // No closing quote: the whole text names the file.
            command.ScriptFile = arguments.substr(1);
        } else {
            command.ScriptFile = arguments.substr(1, close - 1);
            rest = arguments.substr(close + 1);
        }
    } else {
        std::size_t blank = arguments.find(' ');
        command.ScriptFile = arguments.substr(0, blank);
        if (blank != std::string_view::npos) rest = arguments.substr(blank);
    }
    if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    command.Parameters = rest;
    return command;
}

}  // namespace kv
