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
    // A box wraps its text at blanks in a column some 300 pixels wide (under
    // Wine; wider on Windows), and grows with it: half the screen's height of
    // rows, reckoned short for the wrapping, leaves room for the buttons.
    const auto count = [](LONG pixels, LONG each) {
        return static_cast<std::size_t>(std::max<LONG>(pixels / std::max<LONG>(each, 1), 1));
    };
    const std::size_t rowWidth = count(200, font.tmAveCharWidth);
    const std::size_t rows = count(::GetSystemMetrics(SM_CYSCREEN) / 2, font.tmHeight);
    // Unbroken runs wider than three quarters of the screen go into rows.
    const std::size_t longestRun =
        count(::GetSystemMetrics(SM_CXSCREEN) * 3 / 4, font.tmAveCharWidth);
    return BreakLongRuns(FitBoxText(text, rows, rowWidth), longestRun, rowWidth);
}

}  // namespace kv
