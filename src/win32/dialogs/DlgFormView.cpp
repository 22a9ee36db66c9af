#include "win32/dialogs/DlgFormView.h"

#include <commctrl.h>

#include "engine/Errors.h"
#include "win32/ui/ApplicationCursor.h"
#include "win32/ui/ApplicationIcon.h"
#include "win32/ui/Colors.h"
#include "win32/ui/StoredFont.h"

namespace kv {

namespace {

// Items of a list box or combo box: the messages differ only in their numbers.
struct ItemMessages {
    // The order here must match both tables below, which are filled by position.
    UINT Count, TextLength, Text, Add, Insert, Delete, Reset, GetSelection, SetSelection;
};
constexpr ItemMessages ListMessages{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_ADDSTRING, LB_INSERTSTRING,
                                    LB_DELETESTRING, LB_RESETCONTENT, LB_GETCURSEL, LB_SETCURSEL};
constexpr ItemMessages ComboMessages{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_ADDSTRING, CB_INSERTSTRING,
                                     CB_DELETESTRING, CB_RESETCONTENT, CB_GETCURSEL, CB_SETCURSEL};

// Anything but a combo box gets the list box numbers, so callers deal with radio groups first
// where they support them.
const ItemMessages& MessagesFor(const DlgControl& control) {
    return control.Kind == ControlKind::Combo ? ComboMessages : ListMessages;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageA(window, message, wParam, lParam);
}

LPARAM TextParameter(const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); }

HICON LoadIconImage(const std::string& file, PictureFormat format, bool& shared) {
    shared = file.empty();
    if (file.empty()) return ui::ApplicationIcon();
    if (format == PictureFormat::ExecutableIcon) {
        HICON icon = ::ExtractIconA(::GetModuleHandleA(nullptr), file.c_str(), 0);
        return icon == reinterpret_cast<HICON>(1) ? nullptr : icon;
    }
    return static_cast<HICON>(::LoadImageA(nullptr, file.c_str(), IMAGE_ICON, 0, 0,
                                           LR_LOADFROMFILE | LR_DEFAULTSIZE));
}

// Setting topmost again lifts the window above other topmost ones, without moving or activating
// it. Returning TRUE keeps the enumeration going.
BOOL CALLBACK ReassertIfTopmost(HWND window, LPARAM) {
    if (::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST)
        ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

}  // namespace

// For calls that make no sense without a window: a missing form becomes a KvError rather than a
// null pointer.
TDlgForm& Win32DialogView::Window() {
    TDlgForm* form = Form();
    if (!form) throw KvError("The dialog window does not exist");
    return *form;
}

// False without a form, so the message loop handles the message in the usual way.
bool Win32DialogView::TranslateDialogMessage(MSG& message) {
    TDlgForm* form = Form();
    return form && form->TranslateDialogMessage(message);
}

void Win32DialogView::OpenWindow() {
    retired_.reset();
    if (form_) DestroyWindow();
    retired_.reset();
    form_ = std::make_unique<TDlgForm>();
    pixelsPerInch_ = ui::ScreenPixelsPerInch();
}

// May be called twice: form_ is empty after the first call.
void Win32DialogView::DestroyWindow() {
    if (!form_) return;
    // The busy cursor must not outlast the dialog that asked for it.
    ui::SetBusyCursor(false);
    form_->Destroy();
    // The window is gone but its object lives on, so a message handler that led here can still
    // return through it.
    retired_ = std::move(form_);
}

// Takes the same path as the user's close button, so the dialog code can still refuse. The message
// is sent, not posted: the answer has been given when this returns.
void Win32DialogView::RequestClose() {
    if (TDlgForm* form = Form()) Send(form->Handle(), WM_CLOSE);
}

std::int32_t Win32DialogView::CaptionHeight() { return ::GetSystemMetrics(SM_CYCAPTION); }

std::int32_t Win32DialogView::PixelsPerInch() {
    return Form() ? pixelsPerInch_ : ui::ScreenPixelsPerInch();
}

void Win32DialogView::SetCaption(const std::string& text) {
    ::SetWindowTextA(Window().Handle(), text.c_str());
}

// The outer rectangle in screen coordinates, border and caption included. SetFrame takes the same
// measure, so a frame read here can be set again unchanged.
WindowFrame Win32DialogView::Frame() {
    RECT rect{};
    ::GetWindowRect(Window().Handle(), &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32DialogView::SetFrame(const WindowFrame& frame) {
    ::MoveWindow(Window().Handle(), frame.Left, frame.Top, frame.Width, frame.Height, TRUE);
}

void Win32DialogView::SetBorder(WindowBorder border) { Window().SetBorder(border); }
WindowBorder Win32DialogView::Border() { return Window().Border(); }

void Win32DialogView::SetWindowColor(std::uint32_t color) {
    Window().SetWindowColor(ui::ColorOf(color));
}

void Win32DialogView::SetWindowStyle(const ViewStyle& style) { Window().SetWindowStyle(style); }

void Win32DialogView::SetTopmost(bool topmost) {
    ::SetWindowPos(Window().Handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Covers the top-level windows of the calling thread, so it must run on the thread that created
// them.
void Win32DialogView::ReassertTopmost() {
    ::EnumThreadWindows(::GetCurrentThreadId(), ReassertIfTopmost, 0);
}

void Win32DialogView::Show(bool centred) {
    HWND window = Window().Handle();
    // Centred by the outer size on the main screen, before the window is shown, so it does not
    // jump: a width of 240 on a screen of 1920 gives a left edge of 840.
    if (centred) {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        int width = rect.right - rect.left, height = rect.bottom - rect.top;
        ::SetWindowPos(window, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                       (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::SetForegroundWindow(window);
    ::BringWindowToTop(window);
}

void Win32DialogView::SetBusyCursor(bool busy) { ui::SetBusyCursor(busy); }

// No point when the system refuses to tell, for instance while another desktop has the input.
std::optional<ScreenPoint> Win32DialogView::MousePosition() {
    POINT mouse;
    if (!::GetCursorPos(&mouse)) return std::nullopt;
    return ScreenPoint{mouse.x, mouse.y};
}

bool Win32DialogView::AddControl(std::int32_t position, const ControlRequest& request) {
    return Window().AddControl(position, request);
}

// Top comes before left here, but SetWindowPos wants left first.
void Win32DialogView::MoveControl(std::int32_t position, std::int32_t top, std::int32_t left) {
    ::SetWindowPos(Control(position).Handle, nullptr, left, top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Only ordinary controls go through the form's delayed text. A status bar keeps its text in parts
// set by a message of its own, and a tray icon has just a tooltip.
void Win32DialogView::SetText(std::int32_t position, const std::string& text) {
    DlgControl& control = Control(position);
    switch (control.Kind) {
        case ControlKind::StatusBar: Send(control.Handle, SB_SETTEXTA, 0, TextParameter(text)); break;
        case ControlKind::TaskIcon: control.TrayIcon->SetToolTip(text); break;
        default: Window().SetText(control, text); break;
    }
}

void Win32DialogView::HandOverTexts() {
    if (TDlgForm* form = Form()) form->HandOverTexts();
}

std::string Win32DialogView::Text(std::int32_t position) {
    DlgControl& control = Control(position);
    switch (control.Kind) {
        case ControlKind::StatusBar: {
            // The low word holds the length and the high word the way the text is drawn, which
            // must not count. One byte more takes the closing NUL, and the return cuts the string
            // there.
            std::string text(LOWORD(Send(control.Handle, SB_GETTEXTLENGTHA, 0)) + 1u, '\0');
            Send(control.Handle, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text.data()));
            return text.c_str();
        }
        case ControlKind::TaskIcon: return control.TrayIcon->ToolTip();
        default: return Window().Text(control);
    }
}

// The number goes to the button as it is: 0 unchecked, 1 checked, 2 grayed. Setting it this way
// sends no click.
void Win32DialogView::SetCheckState(std::int32_t position, std::int32_t state) {
    Send(Control(position).Handle, BM_SETCHECK, static_cast<WPARAM>(state));
}

std::int32_t Win32DialogView::CheckState(std::int32_t position) {
    return static_cast<std::int32_t>(Send(Control(position).Handle, BM_GETCHECK));
}

void Win32DialogView::SetProgress(std::int32_t position, std::int32_t value) {
    Send(Control(position).Handle, PBM_SETPOS, static_cast<WPARAM>(value));
}

// The wish is recorded even for a tray icon, for which nothing is shown or hidden here.
void Win32DialogView::SetVisible(std::int32_t position, bool visible) {
    DlgControl& control = Control(position);
    control.Visible = visible;
    if (control.Kind == ControlKind::TaskIcon) return;
    ::ShowWindow(control.Handle, visible ? SW_SHOWNA : SW_HIDE);
    // The buttons are siblings of the group's frame, so hiding the frame alone would leave them on
    // the screen. SetEnabled has to reach them for the same reason.
    for (HWND button : control.RadioButtons) ::ShowWindow(button, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32DialogView::SetEnabled(std::int32_t position, bool enabled) {
    DlgControl& control = Control(position);
    control.Enabled = enabled;
    if (control.Kind == ControlKind::TaskIcon) return;
    ::EnableWindow(control.Handle, enabled);
    for (HWND button : control.RadioButtons) ::EnableWindow(button, enabled);
}

// False when the control cannot take the focus now. A tray icon has nothing to focus and counts as
// done.
bool Win32DialogView::Focus(std::int32_t position) {
    DlgControl& control = Control(position);
    if (control.Kind == ControlKind::TaskIcon) return true;
    HWND target = control.Handle;
    // A radio group's frame takes no focus. The checked button gets it, or the first one when none
    // is checked.
    if (!control.RadioButtons.empty()) {
        target = control.RadioButtons.front();
        for (HWND button : control.RadioButtons)
            if (Send(button, BM_GETCHECK) == BST_CHECKED) target = button;
    }
    // A control on a form not yet shown counts as invisible too, since visibility includes the
    // parents.
    if (!::IsWindowVisible(target) || !::IsWindowEnabled(target)) return false;
    ::SetFocus(target);
    return true;
}

// False for a control that is no picture and for a file that cannot be loaded; the size is then
// left alone.
bool Win32DialogView::LoadPicture(std::int32_t position, const std::string& file, PictureFormat format) {
    DlgControl& control = Control(position);
    if (!control.Picture || !control.Picture->Load(file, format)) return false;
    // The control takes the picture's size and keeps its top left corner.
    if (control.AutoSize) {
        SIZE size = control.Picture->PictureSize();
        ::SetWindowPos(control.Handle, nullptr, 0, 0, size.cx, size.cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return true;
}

std::int32_t Win32DialogView::ItemCount(std::int32_t position) {
    DlgControl& control = Control(position);
    if (control.Kind == ControlKind::Radio) return static_cast<std::int32_t>(control.RadioButtons.size());
    return static_cast<std::int32_t>(Send(control.Handle, MessagesFor(control).Count));
}

// A bad index gives an empty text for list and combo boxes, but for a radio group at() throws; a
// negative index turns into a huge one and throws as well.
std::string Win32DialogView::Item(std::int32_t position, std::int32_t index) {
    DlgControl& control = Control(position);
    if (control.Kind == ControlKind::Radio)
        return WindowText(control.RadioButtons.at(static_cast<std::size_t>(index)));
    const ItemMessages& messages = MessagesFor(control);
    LRESULT length = Send(control.Handle, messages.TextLength, static_cast<WPARAM>(index));
    // Both kinds of box answer -1 for an index they do not have.
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Send(control.Handle, messages.Text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    // The length reported may be larger than the text, so the result ends at the NUL and not at
    // the buffer's size.
    return text.c_str();
}

// A sorted box files the text in its order, so the new item need not be the last.
void Win32DialogView::AddItem(std::int32_t position, const std::string& text) {
    DlgControl& control = Control(position);
    Send(control.Handle, MessagesFor(control).Add, 0, TextParameter(text));
}

// Goes exactly where the index says, even in a sorted box; -1 puts it at the end.
void Win32DialogView::InsertItem(std::int32_t position, std::int32_t index, const std::string& text) {
    DlgControl& control = Control(position);
    Send(control.Handle, MessagesFor(control).Insert, static_cast<WPARAM>(index), TextParameter(text));
}

void Win32DialogView::DeleteItem(std::int32_t position, std::int32_t index) {
    DlgControl& control = Control(position);
    Send(control.Handle, MessagesFor(control).Delete, static_cast<WPARAM>(index));
}

void Win32DialogView::ClearItems(std::int32_t position) {
    DlgControl& control = Control(position);
    Send(control.Handle, MessagesFor(control).Reset);
}

// The index from 0, or -1 when nothing is selected, whatever the kind of control. A combo box
// whose text was typed in may have no selection.
std::int32_t Win32DialogView::SelectedItem(std::int32_t position) {
    DlgControl& control = Control(position);
    if (control.Kind == ControlKind::Radio) {
        for (std::size_t index = 0; index < control.RadioButtons.size(); ++index)
            if (Send(control.RadioButtons[index], BM_GETCHECK) == BST_CHECKED)
                return static_cast<std::int32_t>(index);
        return -1;
    }
    auto selected = static_cast<std::int32_t>(Send(control.Handle, MessagesFor(control).GetSelection));
    return selected < 0 ? -1 : selected;
}

// For a radio group each button is set, because BM_SETCHECK does not uncheck the others. An index
// of -1 clears the selection for all three kinds.
void Win32DialogView::SelectItem(std::int32_t position, std::int32_t index) {
    DlgControl& control = Control(position);
    if (control.Kind == ControlKind::Radio) {
        for (std::size_t item = 0; item < control.RadioButtons.size(); ++item)
            Send(control.RadioButtons[item], BM_SETCHECK,
                 static_cast<std::int32_t>(item) == index ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    Send(control.Handle, MessagesFor(control).SetSelection, static_cast<WPARAM>(index));
}

// An empty file name chooses the program's own icon. When loading fails, the icon shown so far is
// left as it is.
bool Win32DialogView::SetTrayIconImage(std::int32_t position, const std::string& file,
                                       PictureFormat format) {
    DlgControl& control = Control(position);
    bool shared = false;
    HICON icon = LoadIconImage(file, format, shared);
    if (!icon) return false;
    control.TrayIcon->SetIcon(icon);
    // After SetIcon, and only for an icon loaded from a file; shared ones are the system's to
    // keep.
    if (!shared) ::DestroyIcon(icon);
    return true;
}

void Win32DialogView::SetTrayIconActive(std::int32_t position, bool active) {
    Control(position).TrayIcon->SetActive(active);
}

void Win32DialogView::AddPopupMenu(std::int32_t position) { Window().AddPopupMenu(position); }

void Win32DialogView::AddMenuItem(std::int32_t menuPosition, std::int32_t itemPosition,
                                  const std::string& caption) {
    Window().AddMenuItem(menuPosition, itemPosition, caption);
}

void Win32DialogView::ShowPopupMenu(std::int32_t menuPosition, ScreenPoint at) {
    Window().ShowPopupMenu(menuPosition, POINT{at.X, at.Y});
}

// Does nothing without a form. The form itself stops accepting files when it is destroyed.
void Win32DialogView::AcceptDroppedFiles(bool accept) {
    if (TDlgForm* form = Form()) ::DragAcceptFiles(form->Handle(), accept);
}

// Reads the names without freeing the drop, so it can be called again until ReleaseDrop; after
// that the handle is no longer valid.
std::vector<std::string> Win32DialogView::DroppedFiles(std::uintptr_t drop) {
    auto handle = reinterpret_cast<HDROP>(drop);
    std::vector<std::string> files;
    // This index asks for the number of files instead of a name.
    UINT count = ::DragQueryFileA(handle, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        // Without a buffer the call returns the length without the NUL. A name of 8 characters
        // gets 9 bytes and is cut back to the 8 copied.
        std::string name(::DragQueryFileA(handle, index, nullptr, 0) + 1u, '\0');
        name.resize(::DragQueryFileA(handle, index, name.data(), static_cast<UINT>(name.size())));
        files.push_back(name);
    }
    return files;
}

void Win32DialogView::ReleaseDrop(std::uintptr_t drop) { ::DragFinish(reinterpret_cast<HDROP>(drop)); }

}  // namespace kv
