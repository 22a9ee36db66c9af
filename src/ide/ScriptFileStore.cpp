/*
 * Moves script text between the editor and the disk, with every file operation made through the
 * Host passed in. Saving keeps a fixed order, temporary file, backup, swap, so that the new text
 * is completely written before the old file is touched.
 */
#include "ide/ScriptFileStore.h"

#include "engine/Errors.h"
#include "ide/ScriptFileText.h"
#include "ide/ScriptFiles.h"

namespace kv {

namespace {

[[noreturn]] void CannotWrite(const std::string& fileName, const std::string& why) {
    throw KvError("Cannot save " + fileName + ": " + why);
}

}  // namespace

std::string LoadScriptFile(Host& host, const std::string& fileName) {
    std::optional<std::string> bytes = host.ReadFileBytes(fileName);
    if (!bytes) throw KvError("Cannot open " + fileName + ": the file could not be read.");
    return ScriptTextFromBytes(*bytes, fileName);
}

void SaveScriptFile(Host& host, const std::string& fileName, const std::string& text) {
    // A name with no file yet skips the stamp test, so a first save can go on.
    if (host.FileExists(fileName) && !host.WritableFileStamp(fileName))
        CannotWrite(fileName, "the file is read-only or in use.");
    std::string temp = SaveTempFileName(fileName);
    if (!host.WriteFileBytes(temp, text)) {
        host.RemoveFile(temp);
        CannotWrite(fileName, "the file could not be written.");
    }
    std::string backup = BackupFileName(fileName);
    host.RemoveFile(backup);   // the backup steps fail silently
    bool backedUp = host.MoveFileTo(fileName, backup);
    if (host.MoveFileTo(temp, fileName)) return;
    // Without a backup the old script may still hold the name and block the move, so it is
    // overwritten instead.
    bool replaced = !backedUp && host.CopyFileTo(temp, fileName, false);
    host.RemoveFile(temp);
    if (replaced) return;
    // The old file was moved away and nothing took its name, so it is moved back.
    if (backedUp) host.MoveFileTo(backup, fileName);
    CannotWrite(fileName, "the file could not be put in place.");
}

std::string WriteRunCopy(Host& host, const std::string& caption, const std::string& text) {
    std::string copy = RunCopyFileName(caption);
    if (!host.WriteFileBytes(copy, text)) {
        host.RemoveFile(copy);
        throw KvError("Cannot write " + copy + ": the run copy of the script could not be written.");
    }
    return copy;
}

}  // namespace kv
