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

}  // namespace

BlockLine ClassifyBlockLine(const std::string& line) {
    std::size_t length = line.size();
    std::size_t start = 0;
    while (start < length && line[start] == ' ' && start + 1 < length) ++start;
    if (length == 0 || start + 1 == length) return BlockLine::Other;
    char first = line[start];
    if (first != 'E' && first != 'e' && first != 'I' && first != 'i') return BlockLine::Other;
    std::size_t end = line.find(' ', start);
    std::string word = UpperAscii(line.substr(start, end == std::string::npos ? end : end - start));
    switch (std::string("IFELSEND").find(word)) {
        case 0: return BlockLine::If;
        case 2: return BlockLine::Else;
        case 5: return BlockLine::End;
        default: return BlockLine::Other;
    }
}

void IfCommand(StatementContext& ctx) {
    EngineState& engine = Engine();
    std::int32_t i = engine.CurrentLine;
    if (!ConditionHolds(ctx)) {
        std::int32_t depth = 1;
        do {
            ++i;
            if (i < LineCount()) {
                switch (ClassifyBlockLine(engine.ScriptLines[static_cast<std::size_t>(i)])) {
                    case BlockLine::If: ++depth; break;
                    case BlockLine::Else: if (depth == 1) depth = 0; break;
                    case BlockLine::End: --depth; break;
                    case BlockLine::Other: break;
                }
            }
        } while (depth >= 1 && i < LineCount());
        if (i >= LineCount()) engine.ErrorCode = Err::MissingEndOrElse;
    }
    if (engine.ErrorCode == 0) engine.CurrentLine = i;
}

void ElseCommand(StatementContext&) {
    EngineState& engine = Engine();
    std::int32_t j = engine.CurrentLine;
    std::int32_t depth = 1;
    do {
        ++j;
        if (j < LineCount()) {
            switch (ClassifyBlockLine(engine.ScriptLines[static_cast<std::size_t>(j)])) {
                case BlockLine::If: ++depth; break;
                case BlockLine::End: --depth; break;
                default: break;
            }
        }
    } while (depth >= 1 && j < LineCount());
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
    ctx.KeywordText = UpperAscii(RequiredParameter(ctx));
    if (engine.ErrorCode > 0) return;
    for (std::int32_t i = 0; i < LineCount(); ++i) {
        if (IsLabelLine(engine.ScriptLines[static_cast<std::size_t>(i)], ctx.KeywordText)) {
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
    if (engine.ErrorCode == 0) JumpToLabel(ctx);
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
