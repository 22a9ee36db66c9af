#include "win32/ui/StatusBar.h"

#include <commctrl.h>

#include <vector>

#include "win32/ui/DisplayScale.h"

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

void SetStatusPanels(HWND statusBar, std::span<const int> designedEnds) {
    std::vector<int> ends;
    for (int end : designedEnds) ends.push_back(Scaled(end));
    ::SendMessageA(statusBar, SB_SETPARTS, ends.size(), reinterpret_cast<LPARAM>(ends.data()));
}

}  // namespace kv::ui
