#include "hostcmds/HostCommands.h"

#include "engine/Errors.h"

namespace kv {

// DDE ends the run as an invalid command.
bool DdeCommand(StatementContext&) {
    Engine().ErrorCode = Err::InvalidCommand;
    return false;
}

}  // namespace kv
