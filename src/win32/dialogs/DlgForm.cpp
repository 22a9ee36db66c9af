#include "win32/dialogs/DlgForm.h"

#include <commctrl.h>

#include "dialogs/DialogEvents.h"
#include "dialogs/DialogWindow.h"
#include "engine/Errors.h"
#include "engine/Styles.h"
#include "support/Product.h"

namespace kv {

int ScreenPixelsPerInch() {
    WindowDC screen(nullptr);
    return ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

namespace {

// Design values of the window: client area and place at 96 pixels per inch.
constexpr int DesignLeft = 620, DesignTop = 176, DesignClientWidth = 224, DesignClientHeight = 124;
constexpr DWORD SingleBorderStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD SizeableBorderStyle = SingleBorderStyle | WS_THICKFRAME;
constexpr DWORD NoBorderStyle = WS_POPUP;
// Not WS_CLIPCHILDREN: a radio group's frame does not paint the inside its items leave free.
constexpr DWORD CommonStyle = 0;
constexpr char DesignFontName[] = "MS Sans Serif";
constexpr int DesignFontHeight = -11;
// Combo boxes get room for their drop-down list below the edit field.
constexpr int ComboListHeight = 200;
// Hands the pending control texts over to the controls.
constexpr UINT HandOverTextsMessage = WM_APP + 1;

HFONT MakeFont(const char* face, int height, bool bold, bool italic) {
    return ::CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, face);
}

// A style's font at the screen's resolution.
HFONT StyleFont(const StyleRecord& style) {
    int height = -::MulDiv(style.FontSize, ScreenPixelsPerInch(), 72);
    return MakeFont(style.FontName.c_str(), height, style.Bold, style.Italic);
}

HICON ApplicationIcon() {
    HICON icon = ::LoadIconA(::GetModuleHandleA(nullptr), "MAINICON");
    return icon ? icon : ::LoadIconA(nullptr, IDI_APPLICATION);
}

RECT BoundsOf(const ControlRequest& request) {
    return {request.Left, request.Top, request.Left + request.Width, request.Top + request.Height};
}

DWORD LabelAlignment(const StyleUse& use) {
    if (!use.Style || !use.Alignment) return SS_LEFT;
    switch (use.Style->Alignment) {
        case 1: return SS_RIGHT;
        case 2: return SS_CENTER;
        default: return SS_LEFT;
    }
}

}  // namespace

std::string WindowText(HWND window) {
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

TDlgForm::PopupCall TDlgForm::TrackPopup = ::TrackPopupMenu;

COLORREF TDlgForm::ColorOf(std::uint32_t color) {
    return color & 0x80000000u ? ::GetSysColor(static_cast<int>(color & 0xFF)) : color & 0xFFFFFF;
}

TDlgForm::TDlgForm() {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_PROGRESS_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&classes);
    RegisterClassOnce(ClassName, ApplicationIcon(), nullptr);
    RECT frame{0, 0, DesignClientWidth, DesignClientHeight};
    ::AdjustWindowRectEx(&frame, SingleBorderStyle, FALSE, 0);
    Creation creation;
    creation.Style = SingleBorderStyle | CommonStyle;
    creation.Title = ProductName;
    creation.Left = DesignLeft;
    creation.Top = DesignTop;
    creation.Width = frame.right - frame.left;
    creation.Height = frame.bottom - frame.top;
    if (!CreateOf(ClassName, creation)) throw KvError("The dialog window cannot be created");
    font_.Reset(MakeFont(DesignFontName, DesignFontHeight, false, false));
    SetWindowColor(ColorOf(0x8000000F));
}

void TDlgForm::Destroy() {
    if (Handle()) ::DestroyWindow(Handle());
    controls_.clear();
    positions_.clear();
    menus_.clear();
    font_.Reset();
    brush_.Reset();
}

DlgControl* TDlgForm::Find(std::int32_t position) {
    auto found = controls_.find(position);
    return found == controls_.end() ? nullptr : &found->second;
}

DlgControl& TDlgForm::At(std::int32_t position) {
    DlgControl* control = Find(position);
    if (!control) throw KvError("No dialog control at position " + std::to_string(position));
    return *control;
}

std::int32_t TDlgForm::PositionOf(HWND handle) const {
    auto found = positions_.find(handle);
    return found == positions_.end() ? 0 : found->second;
}

HWND TDlgForm::CreateChild(const char* className, const std::string& text, DWORD style,
                           DWORD exStyle, const RECT& bounds, std::int32_t position) {
    HWND child = ::CreateWindowExA(
        exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
        bounds.right - bounds.left, bounds.bottom - bounds.top, Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>((FirstId + position) & 0xFFFF)),
        ::GetModuleHandleA(nullptr), nullptr);
    if (child) positions_[child] = position;
    return child;
}

void TDlgForm::CreateRadioGroup(DlgControl& control, const ControlRequest& request,
                                std::int32_t position) {
    RECT bounds = BoundsOf(request);
    control.Handle = CreateChild("BUTTON", request.Text, BS_GROUPBOX | WS_GROUP, 0, bounds, position);
    if (!control.Handle) return;
    // The items share the frame's inside evenly, below its caption.
    const int count = static_cast<int>(request.Items.size());
    const int inside = request.Height - 20;
    for (int index = 0; index < count; ++index) {
        int top = request.Top + 16 + inside * index / count;
        int bottom = request.Top + 16 + inside * (index + 1) / count;
        RECT item{request.Left + 8, top, request.Left + request.Width - 8, bottom};
        DWORD style = BS_AUTORADIOBUTTON | (index == 0 ? WS_GROUP | WS_TABSTOP : 0);
        HWND button = CreateChild("BUTTON", request.Items[static_cast<std::size_t>(index)], style, 0,
                                  item, position);
        if (!button) {
            control.Handle = nullptr;
            return;
        }
        if (index == request.Selected) ::SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
        control.RadioButtons.push_back(button);
    }
}

bool TDlgForm::AddControl(std::int32_t position, const ControlRequest& request) {
    DlgControl control;
    control.Kind = request.Kind;
    control.AutoSize = request.AutoSize;
    const RECT bounds = BoundsOf(request);
    const DWORD tab = WS_TABSTOP | WS_GROUP;
    switch (request.Kind) {
        case ControlKind::Button:
            control.Handle = CreateChild("BUTTON", request.Text,
                                         tab | (request.DefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                         0, bounds, position);
            if (request.DefaultButton) defaultButton_ = position;
            break;
        case ControlKind::Edit:
            control.Handle = CreateChild("EDIT", request.Text, tab | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                                         bounds, position);
            if (!control.Handle) break;
            // No limit short of the system's: a script's text is not cut.
            ::SendMessageA(control.Handle, EM_LIMITTEXT, 0, 0);
            ::SetWindowTextA(control.Handle, request.Text.c_str());
            if (request.Password) ::SendMessageA(control.Handle, EM_SETPASSWORDCHAR, '*', 0);
            break;
        case ControlKind::Label:
            control.Handle = CreateChild("STATIC", request.Text, WS_GROUP | LabelAlignment(request.Style),
                                         0, bounds, position);
            break;
        case ControlKind::Check:
            control.Handle = CreateChild("BUTTON", request.Text, tab | BS_3STATE, 0, bounds, position);
            if (control.Handle) ::SendMessageA(control.Handle, BM_SETCHECK, request.State, 0);
            break;
        case ControlKind::Progress:
            control.Handle = CreateChild(PROGRESS_CLASSA, "", WS_GROUP, 0, bounds, position);
            if (control.Handle) {
                ::SendMessageA(control.Handle, PBM_SETRANGE32, 0, 100);
                ::SendMessageA(control.Handle, PBM_SETPOS, static_cast<WPARAM>(request.State), 0);
            }
            break;
        case ControlKind::StatusBar:
            control.Handle = CreateChild(STATUSCLASSNAMEA, "", 0, 0, RECT{0, 0, 0, 0}, position);
            if (control.Handle) {
                int parts[] = {-1};
                ::SendMessageA(control.Handle, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(parts));
                ::SendMessageA(control.Handle, SB_SETTEXTA, 0,
                               reinterpret_cast<LPARAM>(request.Text.c_str()));
            }
            break;
        case ControlKind::List:
            control.Handle = CreateChild(
                "LISTBOX", "",
                tab | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | (request.Sorted ? LBS_SORT : 0),
                WS_EX_CLIENTEDGE, bounds, position);
            break;
        case ControlKind::Combo: {
            RECT withList = bounds;
            withList.bottom += ComboListHeight;
            control.Handle = CreateChild(
                "COMBOBOX", "", tab | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL | (request.Sorted ? CBS_SORT : 0),
                0, withList, position);
            if (control.Handle) ::SendMessageA(control.Handle, CB_LIMITTEXT, 0, 0);
            break;
        }
        case ControlKind::Radio:
            CreateRadioGroup(control, request, position);
            break;
        case ControlKind::Picture: {
            control.Picture = std::make_unique<PictureBox>(Handle(), (FirstId + position) & 0xFFFF, bounds);
            control.Handle = control.Picture->Handle();
            if (!control.Handle) break;
            positions_[control.Handle] = position;
            control.Picture->SetStretch(request.Stretch);
            if (request.Clickable) {
                HCURSOR cursor = nullptr;
                switch (request.Cursor) {
                    case -2: cursor = ::LoadCursorA(nullptr, IDC_ARROW); break;
                    case -3: cursor = ::LoadCursorA(nullptr, IDC_CROSS); break;
                    case -18: cursor = ::LoadCursorA(::GetModuleHandleA(nullptr), "HAND"); break;
                    case -19: cursor = ::LoadCursorA(::GetModuleHandleA(nullptr), "MAGNIFY"); break;
                    default: break;
                }
                control.Picture->SetClicks(
                    [position](int button, int x, int y) {
                        MouseClickEvent(position, static_cast<MouseButton>(button), x, y);
                    },
                    cursor);
            }
            break;
        }
        case ControlKind::TaskIcon:
            control.TrayIcon = std::make_unique<TTaskIcon>(Handle());
            control.Handle = control.TrayIcon->Handle();
            if (control.Handle)
                control.TrayIcon->OnClick = [position](TTaskIcon&) { TaskIconClickEvent(position); };
            break;
    }
    if (!control.Handle) return false;
    if (const StyleRecord* style = request.Style.Style) {
        if (request.Style.Font) control.Font.Reset(StyleFont(*style));
        control.HasForeground = request.Style.Foreground;
        control.Foreground = ColorOf(style->Foreground);
        control.HasBackground = request.Style.Background;
        control.Background = ColorOf(style->Background);
        if (control.HasBackground) control.BackgroundBrush.Reset(::CreateSolidBrush(control.Background));
        if (request.Kind == ControlKind::Progress && control.HasBackground)
            ::SendMessageA(control.Handle, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(control.Background));
    }
    DlgControl& added = controls_[position] = std::move(control);
    ApplyFont(added);
    return true;
}

void TDlgForm::ApplyFont(DlgControl& control) {
    if (control.Kind == ControlKind::TaskIcon) return;
    HFONT font = control.Font ? control.Font.Get() : font_.Get();
    auto send = [font](HWND handle) {
        ::SendMessageA(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    };
    send(control.Handle);
    for (HWND button : control.RadioButtons) send(button);
    if (control.AutoSize) FitLabel(control);
}

void TDlgForm::FitLabel(DlgControl& control) {
    if (control.Kind != ControlKind::Label) return;
    std::string text = Text(control);
    RECT measured{0, 0, 0, 0};
    {
        WindowDC dc(control.Handle);
        SelectedObject font(dc.Get(), control.Font ? control.Font.Get() : font_.Get());
        ::DrawTextA(dc.Get(), text.empty() ? " " : text.c_str(),
                    text.empty() ? 1 : static_cast<int>(text.size()), &measured,
                    DT_CALCRECT | DT_SINGLELINE);
    }
    ::SetWindowPos(control.Handle, nullptr, 0, 0, text.empty() ? 0 : measured.right, measured.bottom,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TDlgForm::SetText(DlgControl& control, const std::string& text) {
    control.PendingText = text;
    if (!textsPending_) textsPending_ = ::PostMessageA(Handle(), HandOverTextsMessage, 0, 0) != 0;
    if (!textsPending_) HandOverTexts();
}

std::string TDlgForm::Text(const DlgControl& control) const {
    return control.PendingText ? *control.PendingText : WindowText(control.Handle);
}

void TDlgForm::HandOverTexts() {
    textsPending_ = false;
    for (auto& [position, control] : controls_) {
        if (!control.PendingText) continue;
        std::string text = std::move(*control.PendingText);
        control.PendingText.reset();
        ::SetWindowTextA(control.Handle, text.c_str());
        if (control.AutoSize) FitLabel(control);
    }
}

void TDlgForm::SetWindowColor(COLORREF color) {
    color_ = color;
    brush_.Reset(::CreateSolidBrush(color));
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TDlgForm::SetWindowStyle(const StyleRecord& style) {
    SetWindowColor(ColorOf(style.Background));
    fontColor_ = ColorOf(style.Foreground);
    font_.Reset(StyleFont(style));
    // Controls without a style of their own follow the window's new font.
    for (auto& [position, control] : controls_)
        if (!control.Font) ApplyFont(control);
}

void TDlgForm::SetBorder(WindowBorder border) {
    border_ = border;
    DWORD style = border == WindowBorder::None       ? NoBorderStyle
                  : border == WindowBorder::Sizeable ? SizeableBorderStyle
                                                     : SingleBorderStyle;
    DWORD visible = ::GetWindowLongA(Handle(), GWL_STYLE) & WS_VISIBLE;
    ::SetWindowLongA(Handle(), GWL_STYLE, static_cast<LONG>(style | CommonStyle | visible));
    ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TDlgForm::AddPopupMenu(std::int32_t position) {
    menus_[position].Reset(::CreatePopupMenu());
    activeMenu_ = position;
}

void TDlgForm::AddMenuItem(std::int32_t menuPosition, std::int32_t itemPosition,
                           const std::string& caption) {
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
    TrackPopup(found->second.Get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Handle(), nullptr);
    ::PostMessageA(Handle(), WM_NULL, 0, 0);
}

void TDlgForm::ShowWindowPopup(LPARAM lParam) {
    if (activeMenu_ == 0) return;
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (lParam == -1) ::GetCursorPos(&at);   // from the keyboard
    ShowPopupMenu(activeMenu_, at);
}

bool TDlgForm::TranslateDialogMessage(MSG& message) {
    if (!Handle() || !::IsWindowVisible(Handle())) return false;
    if (message.hwnd != Handle() && !::IsChild(Handle(), message.hwnd)) return false;
    return ::IsDialogMessageA(Handle(), &message) != 0;
}

void TDlgForm::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (textsPending_) HandOverTexts();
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
            return TRUE;
        }
        case WM_CLOSE:
            // The dialog code decides; a granted close destroys the window.
            DialogCloseRequested();
            return 0;
        case WM_DROPFILES:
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
            return defaultButton_ ? MAKELRESULT(FirstId + defaultButton_, DC_HASDEFID) : 0;
        case WM_ACTIVATE:
            // The focus comes back to the control that had it when the window was left.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = ::GetFocus();
                if (focus && ::IsChild(Handle(), focus)) lastFocus_ = focus;
            } else if (lastFocus_ && ::IsWindow(lastFocus_)) {
                ::SetFocus(lastFocus_);
                return 0;
            }
            break;
        case WM_SIZE:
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
