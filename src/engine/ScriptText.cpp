#include "engine/ScriptText.h"

namespace kv {

std::vector<std::string> SplitScriptLines(std::string_view text) {
    std::vector<std::string> lines;
    // One allocation for a long script instead of a move of every line at
    // each growth: a line break ends at most one line.
    std::size_t breaks = 0;
    for (char c : text) breaks += c == '\n' || c == '\r';
    lines.reserve(breaks + 1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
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
