// Small routines that the engine, the functions and the environment share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/EngineState.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace kv {

void ShowWarning(const std::string& message);
// True when Yes was pressed.
bool AskYesNo(const std::string& message);
// Processes messages until the given time has passed.
void Delay(std::int32_t milliseconds);
std::string ResolveFileName(const std::string& name);
// Exit code, 0 when not waited for, -1 on failure. The environment's own
// starts let the shell explain a failure in its box; a script's never do.
std::int32_t ShellRun(const std::string& verb, const std::string& file,
                      const std::string& parameters, bool wait, int showMode,
                      const std::string& directory, bool shellReportsErrors = false);
std::string ShortFileName(const std::string& path);
std::uint16_t ParseAttributeLetters(StatementContext& ctx, const std::string& letters);
std::string FormatDirEntry(const StatementContext& ctx);

}  // namespace kv
