#include "dialogs/DialogCommands.h"

#include "engine/Errors.h"

namespace kv {

// Both end the run as an invalid command.
void DialogCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }
void WindowCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }

}  // namespace kv
