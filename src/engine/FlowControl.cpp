#include "engine/FlowControl.h"

#include "engine/Errors.h"
#include "engine/Readers.h"

namespace kv {

namespace {

constexpr std::size_t MaxLabelLength = 127;

std::int32_t LineCount() { return static_cast<std::int32_t>(Engine().ScriptLines.size()); }

bool ConditionHolds(StatementContext& ctx) { return !TrimControls(NextParameter(ctx)).empty(); }

// The line carries ":label" in column 1, compared without regard to A..Z case.
bool IsLabelLine(const std::string& line, const std::string& upperLabel) {
    if (line.size() < 2 || line[0] != ':') return false;
    std::size_t nameLength = std::min(line.size() - 1, MaxLabelLength);
    if (nameLength != upperLabel.size()) return false;
    for (std::size_t k = 0; k < nameLength; ++k) {
        if (UpperAsciiChar(line[k + 1]) != upperLabel[k]) return false;
    }
    return true;
}

// Scans on from line `from` for the END that closes the block opened there
// and, when stopAtElse, for an ELSE of the same block. The line found, or the
// line count when the script ends first.
std::int32_t FindBlockPartner(std::int32_t from, bool stopAtElse) {
    const EngineState& engine = Engine();
    std::int32_t i = from;
    std::int32_t depth = 1;
    do {
        ++i;
        if (i >= LineCount()) break;
        const std::optional<BlockWord> word =
            ClassifyBlockLine(engine.ScriptLines[static_cast<std::size_t>(i)]);
        if (!word) continue;
        switch (*word) {
            case BlockWord::If: ++depth; break;
            case BlockWord::Else: if (stopAtElse && depth == 1) depth = 0; break;
            case BlockWord::End: --depth; break;
        }
    } while (depth >= 1 && i < LineCount());
    return i;
}

}  // namespace

std::optional<BlockWord> ClassifyBlockLine(const std::string& line) {
    std::size_t length = line.size();
    std::size_t start = 0;
    while (start < length && line[start] == ' ' && start + 1 < length) ++start;
    if (length == 0 || start + 1 == length) return std::nullopt;
    char first = line[start];
    if (first != 'E' && first != 'e' && first != 'I' && first != 'i') return std::nullopt;
    std::size_t end = line.find(' ', start);
    return EngineWords::Block.Select(
        std::string_view(line).substr(start, end == std::string::npos ? end : end - start));
}

void IfCommand(StatementContext& ctx) {
    EngineState& engine = Engine();
    std::int32_t i = engine.CurrentLine;
    if (!ConditionHolds(ctx)) {
        i = FindBlockPartner(engine.CurrentLine, true);
        if (i >= LineCount()) engine.ErrorCode = Err::MissingEndOrElse;
    }
    if (!ErrorSet()) engine.CurrentLine = i;
}

void ElseCommand(StatementContext&) {
    EngineState& engine = Engine();
    const std::int32_t j = FindBlockPartner(engine.CurrentLine, false);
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
    EngineState& engine = Engine();
    if (engine.RepeatDepth <= 0) {
        engine.ErrorCode = Err::UntilWithoutRepeat;
    } else if (ConditionHolds(ctx)) {
        --engine.RepeatDepth;
    } else {
        engine.CurrentLine = engine.RepeatStack.at(static_cast<std::size_t>(engine.RepeatDepth));
    }
}

void JumpToLabel(StatementContext& ctx) {
    EngineState& engine = Engine();
    std::int32_t saved = engine.CurrentLine;
    const std::string label = UpperAscii(RequiredParameter(ctx));
    if (ErrorSet()) return;
    for (std::int32_t i = 0; i < LineCount(); ++i) {
        if (IsLabelLine(engine.ScriptLines[static_cast<std::size_t>(i)], label)) {
            engine.CurrentLine = i;
            return;
        }
    }
    engine.ErrorCode = Err::LabelNotFound;
    engine.CurrentLine = saved;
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
    engine.RepeatDepth = entry.SavedRepeatDepth;
    --engine.GosubDepth;
}

}  // namespace kv
