/*
 * Loads, saves and copies scripts through the host, turning failed calls into exceptions that
 * carry a readable reason. Loading and saving both refuse device names before touching any file.
 * Saving then checks the target, writes a temporary file and swaps it in by renaming, undoing its
 * steps when one fails.
 */
#include "ide/ScriptFileStore.h"

#include "engine/Errors.h"
#include "ide/ScriptFileText.h"
#include "ide/ScriptFiles.h"

namespace kv {

namespace {

std::string SaveFailure(const std::string& fileName, const std::string& why) {
    return "Cannot save " + fileName + ": " + why;
}

[[noreturn]] void CannotWrite(const std::string& fileName, const std::string& why) {
    throw KvError(SaveFailure(fileName, why));
}

std::string DeviceReason(const std::string& device) {
    return "the name stands for the device " + device + ", not a file.";
}

// The system's read-only mark counts even where the system would let this
// user write the file (an administrator, or Wine run as root).
void RefuseUnwritable(Host& host, const std::string& fileName) {
    std::optional<std::uint32_t> attributes = host.FileAttributes(fileName);
    // A missing file passes, since saving a new script is normal. A directory passes too and is
    // left to the later steps.
    if (!attributes || (*attributes & FileAttribute::Directory)) return;
    if (*attributes & FileAttribute::ReadOnly)
        throw ScriptNotWritable(SaveFailure(fileName, "the file is read-only."));
    if (!host.WritableFileStamp(fileName))
        throw ScriptNotWritable(SaveFailure(
            fileName, "the file may not be written (no write access, or another program has it open)."));
}

}  // namespace

std::string LoadScriptFile(Host& host, const std::string& fileName) {
    if (std::optional<std::string> device = DeviceNameOf(fileName))
        throw KvError("Cannot open " + fileName + ": " + DeviceReason(*device));
    std::optional<std::string> bytes = host.ReadFileBytes(fileName);
    if (!bytes) throw KvError("Cannot open " + fileName + ": the file could not be read.");
    return ScriptTextFromBytes(*bytes, fileName);
}

void SaveScriptFile(Host& host, const std::string& fileName, const std::string& text) {
    if (std::optional<std::string> device = DeviceNameOf(fileName))
        CannotWrite(fileName, DeviceReason(*device));
    RefuseUnwritable(host, fileName);
    std::string temp = SaveTempFileName(fileName);
    if (!host.WriteFileBytes(temp, text)) {
        // A failed write may leave part of a file behind, so it is removed before the throw.
        host.RemoveFile(temp);
        CannotWrite(fileName, "the file could not be written.");
    }
    std::string backup = BackupFileName(fileName);
    host.RemoveFile(backup);   // the backup steps fail silently
    // False also for a new script, which has no old file to move; the rename below then simply
    // gives the temporary file its name.
    bool backedUp = host.MoveFileTo(fileName, backup);
    if (host.MoveFileTo(temp, fileName)) return;
    // Tried only when the old file was not moved away and so may still hold the name.
    bool replaced = !backedUp && host.CopyFileTo(temp, fileName, false);
    // Removed whether or not the copy worked, so neither outcome leaves the temporary file beside
    // the script.
    host.RemoveFile(temp);
    if (replaced) return;
    // The script's name is free at this point, so the old version is moved back before the failure
    // is reported.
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
