#include "win32/host/MessageBoxText.h"

#include <algorithm>

#include "support/BoxText.h"
#include "win32/host/WinApi.h"

namespace kv {

namespace {

TEXTMETRICA MessageFontMetrics() {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    TEXTMETRICA text{};
    text.tmHeight = 16;
    text.tmAveCharWidth = 8;
    if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return text;
    HFONT font = ::CreateFontIndirectA(&metrics.lfMessageFont);
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(screen, font);
    ::GetTextMetricsA(screen, &text);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(font);
    return text;
}

}  // namespace

std::string FitMessageBoxText(const std::string& text) {
    const TEXTMETRICA font = MessageFontMetrics();
    // A box wraps its text at words, short of the screen's width: rows of
    // half of it, and two thirds of its height, leave room for that.
    const int width = ::GetSystemMetrics(SM_CXSCREEN) / 2 / std::max<LONG>(font.tmAveCharWidth, 1);
    const int rows = ::GetSystemMetrics(SM_CYSCREEN) * 2 / 3 / std::max<LONG>(font.tmHeight, 1);
    return FitBoxText(text, static_cast<std::size_t>(std::max(rows, 1)),
                      static_cast<std::size_t>(std::max(width, 1)));
}

}  // namespace kv
