// IF/ELSE/END, REPEAT/UNTIL, GOTO, GOSUB and EXIT.
#pragma once

#include <string>

#include "engine/EngineState.h"

namespace kv {

enum class BlockLine { Other = 0, If = 1, Else = 3, End = 6 };

// How a line counts while IF and ELSE scan for their partners.
BlockLine ClassifyBlockLine(const std::string& line);

void IfCommand(StatementContext& ctx);
void ElseCommand(StatementContext& ctx);
void RepeatCommand(StatementContext& ctx);
void UntilCommand(StatementContext& ctx);
// GOTO.
void JumpToLabel(StatementContext& ctx);
void GosubCommand(StatementContext& ctx);
void ExitCommand(StatementContext& ctx);

}  // namespace kv
