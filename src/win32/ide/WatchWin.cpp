#include "win32/ide/WatchWin.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "ide/IdeSettings.h"
#include "win32/host/SettingsStore.h"
#include "win32/ui/ApplicationIcon.h"
#include "win32/ui/Colors.h"
#include "win32/ui/StatusBar.h"
#include "win32/ui/StoredFont.h"
#include "win32/ui/WindowPlacement.h"

namespace kv {

namespace {

constexpr char ClassName[] = "TWatchWin";
constexpr char Caption[] = "Debug Window";
// Outer rectangle as designed, at 96 pixels per inch.
constexpr int DesignLeft = 352, DesignTop = 216, DesignWidth = 335, DesignHeight = 208;
// A caption with the minimize icon only and no system menu: no close button.
constexpr DWORD FrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX;
constexpr int FontHeight = 11;
// The least row height: a font that needs 11 pixels still gets rows of 13, one that needs 16 gets
// 16.
constexpr int ItemHeight = 13;
constexpr int StatusFontHeight = 12;
// Right edges of the status panels 80, 80 and 50 pixels wide.
constexpr int StatusPanelEdges[] = {80, 160, 210};
// The list's panel: a border of 8 pixels, then a lowered bevel 2 pixels wide.
constexpr int PanelBorder = 8;
constexpr int BevelWidth = 2;
// The default text colour: the system's window text colour.
constexpr std::int32_t WindowTextColor = static_cast<std::int32_t>(0x80000000 | COLOR_WINDOWTEXT);
// Posted by Close to have the object deleted; values from WM_APP up are left to applications, so
// no system message shares it.
constexpr UINT ReleaseMessage = WM_APP + 1;

}  // namespace

std::unique_ptr<TWatchWin> TWatchWin::Create(bool topmost, std::function<void()> onClosed,
                                             std::function<void()> onReleased) {
    return std::unique_ptr<TWatchWin>(new TWatchWin(topmost, std::move(onClosed), std::move(onReleased)));
}

TWatchWin::TWatchWin(bool topmost, std::function<void()> onClosed, std::function<void()> onReleased)
    : onClosed_(std::move(onClosed)), onReleased_(std::move(onReleased)), textColor_(ui::ColorOf(static_cast<std::uint32_t>(WindowTextColor))),
      storedColor_(WindowTextColor) {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
        ::InitCommonControlsEx(&classes);
        RegisterClassOnce(ClassName, ui::ApplicationIcon(),
                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        return true;
    }();
    (void)registered;
    Creation creation;
    creation.Style = FrameStyle;
    creation.Title = Caption;
    const RECT frame = ui::ScaledFrame(DesignLeft, DesignTop, DesignWidth, DesignHeight);
    creation.Left = frame.left;
    creation.Top = frame.top;
    creation.Width = frame.right - frame.left;
    creation.Height = frame.bottom - frame.top;
    if (!CreateOf(ClassName, creation)) throw std::runtime_error("The debug window cannot be created");
    CreateControls();
    LoadPlacement(IdeSettings::DebugWindowSection, Handle(), true);
    LoadListFont();
    SetTopmost(topmost);
    Layout();
}

TWatchWin::~TWatchWin() {
    if (!Handle()) return;
    SavePlacement(IdeSettings::DebugWindowSection, Handle(), true);
    // The colour is saved in its stored form, not as the resolved one, so a system colour keeps
    // following the user's colour scheme in later sessions.
    SaveFont(IdeSettings::DebugWindowSection, ui::DescribeFont(listFont_.Get(), storedColor_));
    // The controls go before the fonts they were given.
    ::DestroyWindow(Handle());
}

void TWatchWin::CreateControls() {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    statusBar_ = ::CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                                   0, 0, 0, 0, Handle(), nullptr, instance, nullptr);
    ui::SetStatusPanels(statusBar_, StatusPanelEdges);
    statusFont_ = ui::MakePixelFont("Arial", StatusFontHeight);
    ::SendMessageA(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(statusFont_.Get()), FALSE);
    listBox_ = ::CreateWindowExA(0, "LISTBOX", "",
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT,
                                 0, 0, 0, 0, Handle(), nullptr, instance, nullptr);
}

void TWatchWin::LoadListFont() {
    if (HasStoredFont(TheHost(), IdeSettings::DebugWindowSection)) {
        FontDescription stored = kv::LoadFont(IdeSettings::DebugWindowSection);
        listFont_ = ui::MakeStoredFont(stored);
        storedColor_ = stored.Color;
        textColor_ = ui::ColorOf(static_cast<std::uint32_t>(stored.Color));
    }
    if (!listFont_) listFont_ = ui::MakePixelFont("MS Sans Serif", FontHeight);
    ::SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.Get()), FALSE);
    ::SendMessageA(listBox_, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.Get()), FALSE);
    // The designed item height, or more for a larger stored font.
    int fontItemHeight = static_cast<int>(::SendMessageA(listBox_, LB_GETITEMHEIGHT, 0, 0));
    ::SendMessageA(listBox_, LB_SETITEMHEIGHT, 0, std::max(ui::Scaled(ItemHeight), fontItemHeight));
}

void TWatchWin::Show() { ::ShowWindow(Handle(), SW_SHOW); }

void TWatchWin::Close() {
    if (closing_) return;
    // Set before the callback runs, so a second Close, even one made from inside onClosed_, does
    // nothing and only one release message is posted.
    closing_ = true;
    ::ShowWindow(Handle(), SW_HIDE);
    if (onClosed_) onClosed_();
    // The owner frees it once this close has run to its end.
    ::PostMessageA(Handle(), ReleaseMessage, 0, 0);
}

// Redrawing is off while the list is emptied and refilled, which avoids flicker; the list is then
// invalidated because the changes made meanwhile were not painted. Empty Items leave an empty
// list. The third status panel is not touched.
void TWatchWin::Refresh(const DebugWindowTexts& texts) {
    ::SendMessageA(listBox_, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(listBox_, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : texts.Items)
        ::SendMessageA(listBox_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    ::SendMessageA(listBox_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(listBox_, nullptr, TRUE);
    ::SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(texts.LineText.c_str()));
    ::SendMessageA(statusBar_, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(texts.OkText.c_str()));
}

// The flags make the zero position and size ignored and leave the active window active; only the
// place in the window order changes.
void TWatchWin::SetTopmost(bool topmost) {
    ::SetWindowPos(Handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWatchWin::Layout() {
    const int bottom = ui::PlaceStatusBar(Handle(), statusBar_);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    const int inset = ui::Scaled(PanelBorder) + BevelWidth;
    ::MoveWindow(listBox_, inset, inset, std::max(0L, client.right - 2 * inset),
                 std::max(0, bottom - 2 * inset), TRUE);
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TWatchWin::PaintBevel() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(Handle(), &paint);
    RECT client{}, status{};
    ::GetClientRect(Handle(), &client);
    ::GetWindowRect(statusBar_, &status);
    const int border = ui::Scaled(PanelBorder);
    RECT bevel{border, border, client.right - border,
               client.bottom - (status.bottom - status.top) - border};
    if (bevel.right > bevel.left && bevel.bottom > bevel.top)
        ::DrawEdge(dc, &bevel, EDGE_SUNKEN, BF_RECT);
    ::EndPaint(Handle(), &paint);
}

LRESULT TWatchWin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Layout();
            return 0;
        case WM_PAINT:
            PaintBevel();
            return 0;
        case WM_CTLCOLORLISTBOX: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            ::SetTextColor(dc, textColor_);
            ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOW));
        }
        case WM_CLOSE:
            // Alt+F4 or another program's close request: the same as
            // switching the window off.
            Close();
            return 0;
        case ReleaseMessage:
            // The owner may free this window now: nothing here touches it after.
            if (onReleased_) onReleased_();
            return 0;
        default:
            return DefaultHandling(message, wParam, lParam);
    }
}

}  // namespace kv
