// FILE and DIRECTORY: copying, renaming, deleting and re-dating files, and
// creating, changing and removing directories. Refusals of the file system
// only make OkFlag false; a line whose parameters failed to evaluate changes
// nothing, so a garbled name or option never reaches a file.
#include <optional>
#include <vector>

#include "engine/Readers.h"
#include "hostcmds/HostCommandWords.h"
#include "hostcmds/HostCommands.h"
#include "hostcmds/SubCommand.h"
#include "support/DateTime.h"

namespace kv {

namespace {

using HostCommandWords::DirectoryWord;
using HostCommandWords::FileWord;

// 'FILE COPY,<file>,<destination>[,WARNOVERWRITE]'
void FileCopy(StatementContext& ctx, const std::string& file) {
    const std::string destination = RequiredParameter(ctx);
    const bool warnOverwrite = EqualsIgnoringAsciiCase(NextParameter(ctx), "WARNOVERWRITE");
    if (ErrorSet()) return;
    Engine().OkFlag = TheHost().CopyFileTo(file, destination, warnOverwrite);
}

// 'FILE RENAME,<file>,<destination>': fails when the destination exists.
void FileRename(StatementContext& ctx, const std::string& file) {
    const std::string destination = RequiredParameter(ctx);
    if (ErrorSet()) return;
    Engine().OkFlag = TheHost().MoveFileTo(file, destination);
}

// 'FILE SETDATE,<file>[,<time>[,<date>]]': a missing or unreadable time or
// date keeps that part of the file's own date-time.
void FileSetDate(StatementContext& ctx, const std::string& file) {
    Host& host = TheHost();
    EngineState& engine = Engine();
    const std::optional<std::uint32_t> stamp = host.WritableFileStamp(file);
    if (!stamp) {
        engine.OkFlag = false;
        return;
    }
    const std::string timeText = NextParameter(ctx);
    const std::string dateText = NextParameter(ctx);
    if (ErrorSet()) return;

    const LocaleSettings& locale = host.Locale();
    LocalDateTime value;
    UnpackStamp(static_cast<std::int32_t>(*stamp), value);
    LocalDateTime date;
    if (ReadDate(dateText, locale, host.Now().Year, date)) {
        value.Year = date.Year;
        value.Month = date.Month;
        value.Day = date.Day;
    }
    ReadTimeOfDay(timeText, locale, value);

    // A date the packed stamp cannot hold (before 1980, from 2100 on, or a
    // file's own unreadable date) is not written.
    const std::int32_t packed = PackStamp(value);
    LocalDateTime check;
    engine.OkFlag = packed != 0 && UnpackStamp(packed, check) &&
                    host.SetFileStamp(file, static_cast<std::uint32_t>(packed));
}

// Creates the directory and, from the outermost missing one inwards, its
// missing parents. A directory that exists already counts as a failure.
bool CreateDirectoryPath(const std::string& path) {
    // No level of a path the system cannot take can be created.
    if (path.size() > MaxSystemPathLength) return false;
    Host& host = TheHost();
    // Walk outwards until a creation succeeds; each failed prefix waits for
    // its parent, kept as the position where it ends. Iterative, so a path of
    // many levels cannot exhaust the stack.
    std::vector<std::size_t> waiting;
    std::string current = path;
    while (!host.MakeDirectory(current)) {
        const std::size_t slash = current.rfind('\\');
        if (slash == std::string::npos) return false;
        waiting.push_back(current.size());
        current.resize(slash);
    }
    for (auto end = waiting.rbegin(); end != waiting.rend(); ++end) {
        current.append(path, current.size(), *end - current.size());
        if (!host.MakeDirectory(current)) return false;
    }
    return true;
}

}  // namespace

void FileCommand(StatementContext& ctx) {
    const std::string word = RequiredParameter(ctx);
    const std::string file = RequiredParameter(ctx);
    if (ErrorSet()) return;
    const std::optional<FileWord> sub = SubCommand(word, HostCommandWords::File);
    if (!sub) return;
    switch (*sub) {
        case FileWord::Copy: FileCopy(ctx, file); break;
        case FileWord::Rename: FileRename(ctx, file); break;
        case FileWord::Delete: Engine().OkFlag = TheHost().RemoveFile(file); break;
        case FileWord::SetDate: FileSetDate(ctx, file); break;
    }
}

std::int32_t FileCommandCheck(WrittenParameters& parameters) {
    const std::optional<std::string> word = parameters.Required();
    parameters.Required();
    return SubCommandOutcome(parameters, word, HostCommandWords::File, Err::InvalidParameter);
}

void DirectoryCommand(StatementContext& ctx) {
    const std::string word = RequiredParameter(ctx);
    const std::string path = RequiredParameter(ctx);
    bool done = true;   // also when nothing was tried because of an error
    if (!ErrorSet()) {
        Host& host = TheHost();
        const std::optional<DirectoryWord> sub = SubCommand(word, HostCommandWords::Directory);
        if (sub) {
            switch (*sub) {
                case DirectoryWord::Create: done = CreateDirectoryPath(path); break;
                case DirectoryWord::Change: done = host.ChangeDirectory(path); break;
                case DirectoryWord::Delete: done = host.RemoveEmptyDirectory(path); break;
            }
        }
    }
    Engine().OkFlag = done;
}

std::int32_t DirectoryCommandCheck(WrittenParameters& parameters) {
    const std::optional<std::string> word = parameters.Required();
    parameters.Required();
    return SubCommandOutcome(parameters, word, HostCommandWords::Directory, Err::InvalidParameter);
}

}  // namespace kv
