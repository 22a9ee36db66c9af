// The system's open-file dialog, driven by an OpenFileRequest.
#pragma once

#include <optional>
#include <string>

#include "host/Host.h"
#include "win32/host/WinApi.h"

namespace kv {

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
