#include "ide/MakeExe.h"

#include "engine/Errors.h"
#include "ide/BuiltExecutable.h"
#include "ide/LauncherIcon.h"
#include "ide/ScriptFiles.h"

namespace kv {

namespace {

[[noreturn]] void CannotWrite(const std::string& exeFileName, const std::string& why) {
    throw KvError("Cannot write " + exeFileName + ": " + why);
}

std::string ReadIconFile(Host& host, const std::string& iconFileName) {
    if (iconFileName.empty()) return {};
    std::optional<std::string> bytes = host.ReadFileBytes(iconFileName);
    if (!bytes) throw KvError("Cannot read " + iconFileName + ": the file could not be read.");
    std::optional<std::string> icon = LauncherIconFileFrom(*bytes);
    if (!icon) throw KvError(iconFileName + ": " + std::string(IconRejectedText));
    return std::move(*icon);
}

// The old file steps aside until the new one is in place, and comes back
// when it cannot be.
void PutInPlace(Host& host, const std::string& temp, const std::string& exeFileName) {
    const std::string aside = exeFileName + ".~ex";
    host.RemoveFile(aside);
    const bool existed = host.FileExists(exeFileName);
    if (existed && !host.MoveFileTo(exeFileName, aside)) {
        host.RemoveFile(temp);
        CannotWrite(exeFileName, "the file is in use.");
    }
    if (host.MoveFileTo(temp, exeFileName)) {
        if (existed) host.RemoveFile(aside);
        return;
    }
    host.RemoveFile(temp);
    if (existed) host.MoveFileTo(aside, exeFileName);
    CannotWrite(exeFileName, "the file could not be put in place.");
}

}  // namespace

std::string ExeFileNameFor(std::string_view scriptCaption) {
    return ChangeFileExtension(scriptCaption, ".EXE");
}

std::string ExeDisplayName(std::string_view exeFileName) {
    const std::size_t separator = exeFileName.find_last_of("\\:");
    return std::string(separator == std::string_view::npos ? exeFileName
                                                           : exeFileName.substr(separator + 1));
}

void MakeExecutable(Host& host, std::string_view launcher, const std::string& exeFileName,
                    const std::string& scriptFileName, const std::string& iconFileName,
                    std::string_view scriptText) {
    // Replacing one of its own inputs would destroy it.
    if (host.SameFile(exeFileName, scriptFileName))
        CannotWrite(exeFileName, "that is the script file itself.");
    if (!iconFileName.empty() && host.SameFile(exeFileName, iconFileName))
        CannotWrite(exeFileName, "that is the icon file itself.");
    const std::string image =
        BuildExecutableImage(launcher, ReadIconFile(host, iconFileName), scriptText);
    if (host.FileExists(exeFileName) && !host.WritableFileStamp(exeFileName))
        CannotWrite(exeFileName, "the file is read-only or in use.");
    // Appended, so that no name of the executable can be one of these.
    const std::string temp = exeFileName + ".$ex";
    if (!host.WriteFileBytes(temp, image)) {
        host.RemoveFile(temp);
        CannotWrite(exeFileName, "the file could not be written.");
    }
    PutInPlace(host, temp, exeFileName);
}

}  // namespace kv
