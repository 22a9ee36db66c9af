#include "engine/Dispatcher.h"

#include <array>
#include <string_view>

#include "dialogs/DialogCommands.h"
#include "dialogs/DialogState.h"
#include "engine/Errors.h"
#include "engine/FlowControl.h"
#include "engine/Options.h"
#include "engine/Readers.h"
#include "engine/SimpleCommands.h"
#include "functions/ListCommand.h"
#include "hostcmds/HostCommands.h"

namespace kv {

namespace {

using Handler = void (*)(StatementContext&);

struct Keyword {
    std::size_t Position;   // 1-based position in the packed string
    Handler Run;
};

// One packed keyword string and the commands found at its positions.
struct KeywordTable {
    std::string_view Packed;
    std::array<Keyword, 10> Entries;
};

void Nothing(StatementContext&) {}
void Beep(StatementContext&) { TheHost().MessageBeep(1); }
void Break(StatementContext& ctx) { ctx.BreakHit = true; }
void Dde(StatementContext& ctx) { Engine().OkFlag = DdeCommand(ctx); }
void Run(StatementContext& ctx) { RunCommand(ctx, ShowMode::Normal); }
void RunHidden(StatementContext& ctx) { RunCommand(ctx, ShowMode::Hidden); }
void RunMaximized(StatementContext& ctx) { RunCommand(ctx, ShowMode::Maximized); }
void RunMinimized(StatementContext& ctx) { RunCommand(ctx, ShowMode::Minimized); }

// Ranges by the first character of the upper-cased command word.
const KeywordTable BelowD{"BEEPCLIPBOARDBREAK", {{{1, Beep}, {5, ClipboardCommand}, {14, Break}}}};
const KeywordTable DToE{"DIALOGELSENDDEXITDIRECTORYEXITWIN",
                        {{{1, DialogCommand}, {7, ElseCommand}, {10, Nothing}, {12, Dde},
                          {14, ExitCommand}, {18, DirectoryCommand}, {27, ExitWinCommand}}}};
const KeywordTable FToM{"GOSUBGOTOIFINFOINIFILELIST",
                        {{{1, GosubCommand}, {6, JumpToLabel}, {10, IfCommand}, {12, InfoCommand},
                          {16, IniFileCommand}, {19, FileCommand}, {23, ListCommand}}}};
const KeywordTable NToR{"REGISTRYREMREPEATRUNRUNHRUNMRUNZPLAYOPTIONPARSE",
                        {{{1, RegistryCommand}, {9, Nothing}, {12, RepeatCommand}, {18, Run},
                          {21, RunHidden}, {25, RunMaximized}, {29, RunMinimized},
                          {33, PlayCommand}, {37, OptionCommand}, {43, ParseCommand}}}};
const KeywordTable AboveR{"SHIFTITLEUNTILWAITWINDOWARNSHELL",
                          {{{1, ShiftCommand}, {5, TitleCommand}, {10, UntilCommand},
                            {15, WaitCommand}, {19, WindowCommand}, {24, WarnCommand},
                            {28, ShellCommand}}}};

const KeywordTable& TableFor(unsigned char first) {
    if (first < 'D') return BelowD;
    if (first <= 'E') return DToE;
    if (first <= 'M') return FToM;
    if (first <= 'R') return NToR;
    return AboveR;
}

Handler FindCommand(const std::string& word) {
    const KeywordTable& table = TableFor(static_cast<unsigned char>(word[0]));
    std::size_t found = table.Packed.find(word);
    if (found == std::string_view::npos) return nullptr;
    for (const Keyword& keyword : table.Entries)
        if (keyword.Run && keyword.Position == found + 1) return keyword.Run;
    return nullptr;
}

// '%X = value': the name is the whole word, so a blank must follow it.
void Assignment(StatementContext& ctx) {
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
    AssignVariable(ctx.CommandWord, value);
}

// Finds the line's command word and runs the command.
void ExecuteLine(StatementContext& ctx) {
    if (ctx.LineLength == 0 || ctx.LineText[0] == ':') return;
    ctx.Cursor = 1;
    while (CharAt(ctx, ctx.Cursor) == ' ' && ctx.Cursor < ctx.LineLength) ++ctx.Cursor;
    if (ctx.Cursor == ctx.LineLength) return;
    ctx.WordStart = ctx.Cursor;
    ++ctx.Cursor;
    while (ctx.Cursor <= ctx.LineLength && CharAt(ctx, ctx.Cursor) != ' ') ++ctx.Cursor;
    ctx.CommandWord.assign(ctx.LineText, static_cast<std::size_t>(ctx.WordStart - 1),
                           static_cast<std::size_t>(ctx.Cursor - ctx.WordStart));
    UpperAsciiInPlace(ctx.CommandWord);

    char first = ctx.CommandWord[0];
    if (first == '\r') return;
    if (first == '%') {
        Assignment(ctx);
        return;
    }
    Handler handler = FindCommand(ctx.CommandWord);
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
                             engine.ErrorCode >= 1;
        if (engine.ScriptEnded || engine.StepMode || ctx.BreakHit || engine.StopRequested) break;
    }
    if (engine.StopRequested) engine.ErrorCode = Err::Stopped;
    if (ctx.BreakHit) engine.ErrorCode = Err::Breakpoint;
    if (Dialog().DialogShowing) host.ResetCursor();
}

}  // namespace kv
