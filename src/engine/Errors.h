// Script error codes and their messages, and the environment's own failures.
#pragma once

#include <cstdint>
#include <string>

#include "support/Failures.h"

namespace kv {

namespace Err {
constexpr std::int32_t None = 0;
constexpr std::int32_t InvalidCommand = 1;
constexpr std::int32_t MissingParameter = 2;
constexpr std::int32_t StyleDefined = 3;
constexpr std::int32_t InvalidListOperation = 4;
constexpr std::int32_t InvalidVariable = 5;
constexpr std::int32_t EqualsExpected = 6;
constexpr std::int32_t InvalidFunction = 7;
constexpr std::int32_t FunctionSyntax = 8;
constexpr std::int32_t MissingEndOrElse = 9;
constexpr std::int32_t NestedTooDeeply = 10;
constexpr std::int32_t MissingArgument = 11;
constexpr std::int32_t LabelNotFound = 12;
constexpr std::int32_t InvalidArgument = 13;
constexpr std::int32_t InvalidParameter = 14;
constexpr std::int32_t UntilWithoutRepeat = 15;
constexpr std::int32_t DialogExists = 17;
constexpr std::int32_t ListIndexRange = 19;
constexpr std::int32_t FileMissing = 20;
constexpr std::int32_t CannotCreateControl = 21;
constexpr std::int32_t NoDialogShowing = 22;
constexpr std::int32_t InvalidControlName = 23;
constexpr std::int32_t Unexpected = 29;
constexpr std::int32_t Breakpoint = 30;
constexpr std::int32_t Stopped = 31;
}  // namespace Err

constexpr std::int32_t FirstErrorCode = 1;
constexpr std::int32_t LastErrorCode = 31;

// The message of an error code; throws RangeError outside 1..31.
const std::string& ErrorMessage(std::int32_t code);

// True once the running line has set an error code; a command then leaves
// the system as it is.
bool ErrorSet();
// Sets the error code unless one is set already, so a line's first error stands.
void SetErrorUnlessSet(std::int32_t code);

// Thrown when @function calls nest deeper than MaxCallDepth; the dispatcher
// ends the line with Err::NestedTooDeeply.
class CallsTooDeep : public KvError {
public:
    CallsTooDeep() : KvError("@function calls nested too deeply") {}
};

}  // namespace kv
