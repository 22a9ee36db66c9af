// Names of a script's files, and the question asked before a changed script
// is left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The editor's caption while the script has no file.
inline constexpr std::string_view UntitledCaption = "Untitled.KVS";

// New, Open, Save As, the recent files and closing compare case-blind.
bool IsUntitled(std::string_view caption);
// Save compares exactly.
bool IsExactlyUntitled(std::string_view caption);

// The name with its extension (the part after the last dot of the last path
// element) replaced, or the extension appended when it has none.
std::string ChangeFileExtension(std::string_view fileName, std::string_view extension);

// The previous version, kept by Save.
std::string BackupFileName(std::string_view scriptFile);
// The copy of the editor's text that Run hands to the runtime; never the
// script itself, even for a script that carries the copy's extension.
std::string RunCopyFileName(std::string_view caption);
// Save writes here first and then puts the file in place.
std::string SaveTempFileName(std::string_view scriptFile);

// The device a file name stands for (CON, PRN, AUX, NUL, COM1 to COM9, LPT1
// to LPT9, CONIN$, CONOUT$), in capitals: the system opens the device for
// such a name in any folder, with any extension and trailing blanks.
std::optional<std::string> DeviceNameOf(std::string_view fileName);

// Where Save As starts: the script's own file, or for a script without one
// no name, in the folder of the script opened last (none: the dialog's own).
struct SaveAsStart {
    std::string FileName;
    std::string Folder;
};
SaveAsStart SaveAsProposal(std::string_view caption, std::string_view lastOpened);

// The text of QuerySave's Yes/No/Cancel box.
std::string QuerySaveQuestion(std::string_view caption);
// Save's Yes/No box when the script's file may not be written.
std::string SaveAsInsteadQuestion(std::string_view reason);

}  // namespace kv
