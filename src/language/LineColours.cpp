#include "language/LineColours.h"

#include "engine/LineShape.h"
#include "functions/FunctionTable.h"
#include "language/CommandTable.h"

namespace kv {

namespace {

std::int32_t Size(std::string_view text) { return static_cast<std::int32_t>(text.size()); }

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The call whose "@" is at `at`, read as the evaluator reads it: the name is
// everything up to the first "(" after the character past the "@".
ColourRun CallRun(std::string_view line, std::int32_t at) {
    const std::size_t open = line.find('(', static_cast<std::size_t>(at) + 2);
    if (open == std::string_view::npos) {
        std::int32_t end = at + 1;
        while (end < Size(line) && IsNameChar(line[static_cast<std::size_t>(end)])) ++end;
        return {at, end - at, ColourKind::InvalidFunction};
    }
    const std::string_view name = line.substr(static_cast<std::size_t>(at) + 1, open - static_cast<std::size_t>(at) - 1);
    const std::int32_t length = static_cast<std::int32_t>(open) - at;
    return {at, length, FindFunction(name) ? ColourKind::Function : ColourKind::InvalidFunction};
}

// Strings, variable references and calls in the parameters from `from`.
void ParameterRuns(std::string_view line, std::int32_t from, std::vector<ColourRun>& runs) {
    for (std::int32_t at = from; at < Size(line);) {
        const char c = line[static_cast<std::size_t>(at)];
        if (c == '"') {
            const std::size_t close = line.find('"', static_cast<std::size_t>(at) + 1);
            const std::int32_t end = close == std::string_view::npos ? Size(line) : static_cast<std::int32_t>(close) + 1;
            runs.push_back({at, end - at, ColourKind::String});
            at = end;
        } else if (c == '%' && at + 1 < Size(line) && NameSlots[static_cast<unsigned char>(line[static_cast<std::size_t>(at) + 1])] != 0) {
            runs.push_back({at, 2, ColourKind::Variable});
            at += 2;
        } else if (c == '@') {
            runs.push_back(CallRun(line, at));
            at += runs.back().Length;
        } else {
            ++at;
        }
    }
}

}  // namespace

std::vector<ColourRun> LineColours(std::string_view line) {
    std::vector<ColourRun> runs;
    if (line.empty()) return runs;
    if (line[0] == ':') return {{0, Size(line), ColourKind::Label}};
    const struct CommandWord found = FindCommandWord(line);
    if (found.Start == 0) return {{0, Size(line), ColourKind::Comment}};
    const std::int32_t start = found.Start - 1, end = found.End - 1;
    const std::string_view word = line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    if (word[0] == '%') {
        runs.push_back({start, end - start, AssignmentSlot(word) != 0 ? ColourKind::Variable : ColourKind::InvalidCommand});
    } else {
        const std::string_view command = FindCommand(word) ? CommandWord(word) : std::string_view{};
        if (command == "REM") return {{0, Size(line), ColourKind::Comment}};
        if (command == "BREAK") return {{0, Size(line), ColourKind::Break}};
        runs.push_back({start, end - start, command.empty() ? ColourKind::InvalidCommand : ColourKind::Command});
    }
    ParameterRuns(line, end, runs);
    return runs;
}

}  // namespace kv
