/*
 * Opens the system's Replace dialog from a template of the program, reads back the two choices the
 * hook set up in it, and moves it off the text a search has found. The hook runs inside the
 * system's dialog, so the starting state of those buttons travels to it in the request.
 */
#include "win32/ide/FindDialog.h"

#include <dlgs.h>

#include "ide/FindDialogPlace.h"
#include "win32/host/ProcedureGuard.h"
#include "win32/ui/StoredFont.h"

namespace kv {

namespace {

constexpr char TemplateName[] = "KV_REPLACEDIALOG";

// The system's dialog leaves our direction buttons and "Wrap around" to us.
UINT_PTR CALLBACK FindDialogHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    return GuardedProcedure<UINT_PTR>(FALSE, [&]() -> UINT_PTR {
        if (message != WM_INITDIALOG) return FALSE;
        // For this message lParam is the request given to ReplaceTextA, which is how wrapAround
        // arrives here, in lCustData.
        const auto* request = reinterpret_cast<const FINDREPLACEA*>(lParam);
        ::CheckRadioButton(dialog, rad1, rad2, (request->Flags & FR_DOWN) ? rad2 : rad1);
        ::CheckDlgButton(dialog, chx3, request->lCustData ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    });
}

ScreenBox BoxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

POINT PointOfOffset(HWND textControl, std::size_t offset) {
    const LRESULT packed = ::SendMessageA(textControl, EM_POSFROMCHAR, offset, 0);
    // The position is packed as two 16-bit values, negative for text scrolled off to the left or
    // top; without the casts to short, -5 would read as 65531.
    POINT point{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
    ::ClientToScreen(textControl, &point);
    return point;
}

int LineHeight(HWND textControl) { return ui::ControlTextMetrics(textControl).tmHeight; }

}  // namespace

HWND OpenFindDialog(FINDREPLACEA& request, bool wrapAround) {
    request.lCustData = wrapAround;
    // These flags make the system use lpTemplateName and lpfnHook. It goes on using request while
    // the dialog is open, so the caller must keep it alive until then.
    request.Flags |= FR_ENABLETEMPLATE | FR_ENABLEHOOK;
    request.hInstance = ::GetModuleHandleA(nullptr);
    request.lpTemplateName = TemplateName;
    request.lpfnHook = FindDialogHook;
    return ::ReplaceTextA(&request);
}

bool FindDialogSearchesDown(HWND dialog) {
    return ::IsDlgButtonChecked(dialog, rad1) != BST_CHECKED;
}

bool FindDialogWrapsAround(HWND dialog) { return ::IsDlgButtonChecked(dialog, chx3) == BST_CHECKED; }

void KeepFindDialogClear(HWND dialog, HWND textControl, std::size_t start, std::size_t length) {
    const POINT first = PointOfOffset(textControl, start);
    const POINT last = PointOfOffset(textControl, start + length);
    // A match that ends on a lower line can end left of where it starts; the box is then one pixel
    // wide at the start, never empty or reversed.
    const ScreenBox found{first.x, first.y, last.x > first.x ? last.x : first.x + 1,
                          first.y + LineHeight(textControl)};
    RECT place{};
    ::GetWindowRect(dialog, &place);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor);
    if (std::optional<int> top = FindDialogTop(BoxOf(place), found, BoxOf(monitor.rcWork)))
        ::SetWindowPos(dialog, nullptr, place.left, *top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kv
