// EQUAL, GREATER, NOT and NULL, ZERO, OK.
#include <algorithm>

#include "engine/Errors.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"
#include "functions/NumberFormat.h"

namespace kv {

namespace {

const std::string True = "1";

unsigned char UpperCode(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 'a' && code <= 'z' ? static_cast<unsigned char>(code - 'a' + 'A') : code;
}

}  // namespace

void EqualFunction(StatementContext& ctx, std::string& result) {
    const std::string first = NextArgument(ctx);
    const std::string second = NextArgument(ctx);
    if (first.size() != second.size()) return;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (UpperCode(first[i]) != UpperCode(second[i])) return;
    result = True;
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
