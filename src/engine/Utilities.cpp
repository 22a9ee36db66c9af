/*
 * Helpers around the host: boxes, waiting, file names, running programs and directory entries.
 * ShellRun starts a program and, when asked, waits while messages keep being handled.
 * ParseAttributeLetters turns option letters into a DirListing, which FormatDirEntry then uses to
 * filter an entry and lay out its fields. The default directory and the running process are kept
 * in the engine state.
 */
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
    // Messages are handled once even for a delay of 0 or less. The unsigned difference stays right
    // when the tick counter wraps.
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
    // This path is not checked for existence, so the caller gets one even for a file found
    // nowhere.
    return engine.DefaultDirCache + "\\" + name;
}

std::int32_t ShellRun(const ShellRequest& request, bool wait) {
    Host& host = TheHost();
    EngineState& engine = Engine();
    ShellStartResult start = host.ShellStart(request);
    // Stays -1 when the start fails, or when waiting was asked for but no process handle came
    // back.
    std::int32_t result = -1;
    if (start.Started && !wait) {
        result = 0;
    } else if (start.Started && start.Process != 0) {
        engine.RunningProcess = start.Process;
        // Waits in slices of 100 ms so that messages are handled in between.
        while (host.WaitForProcess(start.Process, 100) == WaitOutcome::TimedOut)
            host.PumpMessages();
        result = host.ProcessExitCode(start.Process).value_or(-1);
    }
    // Cleared before the handle is closed, so that the engine state does not keep a closed one. A
    // start without waiting comes here too, as its handle must also be released.
    engine.RunningProcess = 0;
    if (start.Process != 0) host.CloseProcess(start.Process);
    return result;
}

std::string ShortFileName(const std::string& path) {
    std::optional<std::string> shortForm = TheHost().ShortPathName(path);
    if (!shortForm) return path;
    std::string text = TextUpToNul(*shortForm);
    // 127 characters still pass; from 128 on the given path is returned.
    return text.size() < ShortNameBufferSize ? text : path;
}

DirListing ParseAttributeLetters(const std::string& letters) {
    DirListing listing;
    for (char c : UpperAscii(letters)) {
        switch (c) {
            case 'A': listing.AttributeMask |= FileAttribute::Archive; break;
            case 'D': listing.AttributeMask |= FileAttribute::Directory; break;
            case 'H': listing.AttributeMask |= FileAttribute::Hidden; break;
            case 'R': listing.AttributeMask |= FileAttribute::ReadOnly; break;
            case 'S': listing.AttributeMask |= FileAttribute::System; break;
            case 'V': listing.AttributeMask |= FileAttribute::Volume; break;
            case 'F': listing.WantName = true; break;
            case 'Z': listing.WantSize = true; break;
            case 'T': listing.WantTime = true; break;
            default: break;
        }
    }
    // ZH asks for the size of hidden entries alone; without Z or T the name is listed even if F is
    // absent.
    if (!listing.WantSize && !listing.WantTime) listing.WantName = true;
    return listing;
}

std::string FormatDirEntry(const DirListing& listing, const DirEntry& entry) {
    // One shared attribute bit is enough, and a mask of 0 lets each entry through. Empty text
    // marks an entry as filtered out.
    if (listing.AttributeMask != 0 && (entry.Attributes & listing.AttributeMask) == 0) return {};
    const EngineState& engine = Engine();
    std::string text;
    auto appendField = [&](const std::string& field) {
        if (!text.empty()) text += engine.FieldSeparator;
        text += field;
    };
    // The entry's own 8.3 name: the bare name would resolve against the
    // current directory rather than the searched one.
    if (listing.WantName)
        text = engine.ShortFileNames && !entry.ShortName.empty() ? entry.ShortName : entry.Name;
    if (listing.WantSize) appendField(NumberToText(static_cast<std::int32_t>(entry.Size)));
    if (listing.WantTime) appendField(NumberToText(static_cast<std::int32_t>(entry.Time)));
    return text;
}

}  // namespace kv
