// TDlgForm: the script dialog's window. It creates the real controls, answers
// their colours, and turns what happens to them into the dialog's events.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/DialogView.h"
#include "win32/dialogs/PictureBox.h"
#include "win32/dialogs/TaskIcon.h"
#include "win32/host/Handles.h"
#include "win32/ui/Window.h"

namespace kv {


// One control of the window, by its position.
struct DlgControl {
    ControlKind Kind = ControlKind::Button;
    HWND Handle = nullptr;                 // the control, or a radio group's frame
    std::vector<HWND> RadioButtons;        // a radio group's items
    std::unique_ptr<PictureBox> Picture;
    std::unique_ptr<TTaskIcon> TrayIcon;
    IconHandle TrayImage;
    FontHandle Font;                    // its style's font; null: the window's
    bool HasBackground = false, HasForeground = false;
    COLORREF Background = 0, Foreground = 0;
    BrushHandle BackgroundBrush;
    bool AutoSize = false;
    bool Visible = true, Enabled = true;   // as set, also for a tray icon
    // A text set but not yet given to the control (see TDlgForm::SetText).
    std::optional<std::string> PendingText;
};

std::string WindowText(HWND window);
// A style's font at the screen's resolution.
HFONT StyleFont(const ViewStyle& style);

class TDlgForm final : public ui::Window {
public:
    static constexpr char ClassName[] = "TDlgForm";
    // Control and menu item identifiers are positions plus this.
    static constexpr int FirstId = 100;

    // Creates the hidden window with its design values; throws KvError when it cannot.
    TDlgForm();

    // The window is gone: controls, fonts and menus are released. Safe to
    // call while one of the window's own messages is being handled.
    void Destroy();

    bool AddControl(std::int32_t position, const ControlRequest& request);
    DlgControl* Find(std::int32_t position);
    DlgControl& At(std::int32_t position);
    // The position of the control with this window handle, or 0.
    std::int32_t PositionOf(HWND handle) const;

    void SetWindowColor(COLORREF color);
    void SetWindowStyle(const ViewStyle& style);
    void SetBorder(WindowBorder border);
    WindowBorder Border() const { return border_; }
    // The window text of a control. Setting it is slow in some systems'
    // controls, so a script's rapid changes are handed over together: before
    // the next message the window handles, or when HandOverTexts is called
    // (before other programs may look); reading sees the newest text.
    void SetText(DlgControl& control, const std::string& text);
    std::string Text(const DlgControl& control) const;
    void HandOverTexts();
    // Sizes a self-sizing label to its caption.
    void FitLabel(DlgControl& control);

    void AddPopupMenu(std::int32_t position);
    void AddMenuItem(std::int32_t menuPosition, std::int32_t itemPosition, const std::string& caption);
    void ShowPopupMenu(std::int32_t menuPosition, POINT at);

    // TrackPopupMenu, replaceable so that tests can see the menu the modal call would show.
    using PopupCall = BOOL(WINAPI*)(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                                    const RECT* unused);
    static PopupCall TrackPopup;

    // The Tab, arrow, Enter and Esc keys of the dialog manager.
    bool TranslateDialogMessage(MSG& message);

private:
    // Hands the pending control texts over to the controls.
    static constexpr UINT HandOverTextsMessage = WM_APP + 1;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnControlColor(HDC dc, HWND control, UINT message);
    void ApplyFont(DlgControl& control);
    HWND CreateChild(const char* className, const std::string& text, DWORD style, DWORD exStyle,
                     const RECT& bounds, std::int32_t position);
    void CreateRadioGroup(DlgControl& control, const ControlRequest& request, const RECT& bounds,
                          std::int32_t position);
    void ShowWindowPopup(LPARAM lParam);

    std::map<std::int32_t, DlgControl> controls_;
    std::map<HWND, std::int32_t> positions_;
    std::map<std::int32_t, MenuHandle> menus_;
    std::int32_t activeMenu_ = 0;
    std::int32_t defaultButton_ = 0;
    FontHandle font_;
    COLORREF fontColor_ = 0;
    COLORREF color_ = 0;
    BrushHandle brush_;
    WindowBorder border_ = WindowBorder::Single;
    HWND lastFocus_ = nullptr;
    bool textsPending_ = false;
};

}  // namespace kv
