#include "dialogs/DialogCommands.h"

#include "engine/Errors.h"

namespace kv {

// It ends the run as an invalid command.
void WindowCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }

}  // namespace kv
