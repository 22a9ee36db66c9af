#include "win32/ui/Window.h"

namespace kv::ui {

Window::~Window() {
    // Any derived part of the object is already gone here. With the user data cleared first, the
    // messages DestroyWindow sends go to DefWindowProcA and not to HandleMessage.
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
    windowClass.lpfnWndProc = BoundProcedure<Binding, GWLP_USERDATA>;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    ::RegisterClassExA(&windowClass);
}

bool Window::CreateOf(const char* className, const Creation& creation) {
    // Procedure sets handle_ during WM_NCCREATE, so handlers can use it before this call returns.
    HWND window = ::CreateWindowExA(creation.ExStyle, className, creation.Title.c_str(),
                                    creation.Style, creation.Left, creation.Top, creation.Width,
                                    creation.Height, creation.Parent, creation.MenuOrId,
                                    ::GetModuleHandleA(nullptr), this);
    return window != nullptr;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultHandling(message, wParam, lParam);
}

Window* Window::Binding::Attach(HWND window, const CREATESTRUCTA& creation) {
    auto* self = static_cast<Window*>(creation.lpCreateParams);
    if (self) self->handle_ = window;
    return self;
}

}  // namespace kv::ui
