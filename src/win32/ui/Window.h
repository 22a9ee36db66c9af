// A window class bound to its C++ object: the object is attached at
// WM_NCCREATE and receives every later message through HandleMessage. No C++
// exception leaves a window procedure; one is handed to the application's
// handler instead.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "win32/host/WinApi.h"

namespace kv::ui {

// Called with an exception that reached a window procedure.
using UiExceptionHandler = std::function<void(const std::exception&)>;
void SetUiExceptionHandler(UiExceptionHandler handler);
void ReportUiException(const std::exception& error);

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return handle_; }

protected:
    struct Creation {
        DWORD ExStyle = 0;
        DWORD Style = 0;
        std::string Title;
        int Left = CW_USEDEFAULT, Top = CW_USEDEFAULT, Width = CW_USEDEFAULT, Height = CW_USEDEFAULT;
        HWND Parent = nullptr;
        HMENU MenuOrId = nullptr;
    };

    // Registers the class once per process with this module's instance.
    static void RegisterClassOnce(const char* className, HICON icon, HBRUSH background, UINT style = 0);
    // Creates the window of a registered class; false when the system refuses.
    bool CreateOf(const char* className, const Creation& creation);

    // Messages the subclass does not handle go to DefaultHandling.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
        return ::DefWindowProcA(handle_, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND handle_ = nullptr;
};

}  // namespace kv::ui
