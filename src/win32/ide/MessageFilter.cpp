#include "win32/ide/MessageFilter.h"

#include "win32/ide/MainWin.h"

namespace kv {

bool FilterEnvironmentMessage(TMainWin& main, MSG& message) {
    HWND find = main.Editor().FindDialog();
    if (find && ::IsDialogMessageA(find, &message)) return true;
    HWND active = ::GetActiveWindow();
    if (active != main.Handle() && active != main.Editor().Handle()) return false;
    return ::TranslateAcceleratorA(main.Handle(), main.Accelerators(), &message) != 0;
}

}  // namespace kv
