/*
 * Turns a script error code into its message and keeps the running line's code in the engine
 * state, where zero means no error. Commands set and test that one field, and the dispatcher ends
 * the run once it is nonzero.
 */
#include "engine/Errors.h"

#include <array>

#include "engine/EngineState.h"

namespace kv {

const std::string& ErrorMessage(std::int32_t code) {
    // The index is the code itself, so empty texts hold the places of codes without a message,
    // such as 16 and 24 to 28; removing one would shift the messages after it.
    static const std::array<std::string, LastErrorCode + 1> messages = {
        "",
        "Invalid Command",
        "Missing parameter(s)",
        "Style already defined",
        "Invalid list operation",
        "Invalid variable in assignment",
        "\"=\" symbol expected",
        "Invalid @ function",
        "Syntax error in @ function",
        "Missing END or ELSE",
        "Command nested too deeply",
        "Missing argument(s) to @ function",
        "Label not found",
        "Invalid argument to @function",
        "Invalid parameter to command",
        "UNTIL without REPEAT",
        "",
        "Dialog already exists",
        "Dialog control does not exist",
        "List index out of range",
        "File does not exist",
        "Cannot create control",
        "Operation invalid when no dialog showing",
        "Control name not valid",
        "", "", "", "", "",
        "Unexpected error",
        "Breakpoint reached",
        "Stopped by user",
    };
    if (code < FirstErrorCode || code > LastErrorCode)
        throw RangeError("Error code out of range (" + std::to_string(code) + ")");
    return messages[static_cast<std::size_t>(code)];
}

bool ErrorSet() { return Engine().ErrorCode != 0; }

void SetErrorUnlessSet(std::int32_t code) {
    if (!ErrorSet()) Engine().ErrorCode = code;
}

}  // namespace kv
