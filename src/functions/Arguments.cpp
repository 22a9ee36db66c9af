#include "functions/Arguments.h"

#include "engine/Readers.h"
#include "engine/Utilities.h"

namespace kv {

namespace {

// Evaluates the next argument and returns its text as it stands in the line,
// valid until the line changes again; quoted tells whether its quotes are
// still to be removed.
std::string_view EvaluateNextArgument(StatementContext& ctx, bool& quoted) {
    quoted = false;
    // Step over the "(" or the "," that ended the previous argument.
    if (CharAt(ctx, ctx.Cursor) != ')') ++ctx.Cursor;
    while (ctx.Cursor < ctx.LineLength && CharAt(ctx, ctx.Cursor) == ' ') ++ctx.Cursor;
    int c = CharAt(ctx, ctx.Cursor);
    // An argument never starts on the line's last character: there it is empty.
    if (ctx.Cursor >= ctx.LineLength || c == ',' || c == ')') return {};

    const std::int32_t from = ctx.Cursor;
    for (;;) {
        if (EvaluateAtCursor(ctx, c)) quoted = true;
        // Plain characters in between need no evaluation.
        ctx.Cursor = NextActivePosition(ctx, ctx.Cursor + 1, ReadStop::Argument);
        c = CharAt(ctx, ctx.Cursor);
        if (c == ',' || c == ')' || ctx.Cursor > ctx.LineLength) break;
    }

    const std::int32_t end = ctx.Cursor <= ctx.LineLength ? ctx.Cursor : ctx.LineLength + 1;
    return std::string_view(ctx.LineText)
        .substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(end - from));
}

std::string ArgumentText(std::string_view text, bool quoted) {
    std::string argument(text);
    if (quoted) std::erase(argument, '"');
    return argument;
}

}  // namespace

std::string NextArgument(StatementContext& ctx) {
    bool quoted = false;
    const std::string_view text = EvaluateNextArgument(ctx, quoted);
    return ArgumentText(text, quoted);
}

std::string NextArgumentAsWritten(StatementContext& ctx) {
    bool quoted = false;
    return std::string(EvaluateNextArgument(ctx, quoted));
}

std::string_view NextArgumentView(StatementContext& ctx, std::string& scratch) {
    bool quoted = false;
    const std::string_view text = EvaluateNextArgument(ctx, quoted);
    if (!quoted) return text;
    scratch = ArgumentText(text, quoted);
    return scratch;
}

std::string ArgumentOrDefault(StatementContext& ctx, const std::string& defaultValue) {
    std::string argument = NextArgument(ctx);
    return argument.empty() ? defaultValue : argument;
}

std::int32_t IntegerArgument(StatementContext& ctx) {
    std::string scratch;
    const std::int32_t value = TextToNumber(NextArgumentView(ctx, scratch));
    Engine().OkFlag = value != NotANumber;
    return value;
}

}  // namespace kv
