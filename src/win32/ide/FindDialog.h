// The editor's find-and-replace dialog: the system's Replace dialog from a
// template of ours with Up and Down, kept clear of the text it finds.
#pragma once

#include "win32/host/WinApi.h"

#include <commdlg.h>

#include <cstddef>

namespace kv {

// Opens the modeless dialog for request (owner, texts, flags); FR_DOWN
// chooses the direction it starts with, wrapAround its "Wrap around" box.
HWND OpenFindDialog(FINDREPLACEA& request, bool wrapAround);
// The direction the dialog's buttons choose.
bool FindDialogSearchesDown(HWND dialog);
// Whether a search that reaches the end goes on from the other end.
bool FindDialogWrapsAround(HWND dialog);
// Moves the dialog, when it would cover the found text (length characters
// at start in the text control), just below or above it.
void KeepFindDialogClear(HWND dialog, HWND textControl, std::size_t start, std::size_t length);

}  // namespace kv
