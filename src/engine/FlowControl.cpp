#include "engine/FlowControl.h"

#include <algorithm>

#include "engine/Errors.h"
#include "engine/Readers.h"

namespace kv {

namespace {

std::int32_t LineCount() { return static_cast<std::int32_t>(Engine().ScriptLines.size()); }

// ClassifyBlockLine of a line, worked out once per line for the lines as they stand.
std::optional<BlockWord> BlockWordOf(const ScriptLineList& lines, std::int32_t index) {
    constexpr std::uint8_t None = 3;
    const std::uint8_t word = lines.Classified(static_cast<std::size_t>(index), [](std::string_view line) {
        const std::optional<BlockWord> kind = ClassifyBlockLine(line);
        return kind ? static_cast<std::uint8_t>(*kind) : None;
    });
    return word == None ? std::nullopt : std::optional<BlockWord>(static_cast<BlockWord>(word));
}

}  // namespace

std::int32_t FindBlockPartner(const ScriptLineList& lines, std::int32_t from, bool stopAtElse) {
    const auto count = static_cast<std::int32_t>(lines.size());
    std::int32_t i = from;
    std::int32_t depth = 1;
    do {
        ++i;
        if (i >= count) break;
        const std::optional<BlockWord> word = BlockWordOf(lines, i);
        if (!word) continue;
        switch (*word) {
            case BlockWord::If: ++depth; break;
            case BlockWord::Else: if (stopAtElse && depth == 1) depth = 0; break;
            case BlockWord::End: --depth; break;
        }
    } while (depth >= 1 && i < count);
    return i;
}

bool IsTrue(std::string_view value) {
    return std::any_of(value.begin(), value.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 32; });
}

bool ConditionHolds(StatementContext& ctx) { return IsTrue(NextParameter(ctx)); }

std::optional<BlockWord> ClassifyBlockLine(std::string_view line) {
    std::size_t length = line.size();
    std::size_t start = 0;
    while (start < length && line[start] == ' ' && start + 1 < length) ++start;
    if (length == 0 || start + 1 == length) return std::nullopt;
    char first = line[start];
    if (first != 'E' && first != 'e' && first != 'I' && first != 'i') return std::nullopt;
    // A word longer than the packed block words is none of them: the scan for
    // its end stops there.
    constexpr std::size_t longest = EngineWords::Block.Packed().size();
    std::size_t end = start;
    while (end < length && line[end] != ' ' && end - start <= longest) ++end;
    if (end - start > longest) return std::nullopt;
    return EngineWords::Block.Select(line.substr(start, end - start));
}

void IfCommand(StatementContext& ctx) { If(ConditionHolds(ctx)); }

void If(bool holds) {
    EngineState& engine = Engine();
    std::int32_t i = engine.CurrentLine;
    if (!holds) {
        i = FindBlockPartner(engine.ScriptLines, engine.CurrentLine, true);
        if (i >= LineCount()) engine.ErrorCode = Err::MissingEndOrElse;
    }
    if (!ErrorSet()) engine.CurrentLine = i;
}

void ElseCommand(StatementContext&) {
    EngineState& engine = Engine();
    const std::int32_t j = FindBlockPartner(engine.ScriptLines, engine.CurrentLine, false);
    if (j < LineCount())
        engine.CurrentLine = j;
    else
        engine.ErrorCode = Err::MissingEndOrElse;
}

void RepeatCommand(StatementContext&) {
    EngineState& engine = Engine();
    ++engine.RepeatDepth;
    if (engine.RepeatDepth > MaxNesting)
        engine.ErrorCode = Err::NestedTooDeeply;
    else
        engine.RepeatStack[static_cast<std::size_t>(engine.RepeatDepth)] = engine.CurrentLine;
}

void UntilCommand(StatementContext& ctx) {
    Until([&] { return ConditionHolds(ctx); });
}

void JumpToLabel(StatementContext& ctx) {
    EngineState& engine = Engine();
    const std::string label = UpperAscii(RequiredParameter(ctx));
    // Leaves before the search, so that LabelNotFound cannot replace the error from reading the
    // label.
    if (ErrorSet()) return;
    const std::int32_t found = engine.ScriptLines.FindLabel(label);
    if (found >= 0)
        engine.CurrentLine = found;
    else
        engine.ErrorCode = Err::LabelNotFound;
}

void GosubCommand(StatementContext& ctx) {
    EngineState& engine = Engine();
    ++engine.GosubDepth;
    if (engine.GosubDepth > MaxNesting)
        engine.ErrorCode = Err::NestedTooDeeply;
    else
        engine.GosubStack[static_cast<std::size_t>(engine.GosubDepth)] = {engine.CurrentLine,
                                                                          engine.RepeatDepth};
    if (!ErrorSet()) JumpToLabel(ctx);
}

void ExitCommand(StatementContext&) {
    EngineState& engine = Engine();
    if (engine.GosubDepth == 0) {
        engine.ScriptEnded = true;
        return;
    }
    const GosubEntry& entry = engine.GosubStack.at(static_cast<std::size_t>(engine.GosubDepth));
    engine.CurrentLine = entry.ReturnLine;
    // Drops the loops the subroutine left open: called at depth 1 and left at depth 3, it returns
    // with depth 1.
    engine.RepeatDepth = entry.SavedRepeatDepth;
    --engine.GosubDepth;
}

}  // namespace kv
