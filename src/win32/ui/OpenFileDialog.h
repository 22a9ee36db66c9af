// The system's open-file dialog, driven by an OpenFileRequest.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/Host.h"
#include "win32/host/WinApi.h"

#include <commdlg.h>

namespace kv {

// Room for a long path; the dialog reports a longer choice as a failure.
inline constexpr std::size_t FileNameRoom = 4096;
// The explorer look, sizing, no read-only box and the current directory left alone.
inline constexpr DWORD FileDialogFlags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;

// What every file dialog of the program starts from: the owner, the filter
// (pairs of zero-ended texts, one more zero at the end), room for a long path
// holding the file name to start with, and the explorer look, sizing, no
// read-only box and the current directory left alone. Not to be copied: the
// record points into the room.
class FileDialogSetup {
public:
    FileDialogSetup(HWND owner, const char* filter, const std::string& fileName);
    FileDialogSetup(const FileDialogSetup&) = delete;
    FileDialogSetup& operator=(const FileDialogSetup&) = delete;

    OPENFILENAMEA Dialog{};
    // The file name as the dialog left it.
    std::string FileName() const { return fileName_.data(); }

private:
    std::vector<char> fileName_;
};

// Shows the dialog and waits for it: the chosen file's full path, nothing when
// cancelled. The request's file name and filter index come back as the user
// left them. The process's current directory is left alone.
std::optional<std::string> RunOpenFileDialog(HWND owner, OpenFileRequest& request);

// The call the program's open-file dialogs go through; tests replace it to
// answer without a window.
using OpenFileDialogFunction = std::optional<std::string> (*)(HWND owner,
                                                              OpenFileRequest& request);
extern OpenFileDialogFunction OpenFileDialogCall;

}  // namespace kv
