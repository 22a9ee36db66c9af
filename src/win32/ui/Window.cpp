#include "win32/ui/Window.h"

#include <cstdio>
#include <stdexcept>

namespace kv::ui {

namespace {

UiExceptionHandler& Handler() {
    static UiExceptionHandler handler = [](const std::exception& error) {
        std::string text = std::string("Program error: ") + error.what();
        // Unattended runs (KV_NO_UI set, as KVRUN.EXE knows it) must not wait on a box.
        char value[8];
        if (::GetEnvironmentVariableA("KV_NO_UI", value, sizeof value) > 0) {
            std::fprintf(stderr, "%s\n", text.c_str());
            return;
        }
        ::MessageBoxA(nullptr, text.c_str(), "Kestovane", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    };
    return handler;
}

}  // namespace

void SetUiExceptionHandler(UiExceptionHandler handler) { Handler() = std::move(handler); }

void ReportUiException(const std::exception& error) {
    try {
        Handler()(error);
    } catch (...) {
        // The handler itself failed; there is nobody left to tell.
    }
}

Window::~Window() {
    if (handle_) {
        ::SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
        ::DestroyWindow(handle_);
    }
}

void Window::RegisterClassOnce(const char* className, HICON icon, HBRUSH background, UINT style) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    if (::GetClassInfoExA(instance, className, &existing)) return;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    ::RegisterClassExA(&windowClass);
}

bool Window::CreateOf(const char* className, const Creation& creation) {
    HWND window = ::CreateWindowExA(creation.ExStyle, className, creation.Title.c_str(),
                                    creation.Style, creation.Left, creation.Top, creation.Width,
                                    creation.Height, creation.Parent, creation.MenuOrId,
                                    ::GetModuleHandleA(nullptr), this);
    return window != nullptr;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultHandling(message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    // Only the system's own WM_NCCREATE binds the object: one sent later by
    // anybody else may carry no creation data, or a number in its place.
    if (message == WM_NCCREATE && !self && lParam != 0) {
        self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        if (self) {
            self->handle_ = window;
            ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    }
    if (!self) return ::DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        ReportUiException(error);
    } catch (...) {
        ReportUiException(std::runtime_error("Unknown failure in a window"));
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
    }
    return result;
}

}  // namespace kv::ui
