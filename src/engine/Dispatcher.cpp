#include "engine/Dispatcher.h"

#include "engine/Errors.h"
#include "engine/Extensions.h"
#include "engine/Readers.h"

namespace kv {

namespace {

// '%X = value': the name is the whole word, so a blank must follow it.
void Assignment(StatementContext& ctx, const std::string& target) {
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
    std::string value = NextParameter(ctx);
    AssignVariable(target, value);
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
    const std::string word = UpperAscii(ctx.LineText.substr(
        static_cast<std::size_t>(wordStart - 1), static_cast<std::size_t>(ctx.Cursor - wordStart)));

    char first = word[0];
    if (first == '\r') return;
    if (first == '%') {
        Assignment(ctx, word);
        return;
    }
    CommandHandler handler = Extensions().FindCommand(word);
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
        ExecuteLine(ctx);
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
