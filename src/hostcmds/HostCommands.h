// Entry points of the file, directory, INI, registry, clipboard and DDE commands.
#pragma once

#include "engine/EngineState.h"

namespace kv {

void FileCommand(StatementContext& ctx);
void DirectoryCommand(StatementContext& ctx);
void IniFileCommand(StatementContext& ctx);
void RegistryCommand(StatementContext& ctx);
void ClipboardCommand(StatementContext& ctx);
// The result becomes OkFlag.
bool DdeCommand(StatementContext& ctx);

}  // namespace kv
