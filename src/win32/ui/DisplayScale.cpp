/*
 * Turns designed lengths into screen pixels, asking the screen for its pixels per inch at each
 * call.
 */
#include "win32/ui/DisplayScale.h"

#include <algorithm>

namespace kv::ui {

int ScreenPixelsPerInch() {
    HDC screen = ::GetDC(nullptr);
    int pixels = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

int Scaled(int designed) { return ::MulDiv(designed, ScreenPixelsPerInch(), 96); }

RECT ScaledFrame(int left, int top, int width, int height) {
    RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The size is cut before the place is clamped: std::clamp needs its upper limit, right edge
    // less width, not to fall below the left edge. At 144 pixels per inch a width of 800 becomes
    // 1200.
    const int w = std::min<int>(Scaled(width), work.right - work.left);
    const int h = std::min<int>(Scaled(height), work.bottom - work.top);
    const int x = std::clamp<int>(Scaled(left), work.left, work.right - w);
    const int y = std::clamp<int>(Scaled(top), work.top, work.bottom - h);
    return {x, y, x + w, y + h};
}

}  // namespace kv::ui
