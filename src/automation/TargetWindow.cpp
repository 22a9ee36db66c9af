/*
 * Looks up a top-level window by title or class name, then shows, raises, closes or moves it.
 * ShowTargetWindow and MoveTargetWindow each search afresh through FindTargetWindow and return
 * false when nothing matches. Only ShowTargetWindow records what it found in the variable behind
 * LastTargetWindow, which callers can read or overwrite through the returned reference.
 */
#include "automation/TargetWindow.h"

#include <algorithm>
#include <limits>

#include "host/Host.h"

namespace kv {

namespace {

constexpr std::uint32_t CloseMessage = 0x0010;

// A width or height taken from a rectangle, kept within 32 bits.
std::int32_t Extent(std::int32_t from, std::int32_t to) {
    // Subtracting in 64 bits keeps far-apart edges from overflowing: -2000000000 to 2000000000
    // gives 4000000000, which is cut to 2147483647. A reversed pair of edges gives 0.
    const std::int64_t extent = std::int64_t{to} - from;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        extent, 0, std::numeric_limits<std::int32_t>::max()));
}

void PerformAction(Host& host, WindowHandle window, WindowAction action) {
    switch (action) {
        case WindowAction::Activate:
            // A minimized window is only restored; any other is only brought to the front.
            if (host.WindowShowState(window) == ShowState::Minimized)
                host.ShowWindowAs(window, WindowShow::Restore);
            else
                host.BringToForeground(window);
            break;
        case WindowAction::Maximize: host.ShowWindowAs(window, WindowShow::Maximized); break;
        case WindowAction::Iconize: host.ShowWindowAs(window, WindowShow::Minimized); break;
        case WindowAction::Normal: host.ShowWindowAs(window, WindowShow::Normal); break;
        case WindowAction::OnTop: host.KeepOnTop(window); break;
        // The window decides what to do with this message, so a true result of ShowTargetWindow
        // means found, not closed.
        case WindowAction::Close: host.SendWindowMessage(window, CloseMessage, 0, 0); break;
        case WindowAction::Hide: host.ShowWindowAs(window, WindowShow::Hidden); break;
    }
}

}  // namespace

WindowHandle FindTargetWindow(const std::string& text) {
    if (text.empty()) return 0;
    if (text[0] != '#') return TheHost().FindTopLevelWindow(text, {});
    const std::string className = text.substr(1);
    // A lone "#" names no class; asking the host would match by empty title.
    if (className.empty()) return 0;
    return TheHost().FindTopLevelWindow({}, className);
}

WindowHandle& LastTargetWindow() {
    static WindowHandle window = 0;
    return window;
}

bool ShowTargetWindow(const std::string& text, WindowAction action) {
    const WindowHandle window = FindTargetWindow(text);
    // Stored before the test, so a failed search also clears the window of an earlier action.
    LastTargetWindow() = window;
    if (window == 0) return false;
    PerformAction(TheHost(), window, action);
    return true;
}

WindowPlace NewWindowPlace(const WindowRect& current, std::int32_t top, std::int32_t left,
                           std::int32_t width, std::int32_t height) {
    // 0 is a real position but no real size: top 0 moves the window to the upper edge, while width
    // 0 keeps the current width, as -1 does for either.
    return WindowPlace{
        .Left = left >= 0 ? left : current.Left,
        .Top = top >= 0 ? top : current.Top,
        .Width = width > 0 ? width : Extent(current.Left, current.Right),
        .Height = height > 0 ? height : Extent(current.Top, current.Bottom),
    };
}

bool MoveTargetWindow(const std::string& text, std::int32_t top, std::int32_t left,
                      std::int32_t width, std::int32_t height) {
    Host& host = TheHost();
    const WindowHandle window = FindTargetWindow(text);
    if (window == 0) return false;
    // The window may have closed since it was found.
    const std::optional<WindowRect> current = host.WindowRectangle(window);
    if (!current) return false;
    host.MoveWindowTo(window, NewWindowPlace(*current, top, left, width, height));
    return true;
}

}  // namespace kv
