#include "hostcmds/HostCommands.h"

#include "engine/Errors.h"

namespace kv {

// A recognised word without a command behind it: it ends the run as an
// invalid command.
bool DdeCommand(StatementContext&) {
    Engine().ErrorCode = Err::InvalidCommand;
    return false;
}

}  // namespace kv
