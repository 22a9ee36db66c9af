#include "win32/dialogs/DlgForm.h"

#include <commctrl.h>

#include "dialogs/DialogEvents.h"
#include "dialogs/DialogWindow.h"
#include "engine/Errors.h"
#include "engine/Styles.h"
#include "support/Product.h"
#include "win32/ui/ApplicationIcon.h"
#include "win32/ui/Colors.h"
#include "win32/ui/StoredFont.h"

namespace kv {

namespace {

// Design values of the window: client area and place at 96 pixels per inch.
constexpr int DesignLeft = 620, DesignTop = 176, DesignClientWidth = 224, DesignClientHeight = 124;
constexpr DWORD SingleBorderStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD SizeableBorderStyle = SingleBorderStyle | WS_THICKFRAME;
constexpr DWORD NoBorderStyle = WS_POPUP;
// Not WS_CLIPCHILDREN: a radio group's frame does not paint the inside its items leave free.
constexpr DWORD CommonStyle = 0;
constexpr char DesignFontName[] = "MS Sans Serif";
constexpr int DesignFontHeight = 11;   // pixels of character height: 8 points

HFONT MakeFont(const char* face, int height, bool bold, bool italic) {
    return ::CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, face);
}

}  // namespace

HFONT StyleFont(const ViewStyle& style) {
    int height = -::MulDiv(style.FontSize, ui::ScreenPixelsPerInch(), 72);
    return MakeFont(style.FontName.c_str(), height, style.Bold, style.Italic);
}

// The buffer has one byte more than the reported length, for the closing NUL. The reported length
// may be larger than the text, so the string is cut to the count really copied.
std::string WindowText(HWND window) {
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

TDlgForm::PopupCall TDlgForm::TrackPopup = ::TrackPopupMenu;

TDlgForm::TDlgForm() {
    static const bool commonControls = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_PROGRESS_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        return ::InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)commonControls;
    RegisterClassOnce(ClassName, ui::ApplicationIcon(), nullptr);
    // The design values are at 96 pixels per inch; what the script gives is its own.
    RECT frame{0, 0, ui::Scaled(DesignClientWidth), ui::Scaled(DesignClientHeight)};
    ::AdjustWindowRectEx(&frame, SingleBorderStyle, FALSE, 0);
    Creation creation;
    creation.Style = SingleBorderStyle | CommonStyle;
    creation.Title = ProductName;
    creation.Left = ui::Scaled(DesignLeft);
    creation.Top = ui::Scaled(DesignTop);
    creation.Width = frame.right - frame.left;
    creation.Height = frame.bottom - frame.top;
    if (!CreateOf(ClassName, creation)) throw KvError("The dialog window cannot be created");
    font_.Reset(MakeFont(DesignFontName, -ui::Scaled(DesignFontHeight), false, false));
    SetWindowColor(ui::ColorOf(0x8000000F));
}

// The window goes first and takes its child controls with it, so the fonts, brushes and menus
// released afterwards are no longer in use by them. Its WM_DESTROY still arrives here during the
// call.
void TDlgForm::Destroy() {
    if (Handle()) ::DestroyWindow(Handle());
    controls_.clear();
    positions_.clear();
    menus_.clear();
    font_.Reset();
    brush_.Reset();
}

// The brush paints the window in WM_ERASEBKGND and stands behind labels, check boxes and radio
// groups, so it is replaced before the repaint is asked for.
void TDlgForm::SetWindowColor(COLORREF color) {
    color_ = color;
    brush_.Reset(::CreateSolidBrush(color));
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TDlgForm::SetWindowStyle(const ViewStyle& style) {
    SetWindowColor(ui::ColorOf(style.Background));
    fontColor_ = ui::ColorOf(style.Foreground);
    font_.Reset(StyleFont(style));
    // Controls without a style of their own follow the window's new font.
    for (auto& [position, control] : controls_)
        if (!control.Font) ApplyFont(control);
}

// Windows keeps the frame it has worked out until SWP_FRAMECHANGED tells it to look at the style
// again. The outer size stays, so a change of border changes the client area.
void TDlgForm::SetBorder(WindowBorder border) {
    border_ = border;
    DWORD style = border == WindowBorder::None       ? NoBorderStyle
                  : border == WindowBorder::Sizeable ? SizeableBorderStyle
                                                     : SingleBorderStyle;
    // Setting the style replaces all its bits. Without carrying this one over, a window already
    // shown would be marked as hidden.
    DWORD visible = ::GetWindowLongA(Handle(), GWL_STYLE) & WS_VISIBLE;
    ::SetWindowLongA(Handle(), GWL_STYLE, static_cast<LONG>(style | CommonStyle | visible));
    ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The menu added last becomes the one that a right click on the window opens.
void TDlgForm::AddPopupMenu(std::int32_t position) {
    menus_[position].Reset(::CreatePopupMenu());
    activeMenu_ = position;
}

// An item's identifier is its position plus FirstId, so position 7 becomes 107 and OnCommand takes
// the 100 off again. It is masked to 16 bits because WM_COMMAND carries no more.
void TDlgForm::AddMenuItem(std::int32_t menuPosition, std::int32_t itemPosition,
                           const std::string& caption) {
    // Indexing adds an empty entry for an unknown position; its null handle ends the call here,
    // and ShowPopupMenu checks for such entries too.
    HMENU menu = menus_[menuPosition].Get();
    if (!menu) return;
    if (caption == "-")
        ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    else
        ::AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>((FirstId + itemPosition) & 0xFFFF),
                      caption.c_str());
}

void TDlgForm::ShowPopupMenu(std::int32_t menuPosition, POINT at) {
    auto found = menus_.find(menuPosition);
    if (found == menus_.end() || !found->second) return;
    // Without the foreground the menu would not close when the user clicks elsewhere.
    ::SetForegroundWindow(Handle());
    // Returns when the menu has closed; the choice arrives separately as WM_COMMAND. The empty
    // message posted afterwards keeps the next menu from vanishing as soon as it opens.
    TrackPopup(found->second.Get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Handle(), nullptr);
    ::PostMessageA(Handle(), WM_NULL, 0, 0);
}

void TDlgForm::ShowWindowPopup(LPARAM lParam) {
    if (activeMenu_ == 0) return;
    // Screen coordinates are signed, since a monitor may lie left of or above the main one: a low
    // word of 65526 means -10.
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (lParam == -1) ::GetCursorPos(&at);   // from the keyboard
    ShowPopupMenu(activeMenu_, at);
}

// True means the dialog manager has already dealt with the message, so the caller must not
// translate or dispatch it again. Messages for windows outside this form are left alone.
bool TDlgForm::TranslateDialogMessage(MSG& message) {
    if (!Handle() || !::IsWindowVisible(Handle())) return false;
    if (message.hwnd != Handle() && !::IsChild(Handle(), message.hwnd)) return false;
    return ::IsDialogMessageA(Handle(), &message) != 0;
}

void TDlgForm::OnCommand(WPARAM wParam, LPARAM lParam) {
    HandOverTexts();
    const int code = HIWORD(wParam);
    auto control = reinterpret_cast<HWND>(lParam);
    if (!control) {
        // A menu item; IDOK and IDCANCEL from Enter and Esc name no item.
        int position = LOWORD(wParam) - FirstId;
        if (position >= 0 && code == 0) MenuClickEvent(position);
        return;
    }
    std::int32_t position = PositionOf(control);
    DlgControl* entry = Find(position);
    if (!entry) return;
    switch (entry->Kind) {
        case ControlKind::Button:
            if (code == BN_CLICKED) ButtonClickEvent(position);
            break;
        case ControlKind::Check:
            // Clicks toggle between checked and unchecked; grayed is for the script to set.
            if (code == BN_CLICKED) {
                bool checked = ::SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
                ::SendMessageA(control, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
            }
            break;
        case ControlKind::Combo:
            if (code == CBN_KILLFOCUS) ComboExitEvent(position);
            break;
        default:
            break;
    }
}

LRESULT TDlgForm::OnControlColor(HDC dc, HWND handle, UINT message) {
    DlgControl* control = Find(PositionOf(handle));
    if (control && control->HasForeground) ::SetTextColor(dc, control->Foreground);
    else if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) ::SetTextColor(dc, fontColor_);
    if (control && control->HasBackground) {
        ::SetBkColor(dc, control->Background);
        // The system paints with the returned brush but does not free it; the control keeps
        // ownership, as the form does for brush_ below.
        return reinterpret_cast<LRESULT>(control->BackgroundBrush.Get());
    }
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
        // Labels, check boxes and radio groups stand on the window's colour.
        ::SetBkColor(dc, color_);
        return reinterpret_cast<LRESULT>(brush_.Get());
    }
    return DefaultHandling(message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(handle));
}

LRESULT TDlgForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message);
        case WM_ERASEBKGND: {
            RECT client;
            ::GetClientRect(Handle(), &client);
            ::FillRect(reinterpret_cast<HDC>(wParam), &client, brush_.Get());
            // Tells the system that the background is done, so it does not erase it again.
            return TRUE;
        }
        case WM_CLOSE:
            // The dialog code decides; a granted close destroys the window.
            DialogCloseRequested();
            // Default handling would destroy the window without asking, so the message ends here.
            return 0;
        case WM_DROPFILES:
            // The drop handle travels as a number. The view's DroppedFiles reads it and its
            // ReleaseDrop frees it.
            FilesDroppedEvent(static_cast<std::uintptr_t>(wParam));
            return 0;
        case WM_CONTEXTMENU:
            ShowWindowPopup(lParam);
            return 0;
        case HandOverTextsMessage:
            HandOverTexts();
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_.Get());
        case DM_GETDEFID:
            // The dialog manager asks this when Enter is pressed. A default button at position 3
            // answers 103; position 0 means there is none.
            return defaultButton_ ? MAKELRESULT(FirstId + defaultButton_, DC_HASDEFID) : 0;
        case WM_ACTIVATE:
            // The focus comes back to the control that had it when the window was left.
            if (LOWORD(wParam) == WA_INACTIVE) {
                // While the window is being left, the focus is still on its control. Only a child
                // is remembered, and it is checked with IsWindow before it gets the focus back, as
                // it may be gone by then.
                HWND focus = ::GetFocus();
                if (focus && ::IsChild(Handle(), focus)) lastFocus_ = focus;
            } else if (lastFocus_ && ::IsWindow(lastFocus_)) {
                ::SetFocus(lastFocus_);
                // Default handling would move the focus to the form itself and undo the line
                // above.
                return 0;
            }
            break;
        case WM_SIZE:
            // A status bar places itself along the bottom edge when it receives WM_SIZE, and
            // ignores the sizes passed with it.
            for (auto& [position, control] : controls_)
                if (control.Kind == ControlKind::StatusBar) ::SendMessageA(control.Handle, WM_SIZE, 0, 0);
            break;
        case WM_DESTROY:
            ::DragAcceptFiles(Handle(), FALSE);
            break;
        default:
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}

}  // namespace kv
