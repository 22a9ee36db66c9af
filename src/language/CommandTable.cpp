#include "language/CommandTable.h"

#include <array>

#include "automation/WindowCommand.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/DialogWindow.h"
#include "engine/FlowControl.h"
#include "engine/Options.h"
#include "engine/SimpleCommands.h"
#include "functions/ListCommand.h"
#include "hostcmds/HostCommands.h"
#include "language/CommandWords.h"

namespace kv {

namespace {

// The handler of END and REM. It is not null, so these words still count as known commands.
void Nothing(StatementContext&) {}
void Beep(StatementContext&) { TheHost().MessageBeep(1); }
void Break(StatementContext& ctx) { ctx.BreakHit = true; }
void Dde(StatementContext& ctx) { Engine().OkFlag = DdeCommand(ctx); }
void Run(StatementContext& ctx) { RunCommand(ctx, ShowMode::Normal); }
void RunHidden(StatementContext& ctx) { RunCommand(ctx, ShowMode::Hidden); }
void RunMaximized(StatementContext& ctx) { RunCommand(ctx, ShowMode::Maximized); }
void RunMinimized(StatementContext& ctx) { RunCommand(ctx, ShowMode::Minimized); }

// The handlers in the order of each range's keywords. Those through which
// other programs may look at the script's dialog hand its texts over first.
constexpr std::array<CommandHandler, 3> BelowDHandlers{Beep, ClipboardCommand, Break};
constexpr std::array<CommandHandler, 7> DToEHandlers{
    DialogCommand, ElseCommand,      Nothing,       HandOverTextsThen<Dde>,
    ExitCommand,   DirectoryCommand, ExitWinCommand};
constexpr std::array<CommandHandler, 7> FToMHandlers{
    GosubCommand,   JumpToLabel, IfCommand, HandOverTextsThen<InfoCommand>,
    IniFileCommand, FileCommand, ListCommand};
constexpr std::array<CommandHandler, 10> NToRHandlers{
    RegistryCommand,
    Nothing,
    RepeatCommand,
    HandOverTextsThen<Run>,
    HandOverTextsThen<RunHidden>,
    HandOverTextsThen<RunMaximized>,
    HandOverTextsThen<RunMinimized>,
    PlayCommand,
    OptionCommand,
    ParseCommand};
constexpr std::array<CommandHandler, 7> AboveRHandlers{
    ShiftCommand,
    TitleCommand,
    UntilCommand,
    HandOverTextsThen<WaitCommand>,
    HandOverTextsThen<WindowCommand>,
    HandOverTextsThen<WarnCommand>,
    HandOverTextsThen<ShellCommand>};

// Their checks, in the same order: commands whose words a run can refuse.
// GOTO, GOSUB, IF, ELSE and UNTIL need the other lines and are the checker's own.
constexpr std::array<CommandCheck, 3> BelowDChecks{nullptr, ClipboardCommandCheck, nullptr};
constexpr std::array<CommandCheck, 7> DToEChecks{
    DialogCommandCheck, nullptr, nullptr, DdeCommandCheck, nullptr, DirectoryCommandCheck,
    ExitWinCommandCheck};
constexpr std::array<CommandCheck, 7> FToMChecks{
    nullptr,         nullptr, nullptr, FirstParameterRequired, IniFileCommandCheck, FileCommandCheck,
    ListCommandCheck};
constexpr std::array<CommandCheck, 10> NToRChecks{
    RegistryCommandCheck,   nullptr,
    nullptr,                FirstParameterRequired,
    FirstParameterRequired, FirstParameterRequired,
    FirstParameterRequired, FirstParameterRequired,
    OptionCommandCheck,     FirstParameterRequired};
constexpr std::array<CommandCheck, 7> AboveRChecks{
    nullptr, FirstParameterRequired, nullptr, nullptr, WindowCommandCheck, FirstParameterRequired,
    ShellCommandCheck};

// Calls select with the packed table of the word's first-letter range and its handlers.
template <typename Select>
auto InWordRange(std::string_view word, Select select) {
    using namespace CommandWords;
    // The tables compare a to z regardless of case; only the range needs the
    // upper-cased first letter.
    const unsigned char first = static_cast<unsigned char>(UpperAsciiChar(word[0]));
    if (first < 'D') return select(BelowD, BelowDHandlers, BelowDChecks);
    if (first <= 'E') return select(DToE, DToEHandlers, DToEChecks);
    if (first <= 'M') return select(FToM, FToMHandlers, FToMChecks);
    if (first <= 'R') return select(NToR, NToRHandlers, NToRChecks);
    return select(AboveR, AboveRHandlers, AboveRChecks);
}

}  // namespace

CommandHandler FindCommand(std::string_view word) {
    return InWordRange(word, [word](const auto& table, const auto& handlers, const auto&) {
        return table.SelectFrom(handlers, word);
    });
}

CommandCheck FindCommandCheck(std::string_view word) {
    if (word.empty()) return nullptr;
    return InWordRange(word, [word](const auto& table, const auto&, const auto& checks) {
        return table.SelectFrom(checks, word);
    });
}

std::string_view CommandWord(std::string_view word) {
    if (word.empty()) return {};
    return InWordRange(word, [word](const auto& table, const auto&, const auto&) {
        const auto id = table.Select(word);
        return id ? table.Keyword(*id) : std::string_view();
    });
}

}  // namespace kv
