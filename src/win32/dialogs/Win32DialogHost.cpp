#include "win32/dialogs/Win32DialogHost.h"

#include "win32/ui/ApplicationCursor.h"
#include "win32/ui/InputBox.h"
#include "win32/ui/OpenFileDialog.h"

namespace kv {

std::optional<std::string> Win32DialogHost::ShowInputBox(const std::string& caption,
                                                         const std::string& prompt,
                                                         const std::string& defaultText) {
    bool taskModal = false;
    return InputBoxCall({BoxOwner(taskModal), caption, prompt, defaultText});
}

std::optional<std::string> Win32DialogHost::ShowOpenFileDialog(OpenFileRequest& request) {
    TDlgForm* dialog = dialogView_.Form();
    // GetActiveWindow sees just the calling thread's windows, so the owner can still be null here.
    HWND owner = dialog ? dialog->Handle() : ::GetActiveWindow();
    return OpenFileDialogCall(owner, request);
}

void Win32DialogHost::ResetCursor() {
    ui::SetBusyCursor(false);
    Win32Host::ResetCursor();
}

bool Win32DialogHost::TranslateWindowMessage(MSG& message) {
    return dialogView_.TranslateDialogMessage(message);
}

void Win32DialogHost::BeforeQueueCheck() { dialogView_.HandOverTexts(); }

}  // namespace kv
