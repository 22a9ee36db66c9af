// Drives a modal dialog of this process from a second thread while the test's
// thread sits in the dialog's own message loop.
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "win32/host/WinApi.h"

#include <dlgs.h>

namespace kv::test {

struct DialogSearch {
    const std::string& Caption;
    HWND Found;
};

inline BOOL CALLBACK MatchDialogBox(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<DialogSearch*>(data);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    char className[16] = {}, title[256] = {};
    ::GetClassNameA(window, className, sizeof className);
    ::GetWindowTextA(window, title, sizeof title);
    if (process == ::GetCurrentProcessId() && ::IsWindowVisible(window) &&
        std::string(className) == "#32770" && search->Caption == title) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

// The visible dialog box (class #32770) of this process with that caption, or nullptr.
inline HWND FindDialogBox(const std::string& caption) {
    DialogSearch search{caption, nullptr};
    ::EnumWindows(MatchDialogBox, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// Waits on its own thread for the dialog with that caption, then runs the
// action on it; joined when the object goes away. When no such dialog comes
// up in time the action is not run and Found() is false.
class ModalDriver {
public:
    ModalDriver(std::string caption, std::function<void(HWND dialog)> action)
        : thread_([this, caption = std::move(caption), action = std::move(action)] {
              const DWORD start = ::GetTickCount();
              HWND dialog = nullptr;
              while (!(dialog = FindDialogBox(caption)) && ::GetTickCount() - start < 20000)
                  ::Sleep(20);
              if (!dialog) return;
              found_ = true;
              ::Sleep(100);   // let the dialog finish its start-up
              action(dialog);
          }) {}
    ~ModalDriver() { thread_.join(); }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    bool Found() const { return found_; }

private:
    bool found_ = false;
    std::thread thread_;
};

// The text of a window, read from any thread.
inline std::string WindowText(HWND window) {
    char text[4096] = {};
    ::SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// Presses a dialog's button as a click on it would.
inline void PressButton(HWND dialog, int id) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// An open-file dialog's file name field: a combo box in the newer dialog, an
// edit in the older one.
inline HWND FileNameField(HWND dialog) {
    HWND field = ::GetDlgItem(dialog, cmb13);
    return field ? field : ::GetDlgItem(dialog, edt1);
}

// The entries of an open-file dialog's file-type list.
inline std::vector<std::string> FilterEntries(HWND dialog) {
    HWND types = ::GetDlgItem(dialog, cmb1);
    std::vector<std::string> entries;
    const LRESULT count = ::SendMessageA(types, CB_GETCOUNT, 0, 0);
    for (LRESULT k = 0; k < count; ++k) {
        char text[256] = {};
        ::SendMessageA(types, CB_GETLBTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

}  // namespace kv::test
