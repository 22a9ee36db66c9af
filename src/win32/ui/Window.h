// A window class bound to its C++ object: the object is attached at
// WM_NCCREATE and receives every later message through HandleMessage. No C++
// exception leaves a window procedure; one is handed to the application's
// handler instead.
#pragma once

#include <optional>
#include <string>

#include "win32/host/ProcedureGuard.h"
#include "win32/host/WinApi.h"
#include "win32/ui/OwnedWindows.h"

namespace kv::ui {

// The window procedure of a class whose messages go to a C++ object kept in
// the window's long at Slot (GWLP_USERDATA, or an offset of the class's extra
// bytes): Binding::Attach makes or finds the object at WM_NCCREATE (nothing
// leaves the window unbound, a failure refuses it), Binding::Handle gives it
// every message under the guard, and Binding::Detach lets it go after
// WM_NCDESTROY. The windows it owns stay above it (OwnedWindows.h). Only the system's own first WM_NCCREATE binds: one sent later
// by anybody else may carry no creation data, or a number in its place.
template <typename Binding, int Slot>
LRESULT CALLBACK BoundProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    using Object = typename Binding::Object;
    auto* self = reinterpret_cast<Object*>(::GetWindowLongPtrA(window, Slot));
    if (message == WM_NCCREATE && !self && lParam != 0) {
        const auto& creation = *reinterpret_cast<const CREATESTRUCTA*>(lParam);
        const std::optional<Object*> made = GuardedProcedure<std::optional<Object*>>(
            std::nullopt, [&] { return std::optional<Object*>(Binding::Attach(window, creation)); });
        if (!made) return FALSE;
        self = *made;
        if (self) ::SetWindowLongPtrA(window, Slot, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return ::DefWindowProcA(window, message, wParam, lParam);
    if (KeepOwnedWindowsAbove(window, message, wParam)) return 0;
    const LRESULT result =
        GuardedProcedure<LRESULT>(0, [&] { return Binding::Handle(*self, message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, Slot, 0);
        Binding::Detach(self);
    }
    return result;
}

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
    // The object comes with CreateWindowEx's creation parameter (none: unbound).
    struct Binding {
        using Object = Window;
        static Window* Attach(HWND window, const CREATESTRUCTA& creation);
        static LRESULT Handle(Window& self, UINT message, WPARAM wParam, LPARAM lParam) {
            return self.HandleMessage(message, wParam, lParam);
        }
        static void Detach(Window* self) { self->handle_ = nullptr; }
    };
    HWND handle_ = nullptr;
};

}  // namespace kv::ui
