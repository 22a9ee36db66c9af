#include "engine/Dispatcher.h"

#include "engine/Errors.h"
#include "engine/Extensions.h"
#include "engine/Readers.h"
#include "support/WordCache.h"

namespace kv {

namespace {

WordCache<CommandHandler> commandCache;
CommandHandler (*cachedFindCommand)(std::string_view) = nullptr;

CommandHandler FindCommandCached(std::string_view word) {
    const auto findCommand = Extensions().FindCommand;
    if (findCommand != cachedFindCommand) {
        commandCache.Clear();
        cachedFindCommand = findCommand;
    }
    return commandCache.Find(word, findCommand);
}

// '%X = value': the name is the whole word, so a blank must follow it; its
// second character, in either case, names the variable.
void Assignment(StatementContext& ctx, std::string_view target) {
    bool found = false;
    int c;
    do {
        ++ctx.Cursor;
        c = CharAt(ctx, ctx.Cursor);
        if (c == '=') found = true;
    } while ((c == ' ' || c == '=') && ctx.Cursor <= ctx.LineLength);
    if (!found) {
        Engine().ErrorCode = Err::EqualsExpected;
        return;
    }
    const int slot = target.size() > 1 ? VariableSlot(UpperAsciiChar(target[1])) : 0;
    if (slot != 0) {
        AssignParameterTo(ctx, slot);
    } else {
        NextParameter(ctx);
        Engine().ErrorCode = Err::InvalidVariable;
    }
}

// Finds the line's command word and runs the command.
void ExecuteLine(StatementContext& ctx) {
    if (ctx.LineLength == 0 || ctx.LineText[0] == ':') return;
    ctx.Cursor = 1;
    while (CharAt(ctx, ctx.Cursor) == ' ' && ctx.Cursor < ctx.LineLength) ++ctx.Cursor;
    if (ctx.Cursor == ctx.LineLength) return;
    const std::int32_t wordStart = ctx.Cursor;
    ++ctx.Cursor;
    while (ctx.Cursor <= ctx.LineLength && CharAt(ctx, ctx.Cursor) != ' ') ++ctx.Cursor;
    const std::string_view word = std::string_view(ctx.LineText).substr(
        static_cast<std::size_t>(wordStart - 1), static_cast<std::size_t>(ctx.Cursor - wordStart));

    char first = word[0];
    if (first == '\r') return;
    if (first == '%') {
        Assignment(ctx, word);
        return;
    }
    CommandHandler handler = FindCommandCached(word);
    if (handler)
        handler(ctx);
    else
        Engine().ErrorCode = Err::InvalidCommand;
}

}  // namespace

void ExecuteScript() {
    EngineState& engine = Engine();
    Host& host = TheHost();
    engine.ErrorCode = 0;
    engine.ScriptEnded = false;
    engine.StopRequested = false;
    StatementContext ctx;
    for (;;) {
        host.ProcessMessages();
        std::size_t lineCount = engine.ScriptLines.size();
        if (engine.CurrentLine < 0 || static_cast<std::size_t>(engine.CurrentLine) >= lineCount)
            throw RangeError("List index out of bounds (" + std::to_string(engine.CurrentLine) +
                             ")");
        LoadLine(ctx, engine.ScriptLines[static_cast<std::size_t>(engine.CurrentLine)]);
        try {
            ExecuteLine(ctx);
        } catch (const CallsTooDeep&) {
            engine.ErrorCode = Err::NestedTooDeeply;
        }
        ++engine.CurrentLine;
        engine.ScriptEnded = engine.ScriptEnded ||
                             static_cast<std::size_t>(engine.CurrentLine) >= lineCount ||
                             ErrorSet();
        if (engine.ScriptEnded || engine.StepMode || ctx.BreakHit || engine.StopRequested) break;
    }
    if (engine.StopRequested) engine.ErrorCode = Err::Stopped;
    if (ctx.BreakHit) engine.ErrorCode = Err::Breakpoint;
    if (Extensions().DialogShowing()) host.ResetCursor();
}

}  // namespace kv
