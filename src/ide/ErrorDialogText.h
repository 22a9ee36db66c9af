// The error dialog's three fields, and the box for the environment's own
// failures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/RunOutcome.h"

namespace kv {

inline constexpr std::string_view ErrorDialogCaption = "Script Error";

struct ErrorDialogTexts {
    std::string LineNo;    // tcLineNo
    std::string Command;   // tcCommand: the line, trimmed
    std::string ErrMsg;    // tcErrMsg
    std::int32_t Code = 0;   // shown beside the message; its entry is the dialog's help
};

// The label beside the message: "Error 12:".
std::string ErrorCodeLabel(std::int32_t code);

// A run that stopped with an error code: the reported line as it is and the
// code's message (empty for the codes that have none). Throws RangeError for a
// code outside 1 to 31.
ErrorDialogTexts FillErrorDialog(std::int32_t line, std::int32_t code, std::string_view text);

// An exception that left the engine while it ran the line at index
// currentLine: code 29, as KVRUN.EXE reports it.
ErrorDialogTexts FillExceptionDialog(std::int32_t currentLine, std::string_view message,
                                     std::string_view text);

// The texts for a guarded run that ended with a code, the executing line as
// the command: FillExceptionDialog's after an exception, else FillErrorDialog's.
ErrorDialogTexts OutcomeDialogTexts(const RunOutcome& outcome);

// The three texts as one message, for a box: the message, then "Line No: "
// and, unless the command is empty, "Command: ".
std::string ErrorReportText(const ErrorDialogTexts& texts);

// AppException's box for a failure outside a debug run.
std::string ProgramErrorMessage(std::string_view message);

}  // namespace kv
