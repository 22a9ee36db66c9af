#include "win32/ide/EnvironmentModal.h"

#include <algorithm>

#include "win32/ide/EnvironmentBoxes.h"

namespace kv {

namespace {

bool OfThisThread(HWND window) {
    return window && ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
}

BOOL CALLBACK CollectShown(HWND window, LPARAM windows) {
    if (::IsWindowVisible(window) && ::IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

EnvironmentModal::EnvironmentModal(HWND fallbackOwner) {
    // The person is in the active window; a box of a window that cannot
    // take input would come up where nobody looks for it.
    HWND active = ::GetActiveWindow();
    owner_ = OfThisThread(active) && ::IsWindowVisible(active) && ::IsWindowEnabled(active)
                 ? active
                 : fallbackOwner;
    std::vector<HWND> shown;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectShown, reinterpret_cast<LPARAM>(&shown));
    for (HWND window : shown) {
        if (window == owner_) continue;
        ::EnableWindow(window, FALSE);
        disabled_.push_back(window);
    }
}

EnvironmentModal::~EnvironmentModal() {
    // A window that went meanwhile is not brought back.
    std::for_each(disabled_.rbegin(), disabled_.rend(), [](HWND window) {
        if (::IsWindow(window)) ::EnableWindow(window, TRUE);
    });
}

void EnvironmentWarning(HWND fallbackOwner, const std::string& text) {
    ShowEnvironmentModal(fallbackOwner, [&text](HWND owner) { WarningBoxCall(owner, text); });
}

void EnvironmentWarning(HWND fallbackOwner, const std::wstring& text) {
    ShowEnvironmentModal(fallbackOwner, [&text](HWND owner) { WideWarningBoxCall(owner, text); });
}

}  // namespace kv
