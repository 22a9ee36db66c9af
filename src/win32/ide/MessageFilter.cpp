#include "win32/ide/MessageFilter.h"

#include "win32/ide/HelpWin.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/MainWin.h"
#include "win32/ide/WatchWin.h"

namespace kv {

bool FilterEnvironmentMessage(TMainWin& main, MSG& message) {
    HWND find = main.Editor().FindDialog();
    if (find && ::IsDialogMessageA(find, &message)) return true;
    if (THelpWin* help = HelpViewer(); help && help->TakeDialogKeys(message)) return true;
    HWND active = ::GetActiveWindow();
    // The shortcuts of the Run menu also act from the debug window.
    TWatchWin* debugWindow = main.Run().DebugWindow();
    if (active != main.Handle() && active != main.Editor().Handle() &&
        !(debugWindow && active == debugWindow->Handle()))
        return false;
    return ::TranslateAcceleratorA(main.Handle(), main.Accelerators(), &message) != 0;
}

}  // namespace kv
