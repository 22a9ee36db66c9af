// The script dialog's window as the portable dialog code drives it: one window
// with controls addressed by their position among the window's components.
// The view creates, reads and changes real controls; what a script's words
// mean is decided above it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/SystemTypes.h"

namespace kv {

// What a control is on the screen.
enum class ControlKind { Button, Edit, Label, Check, Progress, StatusBar, List, Combo, Radio,
                         Picture, TaskIcon };

enum class WindowBorder { Single, None, Sizeable };

enum class PictureFormat { Bitmap, Icon, Metafile, ExecutableIcon };

// A named style's colours and font, as the view applies them.
struct ViewStyle {
    std::string Name;
    std::uint32_t Background = 0;   // 0x00BBGGRR; the top bit marks a system colour
    std::uint32_t Foreground = 0;
    std::string FontName;
    std::int32_t FontSize = 0;      // points
    bool Bold = false;
    bool Italic = false;
    std::uint8_t Alignment = 0;     // 0 left, 1 right, 2 centred
};

// Which parts of a style a control takes.
struct StyleUse {
    std::optional<ViewStyle> Style;   // nothing: the control follows the window's font
    bool Background = false;
    bool Foreground = false;
    bool Font = false;
    bool Alignment = false;
};

// Everything a control needs when it is created.
struct ControlRequest {
    ControlKind Kind = ControlKind::Button;
    std::string Name;
    std::int32_t Top = 0, Left = 0, Width = 0, Height = 0;
    std::string Text;                  // caption, text, or a tray icon's tip
    std::vector<std::string> Items;    // the items of a radio group
    std::int32_t Selected = -1;        // a radio group's selected item, -1 for none
    std::int32_t State = 0;            // check state (0, 1, 2) or progress position
    bool Password = false;             // edit: shows "*" for every character
    bool Sorted = false;               // list, combo
    bool AutoSize = false;             // label: sized to its caption; picture: to its picture
    bool Stretch = false;              // picture: scaled to the control
    bool DefaultButton = false;        // the button Enter activates
    bool Clickable = false;            // picture: reports mouse buttons
    std::int16_t Cursor = 0;           // picture: cursor id (0 default, -18 HAND, -19 MAGNIFY)
    StyleUse Style;
};

struct WindowFrame {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;   // outer, in screen pixels
};

struct ScreenPoint {
    std::int32_t X = 0, Y = 0;
};

class DialogView {
public:
    virtual ~DialogView() = default;

    // --- the window ---
    // Creates the hidden window with its design values; throws KvError when
    // the system cannot.
    virtual void OpenWindow() = 0;
    // Destroys the window and everything it owns (controls, fonts, tray icons,
    // the popup menu); nothing when there is none.
    virtual void DestroyWindow() = 0;
    virtual bool WindowExists() = 0;
    // Asks the window to close, as a user's close request would.
    virtual void RequestClose() = 0;
    virtual std::int32_t CaptionHeight() = 0;
    virtual std::int32_t PixelsPerInch() = 0;
    virtual void SetCaption(const std::string& text) = 0;
    virtual WindowFrame Frame() = 0;
    virtual void SetFrame(const WindowFrame& frame) = 0;
    virtual void SetBorder(WindowBorder border) = 0;
    virtual WindowBorder Border() = 0;
    virtual void SetWindowColor(std::uint32_t color) = 0;
    // Colour and font of the window from a style; controls without a style of
    // their own follow the new font.
    virtual void SetWindowStyle(const ViewStyle& style) = 0;
    virtual void SetTopmost(bool topmost) = 0;
    // Puts the process's topmost windows above normal windows again.
    virtual void ReassertTopmost() = 0;
    // Shows the window, centred on the screen when asked, and brings it to the front.
    virtual void Show(bool centred) = 0;
    // The hourglass for every window of the process, or back to normal.
    virtual void SetBusyCursor(bool busy) = 0;
    virtual std::optional<ScreenPoint> MousePosition() = 0;

    // --- controls, by position ---
    // False when the system cannot create it.
    virtual bool AddControl(std::int32_t position, const ControlRequest& request) = 0;
    virtual void MoveControl(std::int32_t position, std::int32_t top, std::int32_t left) = 0;
    // A text set may reach the control later, together with others (Text
    // reads it back at once); HandOverTexts gives every such text to its
    // control now.
    virtual void SetText(std::int32_t position, const std::string& text) = 0;
    virtual void HandOverTexts() = 0;
    virtual std::string Text(std::int32_t position) = 0;
    virtual void SetCheckState(std::int32_t position, std::int32_t state) = 0;
    virtual std::int32_t CheckState(std::int32_t position) = 0;
    virtual void SetProgress(std::int32_t position, std::int32_t value) = 0;
    virtual void SetVisible(std::int32_t position, bool visible) = 0;
    virtual void SetEnabled(std::int32_t position, bool enabled) = 0;
    // False when the control cannot take the focus (hidden, disabled, or its window hidden).
    virtual bool Focus(std::int32_t position) = 0;
    // Loads a picture into a picture control; false when the file is not one.
    virtual bool LoadPicture(std::int32_t position, const std::string& file,
                             PictureFormat format) = 0;

    // Items of a list box, combo box or radio group.
    virtual std::int32_t ItemCount(std::int32_t position) = 0;
    virtual std::string Item(std::int32_t position, std::int32_t index) = 0;
    // Adds at the end, or in order in a sorted control.
    virtual void AddItem(std::int32_t position, const std::string& text) = 0;
    virtual void InsertItem(std::int32_t position, std::int32_t index, const std::string& text) = 0;
    virtual void DeleteItem(std::int32_t position, std::int32_t index) = 0;
    virtual void ClearItems(std::int32_t position) = 0;
    // -1 when none is selected.
    virtual std::int32_t SelectedItem(std::int32_t position) = 0;
    virtual void SelectItem(std::int32_t position, std::int32_t index) = 0;

    // Tray icons: the picture (an icon file, the first icon of an executable,
    // or the application's icon for the empty name), and whether it is in the tray.
    virtual bool SetTrayIconImage(std::int32_t position, const std::string& file,
                                  PictureFormat format) = 0;
    virtual void SetTrayIconActive(std::int32_t position, bool active) = 0;

    // --- the popup menu ---
    // A new popup menu at a position; it replaces the window's earlier one.
    virtual void AddPopupMenu(std::int32_t position) = 0;
    virtual void AddMenuItem(std::int32_t menuPosition, std::int32_t itemPosition,
                             const std::string& caption) = 0;
    virtual void ShowPopupMenu(std::int32_t menuPosition, ScreenPoint at) = 0;

    // --- files dropped from the shell ---
    virtual void AcceptDroppedFiles(bool accept) = 0;
    virtual std::vector<std::string> DroppedFiles(std::uintptr_t drop) = 0;
    // Ends a drop: the system frees what it holds.
    virtual void ReleaseDrop(std::uintptr_t drop) = 0;
};

}  // namespace kv
