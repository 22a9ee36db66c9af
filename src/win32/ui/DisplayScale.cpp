#include "win32/ui/DisplayScale.h"

#include "win32/host/WinApi.h"

namespace kv::ui {

int ScreenPixelsPerInch() {
    HDC screen = ::GetDC(nullptr);
    int pixels = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

int Scaled(int designed) { return ::MulDiv(designed, ScreenPixelsPerInch(), 96); }

}  // namespace kv::ui
