#include "win32/ui/StatusBar.h"

namespace kv::ui {

int PlaceStatusBar(HWND parent, HWND statusBar) {
    RECT client{};
    ::GetClientRect(parent, &client);
    // The bar sizes and places itself when told that its parent changed size.
    ::SendMessageA(statusBar, WM_SIZE, 0, 0);
    RECT status{};
    ::GetWindowRect(statusBar, &status);
    return client.bottom - (status.bottom - status.top);
}

}  // namespace kv::ui
