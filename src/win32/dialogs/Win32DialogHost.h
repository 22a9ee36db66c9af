// The real system's host together with the windows this program shows for
// scripts: the script dialog, the input box and the open-file dialog. The
// programs that run scripts use it.
#pragma once

#include "win32/dialogs/DlgFormView.h"
#include "win32/host/Win32Host.h"

namespace kv {

class Win32DialogHost : public Win32Host {
public:
    using Win32Host::Win32Host;

    // Through InputBoxCall and OpenFileDialogCall (src/win32/ui), which tests may replace.
    std::optional<std::string> ShowInputBox(const std::string& caption, const std::string& prompt,
                                            const std::string& defaultText) override;
    // Owned by the script dialog window while there is one, else by the active window.
    std::optional<std::string> ShowOpenFileDialog(OpenFileRequest& request) override;

    DialogView& ScriptDialogView() override { return dialogView_; }
    // Undoes DIALOG CURSOR WAIT.
    void ResetCursor() override;

    // The dialog manager's keys (Tab, Enter, Esc) for the script dialog; true
    // when it took the message. The pumps call it; a message loop of the
    // environment's own must call it too.
    bool TranslateWindowMessage(MSG& message) override;
    // The script dialog's pending control texts reach its controls.
    void BeforeQueueCheck() override;

private:
    Win32DialogView dialogView_;
};

}  // namespace kv
