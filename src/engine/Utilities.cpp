#include "engine/Utilities.h"

#include <charconv>
#include <cstdint>

#include "engine/Readers.h"

namespace kv {

namespace {

constexpr std::size_t ShortNameBufferSize = 128;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string TextUpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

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

std::string NumberToText(std::int32_t value) {
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

bool ParseInteger(const std::string& text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '$') {
        std::size_t digits = text.size() - i - 1;
        if (digits < 1 || digits > 8) return false;
        std::uint32_t pattern = 0;
        for (std::size_t k = i + 1; k < text.size(); ++k) {
            int d = HexDigit(text[k]);
            if (d < 0) return false;
            pattern = pattern << 4 | static_cast<std::uint32_t>(d);
        }
        value = static_cast<std::int32_t>(pattern);
        return true;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 2147483648LL) return false;
    }
    std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX) return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::int32_t TextToNumber(const std::string& text) {
    if (text.empty()) return 0;
    std::int32_t value = 0;
    return ParseInteger(text, value) ? value : NotANumber;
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
                      const std::string& directory) {
    Host& host = TheHost();
    EngineState& engine = Engine();
    ShellStartResult start = host.ShellStart({verb, file, parameters, directory, showMode});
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
