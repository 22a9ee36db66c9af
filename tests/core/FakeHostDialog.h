// The script dialog view of the fake host: keeps the window and its controls
// as records the tests read back, and lets a test fail what the system may refuse.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/DialogView.h"

namespace kv {

class FakeDialogView final : public DialogView {
public:
    // One control as it stands now. AddControl copies the starting values out of Request, and
    // later changes touch only the copies, so Request still shows what the dialog code first asked
    // for.
    struct Control {
        ControlRequest Request;          // as created
        std::int32_t Top = 0, Left = 0;  // after placement
        std::string Text;
        // SetCheckState and SetProgress both write this field; which meaning applies depends on
        // the kind of control.
        std::int32_t State = 0;          // check state or progress position
        std::vector<std::string> Items;
        // Index into Items, or -1 when nothing is selected.
        std::int32_t Selected = -1;
        bool Visible = true;
        bool Enabled = true;
        std::string Picture;             // the loaded file
        std::string TrayIcon;            // the icon file, "<application>" for the default
        bool TrayActive = false;
    };
    // Items stay in the order AddMenuItem received them.
    struct Menu {
        std::vector<std::pair<std::int32_t, std::string>> Items;   // position, caption
    };

    // --- scripted answers ---
    std::int32_t captionHeight = 18;
    std::int32_t pixelsPerInch = 96;
    std::int32_t failControlsFrom = 0;           // positions from here cannot be created (0: none)
    int controlsAsked = 0;                       // AddControl calls, failed ones too
    std::set<std::string> loadablePictures;       // full paths LoadPicture accepts
    std::set<std::string> loadableIcons;          // full paths SetTrayIconImage accepts
    std::optional<ScreenPoint> mouse = ScreenPoint{400, 300};
    bool grantsClose = true;                      // RequestClose asks the dialog code as WM_CLOSE would

    // --- the window as it stands ---
    bool exists = false;
    bool shown = false;
    bool centred = false;
    std::string caption;
    WindowFrame frame;
    WindowBorder border = WindowBorder::Single;
    std::uint32_t windowColor = 0x8000000F;
    std::optional<ViewStyle> windowStyle;
    bool topmost = false;
    bool busyCursor = false;
    bool acceptsFiles = false;
    // Position of the control that last accepted the focus; OpenWindow sets it back to 0. Focus
    // leaves it unchanged when it refuses.
    std::int32_t focused = 0;
    std::int32_t popupMenu = 0;
    // Keyed by position. The map keeps references from At valid while other controls are added;
    // DestroyWindow and OpenWindow clear it and end them.
    std::map<std::int32_t, Control> controls;
    std::map<std::int32_t, Menu> menus;

    // --- records ---
    int windowsOpened = 0;
    int windowsDestroyed = 0;
    // Includes the requests that were refused because grantsClose was off or no window existed.
    int closeRequests = 0;
    int topmostReasserted = 0;
    // Handles in the order they were released; a repeated entry reveals a double release.
    std::vector<std::uintptr_t> releasedDrops;
    std::vector<std::pair<std::int32_t, ScreenPoint>> popupsShown;
    std::map<std::uintptr_t, std::vector<std::string>> drops;   // the files of a drop

    // The control at a position, for tests and for the overrides below. Throws std::logic_error
    // when there is none, so a wrong position fails the test instead of quietly creating an empty
    // control as operator[] would.
    Control& At(std::int32_t position);

    void OpenWindow() override;
    void DestroyWindow() override;
    bool WindowExists() override { return exists; }
    void RequestClose() override;
    std::int32_t CaptionHeight() override { return captionHeight; }
    std::int32_t PixelsPerInch() override { return pixelsPerInch; }
    void SetCaption(const std::string& text) override { caption = text; }
    WindowFrame Frame() override { return frame; }
    void SetFrame(const WindowFrame& value) override { frame = value; }
    void SetBorder(WindowBorder value) override { border = value; }
    WindowBorder Border() override { return border; }
    void SetWindowColor(std::uint32_t color) override { windowColor = color; }
    void SetWindowStyle(const ViewStyle& style) override;
    void SetTopmost(bool value) override { topmost = value; }
    void ReassertTopmost() override { ++topmostReasserted; }
    void Show(bool centre) override;
    void SetBusyCursor(bool busy) override { busyCursor = busy; }
    std::optional<ScreenPoint> MousePosition() override { return mouse; }

    bool AddControl(std::int32_t position, const ControlRequest& request) override;
    void MoveControl(std::int32_t position, std::int32_t top, std::int32_t left) override;
    void SetText(std::int32_t position, const std::string& text) override;
    // Texts reach the fake's controls at once.
    void HandOverTexts() override {}
    std::string Text(std::int32_t position) override { return At(position).Text; }
    void SetCheckState(std::int32_t position, std::int32_t state) override { At(position).State = state; }
    std::int32_t CheckState(std::int32_t position) override { return At(position).State; }
    void SetProgress(std::int32_t position, std::int32_t value) override { At(position).State = value; }
    void SetVisible(std::int32_t position, bool visible) override { At(position).Visible = visible; }
    void SetEnabled(std::int32_t position, bool enabled) override { At(position).Enabled = enabled; }
    bool Focus(std::int32_t position) override;
    bool LoadPicture(std::int32_t position, const std::string& file, PictureFormat format) override;

    std::int32_t ItemCount(std::int32_t position) override;
    std::string Item(std::int32_t position, std::int32_t index) override;
    void AddItem(std::int32_t position, const std::string& text) override;
    void InsertItem(std::int32_t position, std::int32_t index, const std::string& text) override;
    void DeleteItem(std::int32_t position, std::int32_t index) override;
    void ClearItems(std::int32_t position) override;
    std::int32_t SelectedItem(std::int32_t position) override { return At(position).Selected; }
    // As the real controls do, an index outside the items selects none.
    void SelectItem(std::int32_t position, std::int32_t index) override {
        Control& control = At(position);
        // With three items, index 2 is kept, while 3 and -2 both become -1.
        control.Selected = index >= 0 && index < static_cast<std::int32_t>(control.Items.size())
                               ? index
                               : -1;
    }

    bool SetTrayIconImage(std::int32_t position, const std::string& file, PictureFormat format) override;
    void SetTrayIconActive(std::int32_t position, bool active) override { At(position).TrayActive = active; }

    void AddPopupMenu(std::int32_t position) override;
    void AddMenuItem(std::int32_t menuPosition, std::int32_t itemPosition,
                     const std::string& caption) override;
    // Only records the call and returns at once; no item is chosen, and the menu position is not
    // checked against menus.
    void ShowPopupMenu(std::int32_t menuPosition, ScreenPoint at) override {
        popupsShown.emplace_back(menuPosition, at);
    }

    void AcceptDroppedFiles(bool accept) override { acceptsFiles = accept; }
    // A handle the test did not script yields an empty list, because operator[] adds an empty
    // entry for it. Releasing a drop leaves its files in place.
    std::vector<std::string> DroppedFiles(std::uintptr_t drop) override { return drops[drop]; }
    void ReleaseDrop(std::uintptr_t drop) override { releasedDrops.push_back(drop); }
};

}  // namespace kv
