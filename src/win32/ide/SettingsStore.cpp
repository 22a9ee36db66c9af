#include "win32/ide/SettingsStore.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kv {

namespace {

// Window states as the settings store them.
enum PlacementState : std::int32_t { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };

// Longest font name a stored font may have.
constexpr std::size_t MaxFontNameLength = 255;

// The bits of a stored font's "Style".
enum FontStyleBits : std::int32_t {
    StyleBold = 1,
    StyleItalic = 2,
    StyleUnderline = 4,
    StyleStrikeOut = 8
};

// An open key of a section, closed when it goes out of scope.
class SectionKey {
public:
    // The existing key, for reading; empty when it cannot be opened.
    static SectionKey Open(const std::string& section) {
        SectionKey result;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath(section).c_str(), 0, KEY_QUERY_VALUE,
                            &result.key_) != ERROR_SUCCESS)
            result.key_ = nullptr;
        return result;
    }
    // The key, created when missing, for writing; empty on failure.
    static SectionKey Create(const std::string& section) {
        SectionKey result;
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath(section).c_str(), 0, nullptr, 0,
                              KEY_SET_VALUE, nullptr, &result.key_, nullptr) != ERROR_SUCCESS)
            result.key_ = nullptr;
        return result;
    }

    SectionKey(SectionKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
    SectionKey(const SectionKey&) = delete;
    SectionKey& operator=(const SectionKey&) = delete;
    ~SectionKey() {
        if (key_) ::RegCloseKey(key_);
    }

    explicit operator bool() const { return key_ != nullptr; }
    HKEY get() const { return key_; }

private:
    SectionKey() = default;
    static std::string KeyPath(const std::string& section) { return SettingsRootKey + section; }

    HKEY key_ = nullptr;
};

struct StoredValue {
    DWORD Type = REG_NONE;
    std::string Data;
};

// The value's type and all of its data, however long.
std::optional<StoredValue> ReadValue(const std::string& section, const std::string& name) {
    SectionKey key = SectionKey::Open(section);
    if (!key) return std::nullopt;
    StoredValue value;
    DWORD size = 0;
    if (::RegQueryValueExA(key.get(), name.c_str(), nullptr, &value.Type, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    for (;;) {
        value.Data.assign(std::max<DWORD>(size, 1), '\0');
        size = static_cast<DWORD>(value.Data.size());
        LONG status = ::RegQueryValueExA(key.get(), name.c_str(), nullptr, &value.Type,
                                         reinterpret_cast<BYTE*>(value.Data.data()), &size);
        if (status == ERROR_MORE_DATA) continue;  // the value grew in between
        if (status != ERROR_SUCCESS) return std::nullopt;
        value.Data.resize(size);
        return value;
    }
}

std::optional<std::int32_t> AsNumber(const StoredValue& value) {
    if (value.Type != REG_DWORD || value.Data.size() != sizeof(DWORD)) return std::nullopt;
    DWORD number = 0;
    std::copy(value.Data.begin(), value.Data.end(), reinterpret_cast<char*>(&number));
    return static_cast<std::int32_t>(number);
}

void WriteValue(const std::string& section, const std::string& name, DWORD type,
                const void* data, DWORD size) {
    SectionKey key = SectionKey::Create(section);
    if (key)
        ::RegSetValueExA(key.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}

std::int32_t WindowState(HWND window) {
    if (::IsIconic(window)) return StateMinimized;
    if (::IsZoomed(window)) return StateMaximized;
    return StateNormal;
}

// The rectangle the system gives the window when it maximizes it: the work
// area of its monitor with the frame hanging over the edges, unless the
// window's WM_GETMINMAXINFO says otherwise.
RECT MaximizedRect(HWND window) {
    LONG style = ::GetWindowLongA(window, GWL_STYLE);
    // The frame without the caption (WS_CAPTION is WS_DLGFRAME | WS_BORDER).
    LONG frameStyle = (style & WS_CAPTION) == WS_CAPTION ? style & ~WS_BORDER : style;
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(frameStyle), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(window, GWL_EXSTYLE)));
    const POINT inset{-frame.left, -frame.top};
    const POINT screenSize{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};

    MINMAXINFO limits{};
    limits.ptMaxSize = {screenSize.x + 2 * inset.x, screenSize.y + 2 * inset.y};
    limits.ptMaxPosition = {-inset.x, -inset.y};
    limits.ptMinTrackSize = {::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK)};
    limits.ptMaxTrackSize = {::GetSystemMetrics(SM_CXMAXTRACK), ::GetSystemMetrics(SM_CYMAXTRACK)};
    const MINMAXINFO defaults = limits;
    ::SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));

    // Values the window left alone are fitted to its monitor's work area.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    if (limits.ptMaxSize.x == defaults.ptMaxSize.x && limits.ptMaxSize.y == defaults.ptMaxSize.y)
        limits.ptMaxSize = {work.right - work.left + 2 * inset.x,
                            work.bottom - work.top + 2 * inset.y};
    if (limits.ptMaxPosition.x == defaults.ptMaxPosition.x &&
        limits.ptMaxPosition.y == defaults.ptMaxPosition.y)
        limits.ptMaxPosition = {work.left - inset.x, work.top - inset.y};
    return {limits.ptMaxPosition.x, limits.ptMaxPosition.y,
            limits.ptMaxPosition.x + limits.ptMaxSize.x,
            limits.ptMaxPosition.y + limits.ptMaxSize.y};
}

// Puts a hidden window in the maximized or normal state without showing it
// (ShowWindow would make it visible); it shows in that state later.
void SetHiddenState(HWND window, bool maximized) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!::GetWindowPlacement(window, &placement)) return;
    LONG style = ::GetWindowLongA(window, GWL_STYLE) & ~(WS_MINIMIZE | WS_MAXIMIZE);
    placement.showCmd = SW_HIDE;
    if (!maximized) {
        // In the normal state SetWindowPlacement moves the window to its normal rectangle.
        ::SetWindowLongA(window, GWL_STYLE, style);
        ::SetWindowPlacement(window, &placement);
        return;
    }
    // Fix the normal rectangle for the later restore before the style changes.
    ::SetWindowPlacement(window, &placement);
    ::SetWindowLongA(window, GWL_STYLE, style | WS_MAXIMIZE);
    RECT rect = MaximizedRect(window);
    ::SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left,
                   rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void SetWindowState(HWND window, bool maximized) {
    if ((::IsZoomed(window) != FALSE) == maximized && !::IsIconic(window)) return;
    if (!::IsWindowVisible(window))
        SetHiddenState(window, maximized);
    else
        ::ShowWindow(window, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNOACTIVATE);
}

}  // namespace

std::string ReadSettingText(const std::string& section, const std::string& name,
                            const std::string& defaultValue) {
    std::optional<StoredValue> value = ReadValue(section, name);
    if (!value) return defaultValue;
    if (value->Type == REG_SZ || value->Type == REG_EXPAND_SZ)
        return value->Data.substr(0, value->Data.find('\0'));
    if (std::optional<std::int32_t> number = AsNumber(*value)) return std::to_string(*number);
    return defaultValue;
}

void WriteSettingText(const std::string& section, const std::string& name,
                      const std::string& value) {
    WriteValue(section, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                               std::int32_t defaultValue) {
    std::optional<StoredValue> value = ReadValue(section, name);
    if (!value) return defaultValue;
    return AsNumber(*value).value_or(defaultValue);
}

void WriteSettingNumber(const std::string& section, const std::string& name,
                        std::int32_t value) {
    DWORD data = static_cast<DWORD>(value);
    WriteValue(section, name, REG_DWORD, &data, sizeof data);
}

FontDescription LoadFont(const std::string& section) {
    FontDescription font;
    font.Name = ReadSettingText(section, "Name", font.Name).substr(0, MaxFontNameLength);
    font.Size = ReadSettingNumber(section, "Size", font.Size);
    font.Color = ReadSettingNumber(section, "Color", font.Color);
    std::int32_t style = ReadSettingNumber(section, "Style", 0);
    font.Bold = style & StyleBold;
    font.Italic = style & StyleItalic;
    font.Underline = style & StyleUnderline;
    font.StrikeOut = style & StyleStrikeOut;
    return font;
}

void SaveFont(const std::string& section, const FontDescription& font) {
    std::int32_t style = (font.Bold ? StyleBold : 0) | (font.Italic ? StyleItalic : 0) |
                         (font.Underline ? StyleUnderline : 0) |
                         (font.StrikeOut ? StyleStrikeOut : 0);
    WriteSettingText(section, "Name", font.Name);
    WriteSettingNumber(section, "Size", font.Size);
    WriteSettingNumber(section, "Color", font.Color);
    WriteSettingNumber(section, "Style", style);
}

bool LoadPlacement(const std::string& section, HWND window, bool withSize) {
    std::int32_t top = ReadSettingNumber(section, "Top", 9999);
    if (top >= ::GetSystemMetrics(SM_CYSCREEN)) return false;
    std::int32_t state = ReadSettingNumber(section, "State", StateNormal) & 0xFF;
    // A minimized window is not restored minimized; it keeps its designed place.
    if (state == StateMinimized) return true;
    // Any other value is no window state; the placement counts as a normal one.
    if (state == StateMaximized) {
        SetWindowState(window, true);
        return true;
    }
    SetWindowState(window, false);

    RECT rect{};
    ::GetWindowRect(window, &rect);
    int left = rect.left;
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    std::int32_t storedLeft = ReadSettingNumber(section, "Left", 0);
    if (storedLeft < ::GetSystemMetrics(SM_CXSCREEN)) left = storedLeft;
    if (withSize) {
        std::int32_t storedWidth = ReadSettingNumber(section, "Width", 0);
        std::int32_t storedHeight = ReadSettingNumber(section, "Height", 0);
        if (storedWidth > 100) width = storedWidth;
        if (storedHeight > 100) height = storedHeight;
    }
    ::SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void SavePlacement(const std::string& section, HWND window, bool withSize) {
    std::int32_t state = WindowState(window);
    WriteSettingNumber(section, "State", state);
    // The last normal position stays stored while the window is minimized or maximized.
    if (state != StateNormal) return;
    RECT rect{};
    ::GetWindowRect(window, &rect);
    WriteSettingNumber(section, "Top", rect.top);
    WriteSettingNumber(section, "Left", rect.left);
    if (withSize) {
        WriteSettingNumber(section, "Width", rect.right - rect.left);
        WriteSettingNumber(section, "Height", rect.bottom - rect.top);
    }
}

}  // namespace kv
