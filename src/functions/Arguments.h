// Reading the arguments of the @function call being evaluated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EngineState.h"

namespace kv {

// Reads and evaluates the next argument; Cursor ends on its "," or ")".
// Once an argument has ended on ")", every further read is empty.
std::string NextArgument(StatementContext& ctx);
// NextArgument without a copy where none is needed: the text stays valid
// until the line changes again; scratch holds it when its quotes had to go.
std::string_view NextArgumentView(StatementContext& ctx, std::string& scratch);
// NextArgument with its double quotes kept where they stand, for an argument
// whose own syntax gives them a meaning (a date pattern's quoted text).
std::string NextArgumentAsWritten(StatementContext& ctx);
// NextArgument, with an empty argument replaced by the default.
std::string ArgumentOrDefault(StatementContext& ctx, const std::string& defaultValue);
// TextToNumber of NextArgument; OkFlag tells whether it was a number.
std::int32_t IntegerArgument(StatementContext& ctx);

}  // namespace kv
