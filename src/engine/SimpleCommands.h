// Commands that talk to the user and the system without a subsystem of their own.
#pragma once

#include <string>

#include "engine/EngineState.h"
#include "engine/WrittenParameters.h"

namespace kv {

// Show-window codes of the RUN family.
namespace ShowMode {
constexpr int Hidden = 0;
constexpr int Minimized = 2;
constexpr int Maximized = 3;
constexpr int Normal = 5;
}  // namespace ShowMode

// The box behind INFO, WARN, @ASK and @QUERY; sets OkFlag, or error 2 for no text.
void ScriptMessageBox(const std::string& text, BoxStyle style);

void InfoCommand(StatementContext& ctx);
void WarnCommand(StatementContext& ctx);
void TitleCommand(StatementContext& ctx);
void ShiftCommand(StatementContext& ctx);
void ParseCommand(StatementContext& ctx);
void PlayCommand(StatementContext& ctx);
// RUN, RUNH, RUNM and RUNZ differ only in the window mode.
void RunCommand(StatementContext& ctx, int showMode);
void ShellCommand(StatementContext& ctx);
void WaitCommand(StatementContext& ctx);
void ExitWinCommand(StatementContext& ctx);
// INFO, WARN, TITLE, PARSE, PLAY and the RUN family check with FirstParameterRequired.
std::int32_t ShellCommandCheck(WrittenParameters& parameters);
std::int32_t ExitWinCommandCheck(WrittenParameters& parameters);

// Splits a RUN command into the program and its arguments.
struct ProgramAndArguments {
    std::string Program;
    std::string Arguments;
};
ProgramAndArguments SplitCommandLine(const std::string& command);

}  // namespace kv
