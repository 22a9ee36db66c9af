#include "functions/Arguments.h"

#include "engine/Readers.h"
#include "engine/Utilities.h"

namespace kv {

std::string NextArgument(StatementContext& ctx) {
    // Step over the "(" or the "," that ended the previous argument.
    if (CharAt(ctx, ctx.Cursor) != ')') ++ctx.Cursor;
    while (ctx.Cursor < ctx.LineLength && CharAt(ctx, ctx.Cursor) == ' ') ++ctx.Cursor;
    int c = CharAt(ctx, ctx.Cursor);
    // An argument never starts on the line's last character: there it is empty.
    if (ctx.Cursor >= ctx.LineLength || c == ',' || c == ')') return {};

    const std::int32_t from = ctx.Cursor;
    bool quoted = false;
    for (;;) {
        if (EvaluateAtCursor(ctx, c)) quoted = true;
        ++ctx.Cursor;
        c = CharAt(ctx, ctx.Cursor);
        if (c == ',' || c == ')' || ctx.Cursor > ctx.LineLength) break;
    }

    const std::int32_t end = ctx.Cursor <= ctx.LineLength ? ctx.Cursor : ctx.LineLength + 1;
    std::string argument(ctx.LineText, static_cast<std::size_t>(from - 1),
                         static_cast<std::size_t>(end - from));
    if (quoted) std::erase(argument, '"');
    return argument;
}

std::string ArgumentOrDefault(StatementContext& ctx, const std::string& defaultValue) {
    std::string argument = NextArgument(ctx);
    return argument.empty() ? defaultValue : argument;
}

std::int32_t IntegerArgument(StatementContext& ctx) {
    const std::int32_t value = TextToNumber(NextArgument(ctx));
    Engine().OkFlag = value != NotANumber;
    return value;
}

}  // namespace kv
