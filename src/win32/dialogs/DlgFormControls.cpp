// TDlgForm: creating the controls, their fonts and their texts.
#include "win32/dialogs/DlgForm.h"

#include <commctrl.h>

#include <limits>
#include <optional>

#include "dialogs/DialogEvents.h"
#include "engine/Errors.h"
#include "engine/Styles.h"
#include "win32/ui/Colors.h"

namespace kv {

namespace {

// Combo boxes get room for their drop-down list below the edit field.
constexpr int ComboListHeight = 200;

// The rectangle, when its edges and its size fit the system's 32-bit coordinates.
std::optional<RECT> RectOf(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom) {
    auto fits = [](std::int64_t value) {
        return value >= std::numeric_limits<LONG>::min() &&
               value <= std::numeric_limits<LONG>::max();
    };
    if (!fits(left) || !fits(top) || !fits(right) || !fits(bottom) || !fits(right - left) ||
        !fits(bottom - top))
        return std::nullopt;
    return RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                static_cast<LONG>(bottom)};
}

// Alignment counts only when the request names a style and also asks for that style's alignment;
// otherwise, and for unlisted numbers, the label is left-aligned.
DWORD LabelAlignment(const StyleUse& use) {
    if (!use.Style || !use.Alignment) return SS_LEFT;
    switch (use.Style->Alignment) {
        case 1: return SS_RIGHT;
        case 2: return SS_CENTER;
        default: return SS_LEFT;
    }
}

}  // namespace

// Null for an unknown position. The pointer refers into the map, so it holds until that entry is
// removed or the map is cleared in Destroy.
DlgControl* TDlgForm::Find(std::int32_t position) {
    auto found = controls_.find(position);
    return found == controls_.end() ? nullptr : &found->second;
}

DlgControl& TDlgForm::At(std::int32_t position) {
    DlgControl* control = Find(position);
    if (!control) throw KvError("No dialog control at position " + std::to_string(position));
    return *control;
}

// The way back from a window message to the script's numbering.
std::int32_t TDlgForm::PositionOf(HWND handle) const {
    auto found = positions_.find(handle);
    return found == positions_.end() ? 0 : found->second;
}

HWND TDlgForm::CreateChild(const char* className, const std::string& text, DWORD style,
                           DWORD exStyle, const RECT& bounds, std::int32_t position) {
    // Created without its text: under Wine the system's window creation
    // takes a text's length in 16 bits, and fails when that reads negative
    // (a length of 32,768 to 65,535 characters, modulo 65,536).
    HWND child = ::CreateWindowExA(
        exStyle, className, "", WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
        bounds.right - bounds.left, bounds.bottom - bounds.top, Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>((FirstId + position) & 0xFFFF)),
        ::GetModuleHandleA(nullptr), nullptr);
    if (!child) return nullptr;
    positions_[child] = position;
    if (!text.empty()) ::SetWindowTextA(child, text.c_str());
    return child;
}

void TDlgForm::CreateRadioGroup(DlgControl& control, const ControlRequest& request,
                                const RECT& bounds, std::int32_t position) {
    control.Handle = CreateChild("BUTTON", request.Text, BS_GROUPBOX | WS_GROUP, 0, bounds, position);
    if (!control.Handle) return;
    // The items share the frame's inside evenly, below its caption; worked
    // out in 64 bits, and refused where an item's place leaves 32 bits.
    const std::int64_t count = static_cast<std::int64_t>(request.Items.size());
    const std::int64_t inside = std::int64_t{request.Height} - 20;
    for (std::int64_t index = 0; index < count; ++index) {
        const std::int64_t insideTop = std::int64_t{request.Top} + 16;
        std::optional<RECT> item = RectOf(std::int64_t{request.Left} + 8,
                                          insideTop + inside * index / count,
                                          std::int64_t{request.Left} + request.Width - 8,
                                          insideTop + inside * (index + 1) / count);
        if (!item) {
            control.Handle = nullptr;
            return;
        }
        DWORD style = BS_AUTORADIOBUTTON | (index == 0 ? WS_GROUP | WS_TABSTOP : 0);
        HWND button = CreateChild("BUTTON", request.Items[static_cast<std::size_t>(index)], style, 0,
                                  *item, position);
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
    const std::optional<RECT> place =
        RectOf(request.Left, request.Top, std::int64_t{request.Left} + request.Width,
               std::int64_t{request.Top} + request.Height);
    if (!place) return false;
    const RECT bounds = *place;
    const DWORD tab = WS_TABSTOP | WS_GROUP;
    switch (request.Kind) {
        case ControlKind::Button:
            control.Handle = CreateChild("BUTTON", request.Text,
                                         tab | (request.DefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                         0, bounds, position);
            if (request.DefaultButton) defaultButton_ = position;
            break;
        case ControlKind::Edit:
            // Its text comes once the limit is lifted.
            control.Handle = CreateChild("EDIT", "", tab | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, bounds,
                                         position);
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
            const std::int64_t listBottom = std::int64_t{bounds.bottom} + ComboListHeight;
            const std::optional<RECT> withList =
                RectOf(bounds.left, bounds.top, bounds.right, listBottom);
            if (!withList) break;
            control.Handle = CreateChild(
                "COMBOBOX", "", tab | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL | (request.Sorted ? CBS_SORT : 0),
                0, *withList, position);
            if (control.Handle) ::SendMessageA(control.Handle, CB_LIMITTEXT, 0, 0);
            break;
        }
        case ControlKind::Radio:
            CreateRadioGroup(control, request, bounds, position);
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
    if (const std::optional<ViewStyle>& style = request.Style.Style) {
        if (request.Style.Font) control.Font.Reset(StyleFont(*style));
        control.HasForeground = request.Style.Foreground;
        control.Foreground = ui::ColorOf(style->Foreground);
        control.HasBackground = request.Style.Background;
        control.Background = ui::ColorOf(style->Background);
        if (control.HasBackground) control.BackgroundBrush.Reset(::CreateSolidBrush(control.Background));
        if (request.Kind == ControlKind::Progress && control.HasBackground)
            ::SendMessageA(control.Handle, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(control.Background));
    }
    DlgControl& added = controls_[position] = std::move(control);
    ApplyFont(added);
    return true;
}

// A control does not copy the font it is given, so the font's owner, the control's entry or the
// form, must keep it while the control uses it.
void TDlgForm::ApplyFont(DlgControl& control) {
    if (control.Kind == ControlKind::TaskIcon) return;
    HFONT font = control.Font ? control.Font.Get() : font_.Get();
    // A window not shown yet needs no repaint.
    const BOOL redraw = ::IsWindowVisible(Handle());
    auto send = [font, redraw](HWND handle) {
        ::SendMessageA(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    };
    send(control.Handle);
    for (HWND button : control.RadioButtons) send(button);
    // The caption's size depends on the font. FitLabel passes over other kinds, such as
    // self-sizing pictures.
    if (control.AutoSize) FitLabel(control);
}

void TDlgForm::FitLabel(DlgControl& control) {
    if (control.Kind != ControlKind::Label) return;
    // Through Text, so that a caption still waiting to be handed over is the one measured.
    std::string text = Text(control);
    RECT measured{0, 0, 0, 0};
    {
        // The font is declared after the device context and so is deselected before the context is
        // released, and both are done with before the label is resized. An empty caption is
        // measured as one space, which gives a line's height; its width is then set to 0.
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
    if (textsPending_) return;
    textsPending_ = true;
    if (!::PostMessageA(Handle(), HandOverTextsMessage, 0, 0)) HandOverTexts();
}

std::string TDlgForm::Text(const DlgControl& control) const {
    return control.PendingText ? *control.PendingText : WindowText(control.Handle);
}

void TDlgForm::HandOverTexts() {
    if (!textsPending_) return;
    textsPending_ = false;
    for (auto& [position, control] : controls_) {
        if (!control.PendingText) continue;
        std::string text = std::move(*control.PendingText);
        control.PendingText.reset();
        ::SetWindowTextA(control.Handle, text.c_str());
        if (control.AutoSize) FitLabel(control);
    }
}

}  // namespace kv
