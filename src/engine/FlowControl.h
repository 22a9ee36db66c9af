// IF/ELSE/END, REPEAT/UNTIL, GOTO, GOSUB and EXIT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/EngineState.h"
#include "engine/EngineWords.h"
#include "engine/Errors.h"

namespace kv {

using EngineWords::BlockWord;

// How a line counts while IF and ELSE scan for their partners: the block
// word it starts with, or nothing.
std::optional<BlockWord> ClassifyBlockLine(std::string_view line);

// Scans on from line `from` for the END that closes the block opened there
// and, when stopAtElse, for an ELSE of the same block, as IF and ELSE do. The
// line found, or the line count when the script ends first.
std::int32_t FindBlockPartner(const ScriptLineList& lines, std::int32_t from, bool stopAtElse);

// A condition holds unless its value has nothing but characters of code 32 or below.
bool IsTrue(std::string_view value);
// Reads the parameter at Cursor as a condition.
bool ConditionHolds(StatementContext& ctx);

void IfCommand(StatementContext& ctx);
// IF once its condition is known.
void If(bool holds);
void ElseCommand(StatementContext& ctx);
void RepeatCommand(StatementContext& ctx);
void UntilCommand(StatementContext& ctx);
// UNTIL, with its condition read only while a REPEAT is open.
template <typename Condition>
void Until(Condition holds) {
    EngineState& engine = Engine();
    if (engine.RepeatDepth <= 0) {
        engine.ErrorCode = Err::UntilWithoutRepeat;
    } else if (holds()) {
        --engine.RepeatDepth;
    } else {
        engine.CurrentLine = engine.RepeatStack.at(static_cast<std::size_t>(engine.RepeatDepth));
    }
}
// GOTO.
void JumpToLabel(StatementContext& ctx);
void GosubCommand(StatementContext& ctx);
void ExitCommand(StatementContext& ctx);

}  // namespace kv
