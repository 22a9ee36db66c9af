#include "language/CommandTable.h"

#include "dialogs/DialogCommands.h"
#include "dialogs/WindowCommand.h"
#include "engine/FlowControl.h"
#include "engine/Options.h"
#include "engine/SimpleCommands.h"
#include "functions/ListCommand.h"
#include "hostcmds/HostCommands.h"
#include "language/CommandWords.h"

namespace kv {

namespace {

void Nothing(StatementContext&) {}
void Beep(StatementContext&) { TheHost().MessageBeep(1); }
void Break(StatementContext& ctx) { ctx.BreakHit = true; }
void Dde(StatementContext& ctx) { Engine().OkFlag = DdeCommand(ctx); }
void Run(StatementContext& ctx) { RunCommand(ctx, ShowMode::Normal); }
void RunHidden(StatementContext& ctx) { RunCommand(ctx, ShowMode::Hidden); }
void RunMaximized(StatementContext& ctx) { RunCommand(ctx, ShowMode::Maximized); }
void RunMinimized(StatementContext& ctx) { RunCommand(ctx, ShowMode::Minimized); }

// The handlers in the order of each range's keywords.
constexpr CommandHandler BelowDHandlers[] = {Beep, ClipboardCommand, Break};
constexpr CommandHandler DToEHandlers[] = {DialogCommand,   ElseCommand, Nothing,
                                           Dde,             ExitCommand, DirectoryCommand,
                                           ExitWinCommand};
constexpr CommandHandler FToMHandlers[] = {GosubCommand,   JumpToLabel, IfCommand, InfoCommand,
                                           IniFileCommand, FileCommand, ListCommand};
constexpr CommandHandler NToRHandlers[] = {RegistryCommand, Nothing,     RepeatCommand,
                                           Run,             RunHidden,   RunMaximized,
                                           RunMinimized,    PlayCommand, OptionCommand,
                                           ParseCommand};
constexpr CommandHandler AboveRHandlers[] = {ShiftCommand, TitleCommand, UntilCommand,
                                             WaitCommand,  WindowCommand, WarnCommand,
                                             ShellCommand};

template <typename Table, std::size_t N>
CommandHandler Lookup(const Table& table, const CommandHandler (&handlers)[N],
                      const std::string& word) {
    auto selected = table.Select(word);
    return selected ? handlers[static_cast<std::size_t>(*selected)] : nullptr;
}

}  // namespace

CommandHandler FindCommand(const std::string& word) {
    using namespace CommandWords;
    const unsigned char first = static_cast<unsigned char>(word[0]);
    if (first < 'D') return Lookup(BelowD, BelowDHandlers, word);
    if (first <= 'E') return Lookup(DToE, DToEHandlers, word);
    if (first <= 'M') return Lookup(FToM, FToMHandlers, word);
    if (first <= 'R') return Lookup(NToR, NToRHandlers, word);
    return Lookup(AboveR, AboveRHandlers, word);
}

}  // namespace kv
