// Entry points of the file, directory, INI, registry, clipboard and DDE commands.
#pragma once

#include "engine/EngineState.h"
#include "engine/WrittenParameters.h"

namespace kv {

void FileCommand(StatementContext& ctx);
void DirectoryCommand(StatementContext& ctx);
void IniFileCommand(StatementContext& ctx);
void RegistryCommand(StatementContext& ctx);
void ClipboardCommand(StatementContext& ctx);
// The result becomes OkFlag.
bool DdeCommand(StatementContext& ctx);

// The checks of their written words. DDE's is what a run gives while its
// dialog shows; without one every DDE line stops with error 22.
std::int32_t FileCommandCheck(WrittenParameters& parameters);
std::int32_t DirectoryCommandCheck(WrittenParameters& parameters);
std::int32_t IniFileCommandCheck(WrittenParameters& parameters);
std::int32_t RegistryCommandCheck(WrittenParameters& parameters);
std::int32_t ClipboardCommandCheck(WrittenParameters& parameters);
std::int32_t DdeCommandCheck(WrittenParameters& parameters);

}  // namespace kv
