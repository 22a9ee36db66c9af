#include "hostcmds/HostCommands.h"

#include "engine/Errors.h"

namespace kv {

// These commands are recognised but not yet available: they end the run as an
// invalid command.
void FileCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }
void DirectoryCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }
void IniFileCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }
void RegistryCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }
void ClipboardCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }
bool DdeCommand(StatementContext&) {
    Engine().ErrorCode = Err::InvalidCommand;
    return false;
}

}  // namespace kv
