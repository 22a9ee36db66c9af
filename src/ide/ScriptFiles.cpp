/*
 * Derives the file names and questions for a script purely from strings, without looking at the
 * disk. The backup, run copy and temporary names all go through BesideScript, which keeps them
 * different from the script's own name. Each has its own extension, so for an ordinary script they
 * also differ from one another.
 */
#include "ide/ScriptFiles.h"

#include "support/Text.h"

namespace kv {

bool IsUntitled(std::string_view caption) {
    return EqualsIgnoringAsciiCase(caption, UntitledCaption);
}

bool IsExactlyUntitled(std::string_view caption) { return caption == UntitledCaption; }

std::string ChangeFileExtension(std::string_view fileName, std::string_view extension) {
    // Searching for separators together with the dot keeps a dot in a folder name from counting:
    // for "a.b\c" the backslash is found last, so the extension is appended.
    std::size_t dot = fileName.find_last_of(".\\:/");
    std::string_view stem =
        dot != std::string_view::npos && fileName[dot] == '.' ? fileName.substr(0, dot) : fileName;
    return std::string(stem) + std::string(extension);
}

namespace {

// A name beside the script with another extension; when that would be the
// script's own name, the extension is added to the whole name instead.
std::string BesideScript(std::string_view scriptFile, std::string_view extension) {
    std::string name = ChangeFileExtension(scriptFile, extension);
    // For "x.@KV" the run copy would be "x.@kv", the same file to a case-blind system, so the
    // result becomes "x.@KV.@kv".
    if (EqualsIgnoringAsciiCase(name, scriptFile)) name = std::string(scriptFile) + std::string(extension);
    return name;
}

}  // namespace

std::string BackupFileName(std::string_view scriptFile) { return BesideScript(scriptFile, ".~kv"); }

std::string RunCopyFileName(std::string_view caption) { return BesideScript(caption, ".@kv"); }

std::string SaveTempFileName(std::string_view scriptFile) {
    return BesideScript(scriptFile, ".$kv");
}

std::optional<std::string> DeviceNameOf(std::string_view fileName) {
    std::string_view name = fileName;
    if (name.ends_with(':')) name.remove_suffix(1);   // "NUL:" names the device too
    if (std::size_t slash = name.find_last_of("\\/:"); slash != std::string_view::npos)
        name = name.substr(slash + 1);
    // Cuts at the first dot, not the last, so "C:\docs\con.a.kvs" yields CON. Without a dot the
    // whole name is kept.
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    std::string device = UpperAscii(std::string(name));
    static constexpr std::string_view Fixed[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (std::string_view fixed : Fixed)
        if (device == fixed) return device;
    // COM1 matches, while COM0 and COM10 are ordinary names.
    const bool numbered = device.size() == 4 && (device.starts_with("COM") || device.starts_with("LPT")) &&
                          device[3] >= '1' && device[3] <= '9';
    if (numbered) return device;
    return std::nullopt;
}

SaveAsStart SaveAsProposal(std::string_view caption, std::string_view lastOpened) {
    if (!IsUntitled(caption)) return {std::string(caption), {}};
    const std::size_t slash = lastOpened.find_last_of("\\/");
    // Without a separator there is no folder to offer, so both fields stay empty.
    if (slash == std::string_view::npos) return {};
    // The separator is kept: "C:\a.kvs" gives "C:\", whereas "C:" alone would mean the drive's
    // current folder.
    return {{}, std::string(lastOpened.substr(0, slash + 1))};
}

std::string QuerySaveQuestion(std::string_view caption) {
    return std::string(caption) + " has changed.\rSave changes?";
}

std::string SaveAsInsteadQuestion(std::string_view reason) {
    return std::string(reason) + "\rSave it under another name?";
}

}  // namespace kv
