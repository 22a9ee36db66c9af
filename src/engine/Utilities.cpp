#include "engine/Utilities.h"

#include <charconv>
#include <cstdint>

#include "engine/Readers.h"

namespace kv {

namespace {

constexpr std::size_t ShortNameBufferSize = 128;

}  // namespace

void ShowWarning(const std::string& message) {
    Host& host = TheHost();
    host.ShowMessageBox(message, host.ApplicationTitle(), BoxStyle::Warning);
}

bool AskYesNo(const std::string& message) {
    Host& host = TheHost();
    return host.ShowMessageBox(message, host.ApplicationTitle(), BoxStyle::YesNoQuestion) ==
           BoxButton::Yes;
}

void Delay(std::int32_t milliseconds) {
    Host& host = TheHost();
    std::uint32_t start = host.TickCount();
    do host.PumpMessages();
    while (milliseconds > 0 &&
           host.TickCount() - start < static_cast<std::uint32_t>(milliseconds));
}


std::string ResolveFileName(const std::string& name) {
    Host& host = TheHost();
    if (host.FileExists(name)) return host.FullPathName(name);
    EngineState& engine = Engine();
    if (engine.DefaultDirCache.empty())
        engine.DefaultDirCache = host.ReadSettingText("Program", "DefaultDir", "");
    return engine.DefaultDirCache + "\\" + name;
}

std::int32_t ShellRun(const std::string& verb, const std::string& file,
                      const std::string& parameters, bool wait, int showMode,
                      const std::string& directory, bool shellReportsErrors) {
    Host& host = TheHost();
    EngineState& engine = Engine();
    ShellStartResult start = host.ShellStart({verb, file, parameters, directory, showMode, shellReportsErrors});
    std::int32_t result = -1;
    if (start.Started && !wait) {
        result = 0;
    } else if (start.Started && start.Process != 0) {
        engine.RunningProcess = start.Process;
        while (host.WaitForProcess(start.Process, 100) == WaitOutcome::TimedOut)
            host.PumpMessages();
        result = host.ProcessExitCode(start.Process).value_or(-1);
    }
    engine.RunningProcess = 0;
    if (start.Process != 0) host.CloseProcess(start.Process);
    return result;
}

std::string ShortFileName(const std::string& path) {
    std::optional<std::string> shortForm = TheHost().ShortPathName(path);
    if (!shortForm) return path;
    std::string text = TextUpToNul(*shortForm);
    return text.size() < ShortNameBufferSize ? text : path;
}

std::uint16_t ParseAttributeLetters(StatementContext& ctx, const std::string& letters) {
    ctx.AttributeMask = 0;
    ctx.WantName = ctx.WantSize = ctx.WantTime = false;
    for (char c : UpperAscii(letters)) {
        switch (c) {
            case 'A': ctx.AttributeMask |= 32; break;
            case 'D': ctx.AttributeMask |= 16; break;
            case 'H': ctx.AttributeMask |= 2; break;
            case 'R': ctx.AttributeMask |= 1; break;
            case 'S': ctx.AttributeMask |= 4; break;
            case 'V': ctx.AttributeMask |= 8; break;
            case 'F': ctx.WantName = true; break;
            case 'Z': ctx.WantSize = true; break;
            case 'T': ctx.WantTime = true; break;
            default: break;
        }
    }
    if (!ctx.WantSize && !ctx.WantTime) ctx.WantName = true;
    return ctx.AttributeMask;
}

std::string FormatDirEntry(const StatementContext& ctx) {
    if (ctx.AttributeMask != 0 && (ctx.Search.Attributes & ctx.AttributeMask) == 0) return {};
    const EngineState& engine = Engine();
    std::string text;
    auto appendField = [&](const std::string& field) {
        if (!text.empty()) text += engine.FieldSeparator;
        text += field;
    };
    // The entry's own 8.3 name: the bare name would resolve against the
    // current directory rather than the searched one.
    if (ctx.WantName)
        text = engine.ShortFileNames && !ctx.Search.ShortName.empty() ? ctx.Search.ShortName
                                                                       : ctx.Search.Name;
    if (ctx.WantSize) appendField(NumberToText(static_cast<std::int32_t>(ctx.Search.Size)));
    if (ctx.WantTime) appendField(NumberToText(static_cast<std::int32_t>(ctx.Search.Time)));
    return text;
}

}  // namespace kv
