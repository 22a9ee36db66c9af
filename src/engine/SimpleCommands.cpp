#include "engine/SimpleCommands.h"

#include <limits>

#include "engine/EngineWords.h"
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Unattended.h"
#include "engine/Utilities.h"

namespace kv {

namespace {

using EngineWords::ExitWinWord;

// SplitCommandLine cuts longer argument text to this length without an error.
constexpr std::size_t MaxRunArguments = 1024;
// The sound player takes a file name of at most this many characters.
constexpr std::size_t MaxSoundFileName = 255;
constexpr std::int32_t DefaultSleepTime = 50;
constexpr std::int32_t MaxSleepTime = 60000;

// ExitWindowsEx flags.
constexpr std::uint32_t ShutDown = 1;
constexpr std::uint32_t Reboot = 2;
// The power-off flag 8 combined with the shut-down flag 1.
constexpr std::uint32_t PowerOff = 9;

bool IsWaitWord(const std::string& text) { return EqualsIgnoringAsciiCase(text, "WAIT"); }

// RUN and SHELL: the outcome goes to @RETCODE and OkFlag.
void StartProgram(const ShellRequest& request, bool wait) {
    // Only -1 counts as failure: a program that ends with code 3 still sets OkFlag, and one that
    // is not waited for gives 0 once started.
    const std::int32_t result = ShellRun(request, wait);
    Engine().LastExitCode = result;
    Engine().OkFlag = result != -1;
}

// SleepTime as OPTION left it, kept to a sane pause.
std::int32_t PollInterval() {
    std::int32_t sleep = Engine().SleepTime;
    // A setting of 0 stays 0, 90000 becomes 60000, and a negative one becomes 50.
    if (sleep < 0 || sleep == NotANumber) return DefaultSleepTime;
    return std::min(sleep, MaxSleepTime);
}

// No word, or one found nowhere, shuts down; a word found between the
// keywords is refused.
bool ExitWinWordRefused(std::size_t position) {
    return position != 0 && !EngineWords::ExitWin.AtPosition(position);
}

}  // namespace

void ScriptMessageBox(const std::string& text, BoxStyle style) {
    EngineState& engine = Engine();
    if (text.empty()) {
        engine.ErrorCode = Err::MissingParameter;
        return;
    }
    const BoxButton pressed = engine.Unattended
                                  ? AnswerUnattended(text, style)
                                  : TheHost().ShowMessageBox(text, engine.MessageTitle, style);
    engine.OkFlag = pressed == BoxButton::Ok || pressed == BoxButton::Yes;
}

void InfoCommand(StatementContext& ctx) { ScriptMessageBox(RequiredParameter(ctx), BoxStyle::Info); }

void WarnCommand(StatementContext& ctx) {
    ScriptMessageBox(RequiredParameter(ctx), BoxStyle::Warning);
}

void TitleCommand(StatementContext& ctx) {
    std::string text = RequiredParameter(ctx);
    if (!ErrorSet()) Engine().MessageTitle = text;
}

void ShiftCommand(StatementContext&) {
    auto& variables = Engine().Variables;
    // Runs upwards so that each value is read before it is overwritten; downwards, the old ninth
    // would fill every place. Element 0 is not touched.
    for (std::size_t k = 1; k <= 8; ++k) variables[k] = variables[k + 1];
    variables[9].clear();
}

void ParseCommand(StatementContext& ctx) {
    const std::string targets = RequiredParameter(ctx);
    if (ErrorSet()) return;
    std::string text = NextParameter(ctx);
    SplitIntoVariables(text, targets, Engine().FieldSeparator);
}

void PlayCommand(StatementContext& ctx) {
    std::string name = RequiredParameter(ctx);
    if (ErrorSet()) return;
    const std::string file = ResolveFileName(name).substr(0, MaxSoundFileName);
    bool synchronous = IsWaitWord(NextParameter(ctx));
    TheHost().PlaySoundFile(file, synchronous);
}

// Looks for the first blank outside quotes and removes the quote pairs on the way. For "C:\My
// App\a.exe" /x the opening quote goes, the search jumps to the closing one and removes it too,
// and i lands on the blank before /x. Quotes in the arguments stay.
ProgramAndArguments SplitCommandLine(const std::string& command) {
    std::string text = command;
    std::size_t i = 0;
    while (i < text.size() && text[i] != ' ') {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        text.erase(i, 1);
        std::size_t close = text.find('"', i);
        // Without a closing quote the rest, blanks included, belongs to the program and there are
        // no arguments.
        if (close == std::string::npos) return {text, {}};
        text.erase(close, 1);
        i = close;
    }
    if (i + 1 >= text.size()) return {text, {}};
    std::size_t argumentStart = text.find_first_not_of(' ', i + 1);
    std::string arguments =
        argumentStart == std::string::npos ? std::string() : text.substr(argumentStart);
    arguments.resize(std::min(arguments.size(), MaxRunArguments));
    return {text.substr(0, i), arguments};
}

void RunCommand(StatementContext& ctx, int showMode) {
    std::string command = RequiredParameter(ctx);
    if (ErrorSet()) return;
    ProgramAndArguments split = SplitCommandLine(command);
    bool wait = IsWaitWord(NextParameter(ctx));
    StartProgram({.Verb = "open",
                  .File = split.Program,
                  .Parameters = split.Arguments,
                  .ShowMode = showMode},
                 wait);
}

void ShellCommand(StatementContext& ctx) {
    // The reads follow the script's order: verb, file, parameters, directory, then WAIT. Only the
    // file is required.
    std::string verb = NextParameter(ctx);
    std::string file = RequiredParameter(ctx);
    std::string parameters = NextParameter(ctx);
    std::string directory = NextParameter(ctx);
    if (ErrorSet()) return;
    bool wait = IsWaitWord(NextParameter(ctx));
    StartProgram({.Verb = verb,
                  .File = file,
                  .Parameters = parameters,
                  .Directory = directory,
                  .ShowMode = ShowMode::Normal},
                 wait);
}

void WaitCommand(StatementContext& ctx) {
    EngineState& engine = Engine();
    Host& host = TheHost();
    std::uint32_t last = host.TickCount();
    std::int64_t timeout = std::numeric_limits<std::int32_t>::max();
    bool timed = false;
    bool forEvents = false;
    bool first = true;
    for (;;) {
        std::string parameter = NextParameter(ctx);
        if (!first && parameter.empty()) break;
        first = false;
        if (EqualsIgnoringAsciiCase(parameter, "EVENT")) {
            forEvents = true;
        } else {
            std::int32_t seconds = 0;
            if (!ParseInteger(parameter, seconds) || seconds < 1) seconds = 1;
            timeout = std::int64_t{seconds} * 1000;
            timed = true;
        }
    }
    // Only a person makes the events that would end it.
    if (forEvents && !timed && engine.EventText.empty()) RequirePerson("WAIT EVENT");
    // The time is summed poll by poll, each step taken modulo 2^32, so that
    // neither the counter's wrap-around nor a wait longer than it can count ends it.
    std::int64_t elapsed = 0;
    do {
        host.Sleep(PollInterval());
        host.PumpMessages();
        const std::uint32_t now = host.TickCount();
        elapsed += now - last;
        last = now;
    } while (elapsed < timeout && !(forEvents && !engine.EventText.empty()) &&
             !engine.StopRequested);
    if (forEvents && elapsed >= timeout && engine.EventText.empty()) engine.EventText = "TIMER";
}

void ExitWinCommand(StatementContext& ctx) {
    const std::size_t position = EngineWords::ExitWin.Position(NextParameter(ctx));
    if (ExitWinWordRefused(position)) {
        Engine().ErrorCode = Err::InvalidParameter;
        return;
    }
    std::uint32_t flags = ShutDown;
    if (const std::optional<ExitWinWord> word = EngineWords::ExitWin.AtPosition(position)) {
        switch (*word) {
            case ExitWinWord::ShutDown: flags = ShutDown; break;
            case ExitWinWord::PowerOff: flags = PowerOff; break;
            case ExitWinWord::Reboot: flags = Reboot; break;
        }
    }
    TheHost().ShutdownSystem(flags);
}

std::int32_t ExitWinCommandCheck(WrittenParameters& parameters) {
    const std::optional<std::string> word = parameters.Next();
    if (!parameters.NeedWord(word)) return parameters.Outcome(0);
    const bool refused = ExitWinWordRefused(EngineWords::ExitWin.Position(*word));
    return parameters.Outcome(refused ? Err::InvalidParameter : 0);
}

std::int32_t ShellCommandCheck(WrittenParameters& parameters) {
    // The verb, the file (required), its parameters and the folder are read
    // before any is judged.
    parameters.Next();
    parameters.Required();
    parameters.Next();
    parameters.Next();
    return parameters.Outcome(0);
}

}  // namespace kv
