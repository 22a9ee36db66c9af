#include "win32/ide/MessageFilter.h"

#include "win32/ide/HelpWin.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/MainWin.h"
#include "win32/ide/WatchWin.h"
#include "win32/ui/KeyboardMenu.h"

namespace kv {

bool FilterEnvironmentMessage(TMainWin& main, MSG& message) {
    HWND find = main.Editor().FindDialog();
    if (find && ::IsDialogMessageA(find, &message)) return true;
    if (THelpWin* help = HelpViewer(); help && help->TakeDialogKeys(message)) return true;
    HWND active = ::GetActiveWindow();
    // The shortcuts of the Run menu also act from the debug window and from
    // Check Script's findings.
    TWatchWin* debugWindow = main.Run().DebugWindow();
    if (active != main.Handle() && active != main.Editor().Handle() &&
        !(debugWindow && active == debugWindow->Handle()) &&
        !(main.CheckWindow() && active == main.CheckWindow()))
        return false;
    const std::optional<LPARAM> menuKey = ui::KeyboardMenuKey(message);
    if (::TranslateAcceleratorA(main.Handle(), main.Accelerators(), &message)) return true;
    // The editor and the debug window have no menu bar of their own: their
    // menu keys open the main window's.
    if (!menuKey || active == main.Handle()) return false;
    ::SendMessageA(main.Handle(), WM_SYSCOMMAND, SC_KEYMENU, *menuKey);
    return true;
}

}  // namespace kv
