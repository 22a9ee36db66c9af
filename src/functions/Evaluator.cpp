#include "functions/Evaluator.h"

#include "engine/Errors.h"
#include "engine/Readers.h"
#include "functions/FunctionTable.h"
#include "support/WordCache.h"

namespace kv {

namespace {

WordCache<FunctionHandler> functionCache;

// Counts the call for as long as it is being evaluated.
class CallDepthScope {
public:
    explicit CallDepthScope(StatementContext& ctx) : ctx_(ctx) {
        if (ctx_.CallDepth >= MaxCallDepth) throw CallsTooDeep();
        ++ctx_.CallDepth;
    }
    ~CallDepthScope() { --ctx_.CallDepth; }
    CallDepthScope(const CallDepthScope&) = delete;
    CallDepthScope& operator=(const CallDepthScope&) = delete;

private:
    StatementContext& ctx_;
};

}  // namespace

void EvaluateFunction(StatementContext& ctx) {
    const CallDepthScope depth(ctx);
    const std::int32_t start = ctx.Cursor;
    // The character after "@" always belongs to the name, even a "(".
    ctx.Cursor = start + 1;
    do ++ctx.Cursor;
    while (CharAt(ctx, ctx.Cursor) != '(' && ctx.Cursor < ctx.LineLength);
    if (ctx.Cursor >= ctx.LineLength) {
        // Left as plain text for the caller to read on.
        Engine().ErrorCode = Err::FunctionSyntax;
        return;
    }

    const FunctionHandler handler = functionCache.Find(
        std::string_view(ctx.LineText)
            .substr(static_cast<std::size_t>(start), static_cast<std::size_t>(ctx.Cursor - start - 1)),
        FindFunction);

    std::string result;
    if (handler)
        handler(ctx, result);
    else
        Engine().ErrorCode = Err::InvalidFunction;

    // The call ends where its handler stopped reading: on ")", on the ","
    // after the last argument read, on "(", or past the end of the line.
    const std::int32_t last = ctx.Cursor <= ctx.LineLength ? ctx.Cursor : ctx.LineLength;
    ReplaceInLine(ctx, start, last - start + 1, result);
    ctx.Cursor = start + static_cast<std::int32_t>(result.size()) - 1;
}

}  // namespace kv
