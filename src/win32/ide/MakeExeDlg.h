// TMakeEXEDlg: turns the editor's script into an executable, with the
// launcher's icon or one chosen from an icon file.
#pragma once

#include <exception>
#include <string>

#include "host/Host.h"
#include "win32/host/Handles.h"
#include "win32/host/WinApi.h"

namespace kv {

class TMakeEXEDlg {
public:
    // The editor's caption and text, as they are when Make EXE is chosen.
    TMakeEXEDlg(Host& host, std::string caption, std::string text);
    // Centred on the screen until OK (which builds), Cancel, Esc or its close
    // box. A build that fails closes the dialog and throws from here.
    void ShowModal(HWND owner);

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void FormCreate();
    void ChangeIconBtnClick();
    void OKBtnClick();
    void HelpBtnClick();
    // The picture of an icon file of the launcher's form, and the name beside it.
    void ShowIcon(const std::string& launcherIconFile, const std::string& name);
    // The launcher's own icon, and "(default)": what a build without a
    // chosen icon file gives.
    void ShowDefaultIcon();

    Host& host_;
    HWND dialog_ = nullptr;
    std::string caption_, text_;
    std::string ExeFileName, IconFileName;
    OpenFileRequest iconRequest_;
    IconHandle shownIcon_;
    std::exception_ptr failure_;
};

// The call through which the editor's Make EXE shows the dialog.
using MakeExeDialogFunction = void (*)(HWND owner, const std::string& caption,
                                       const std::string& text);
extern MakeExeDialogFunction MakeExeDialogCall;
void ShowMakeExeDialog(HWND owner, const std::string& caption, const std::string& text);

}  // namespace kv
