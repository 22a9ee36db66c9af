#include "dialogs/DialogCommands.h"

#include "engine/Errors.h"

namespace kv {

// Recognised but not yet available: it ends the run as an invalid command.
void DialogCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }

}  // namespace kv
