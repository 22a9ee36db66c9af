// IF/ELSE/END, REPEAT/UNTIL, GOTO, GOSUB and EXIT.
#pragma once

#include <optional>
#include <string>

#include "engine/EngineState.h"
#include "engine/EngineWords.h"

namespace kv {

using EngineWords::BlockWord;

// How a line counts while IF and ELSE scan for their partners: the block
// word it starts with, or nothing.
std::optional<BlockWord> ClassifyBlockLine(const std::string& line);

void IfCommand(StatementContext& ctx);
void ElseCommand(StatementContext& ctx);
void RepeatCommand(StatementContext& ctx);
void UntilCommand(StatementContext& ctx);
// GOTO.
void JumpToLabel(StatementContext& ctx);
void GosubCommand(StatementContext& ctx);
void ExitCommand(StatementContext& ctx);

}  // namespace kv
