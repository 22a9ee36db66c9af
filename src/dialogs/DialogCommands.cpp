#include "dialogs/DialogCommands.h"

#include "engine/Errors.h"

namespace kv {

// Recognised words without a command behind them: they end the run as an
// invalid command.
void DialogCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }
void WindowCommand(StatementContext&) { Engine().ErrorCode = Err::InvalidCommand; }

}  // namespace kv
