#include "engine/ScriptText.h"

#include <cctype>


namespace kv {

std::size_t CountLineBreaks(std::string_view text) {
    std::size_t breaks = 0;
    for (char c : text) breaks += c == '\r' || c == '\n' ? 1 : 0;
    return breaks;
}

std::vector<std::string> SplitScriptLines(std::string_view text) {
    std::vector<std::string> lines;
    // One allocation instead of a copy at each growth of a large script.
    lines.reserve(CountLineBreaks(text) + 1);
    ForEachScriptLine(text, [&](std::size_t begin, std::size_t length) {
        lines.emplace_back(text.substr(begin, length));
    });
    return lines;
}

namespace {
bool IsCommandLineSpace(char c) { return c == ' ' || c == '\t'; }

// Takes the switch off the front of the arguments when it is there as a word.
bool TakeSwitch(std::string_view& arguments, std::string_view name) {
    if (arguments.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(arguments[i])) != name[i]) return false;
    if (arguments.size() > name.size() && !IsCommandLineSpace(arguments[name.size()])) return false;
    arguments.remove_prefix(name.size());
    while (!arguments.empty() && IsCommandLineSpace(arguments[0])) arguments.remove_prefix(1);
    return true;
}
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
    for (bool taken = true; taken;) {
        taken = false;
        if (TakeSwitch(arguments, "/errors-to-stderr")) taken = command.ErrorsToStderr = true;
        if (TakeSwitch(arguments, "/check")) taken = command.CheckOnly = true;
        if (TakeSwitch(arguments, "/unattended")) taken = command.Unattended = true;
    }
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
