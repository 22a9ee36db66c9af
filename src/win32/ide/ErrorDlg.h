// TErrorDlg: where and why a script stopped, with the line number, the
// line's text and the message.
#pragma once

#include "ide/ErrorDialogText.h"
#include "win32/host/WinApi.h"

namespace kv {

class TErrorDlg {
public:
    // Filled by FillErrorDialog or FillExceptionDialog.
    explicit TErrorDlg(ErrorDialogTexts texts) : texts_(std::move(texts)) {}
    // Centred on the screen until OK, Esc or its close box; Help opens the
    // entry of the error's code in the error messages' help topic and leaves
    // the dialog open.
    void ShowModal(HWND owner);

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    ErrorDialogTexts texts_;
};

// The call through which the environment shows the error dialog; tests
// replace it to read the texts without a window.
using ErrorDialogFunction = void (*)(HWND owner, const ErrorDialogTexts& texts);
extern ErrorDialogFunction ErrorDialogCall;
void ShowErrorDialog(HWND owner, const ErrorDialogTexts& texts);

}  // namespace kv
