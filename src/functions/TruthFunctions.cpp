// EQUAL, GREATER, NOT and NULL, ZERO, OK.
#include <algorithm>

#include "engine/Errors.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"
#include "functions/NumberFormat.h"
#include "support/Text.h"

namespace kv {

namespace {

const std::string True = "1";

// Characters compare by their codes, a to z upper-cased.
unsigned char UpperCode(char c) { return static_cast<unsigned char>(UpperAsciiChar(c)); }

}  // namespace

void EqualFunction(StatementContext& ctx, std::string& result) {
    // The first argument is kept: reading the second changes the line.
    const std::string first = NextArgument(ctx);
    std::string scratch;
    const std::string_view second = NextArgumentView(ctx, scratch);
    if (EqualsIgnoringAsciiCase(first, second)) result = True;
}

void GreaterFunction(StatementContext& ctx, std::string& result) {
    const std::string first = NextArgument(ctx);
    const std::string second = NextArgument(ctx);
    if (second.empty()) {
        Engine().ErrorCode = Err::MissingArgument;
        return;
    }
    double a = 0, b = 0;
    bool greater;
    if (ParseReal(first, a) && ParseReal(second, b)) {
        greater = a > b;
    } else {
        // By character code after upper-casing; a leading part is the smaller.
        const std::size_t common = std::min(first.size(), second.size());
        std::size_t i = 0;
        while (i < common && UpperCode(first[i]) == UpperCode(second[i])) ++i;
        greater = i < common ? UpperCode(first[i]) > UpperCode(second[i])
                             : first.size() > second.size();
    }
    if (greater) result = True;
}

void NotFunction(StatementContext& ctx, std::string& result) {
    if (NextArgument(ctx).empty()) result = True;
}

void ZeroFunction(StatementContext& ctx, std::string& result) {
    if (IntegerArgument(ctx) == 0 && Engine().OkFlag) result = True;
}

void OkFunction(StatementContext& ctx, std::string& result) {
    // Read for the calls inside it, which may change OkFlag.
    NextArgument(ctx);
    if (Engine().OkFlag) result = True;
}

}  // namespace kv
