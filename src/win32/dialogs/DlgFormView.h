// The script dialog view of the real system: DialogView over a TDlgForm.
#pragma once

#include <memory>

#include "host/DialogView.h"
#include "win32/dialogs/DlgForm.h"

namespace kv {

class Win32DialogView final : public DialogView {
public:
    // The window while it exists, or null.
    TDlgForm* Form() { return form_ && form_->Handle() ? form_.get() : nullptr; }
    // The dialog manager's keys for the script dialog; true when it took the message.
    bool TranslateDialogMessage(MSG& message);

    void OpenWindow() override;
    void DestroyWindow() override;
    bool WindowExists() override { return Form() != nullptr; }
    void RequestClose() override;
    std::int32_t CaptionHeight() override;
    std::int32_t PixelsPerInch() override;
    void SetCaption(const std::string& text) override;
    WindowFrame Frame() override;
    void SetFrame(const WindowFrame& frame) override;
    void SetBorder(WindowBorder border) override;
    WindowBorder Border() override;
    void SetWindowColor(std::uint32_t color) override;
    void SetWindowStyle(const ViewStyle& style) override;
    void SetTopmost(bool topmost) override;
    void ReassertTopmost() override;
    void Show(bool centred) override;
    void SetBusyCursor(bool busy) override;
    std::optional<ScreenPoint> MousePosition() override;

    bool AddControl(std::int32_t position, const ControlRequest& request) override;
    void MoveControl(std::int32_t position, std::int32_t top, std::int32_t left) override;
    void SetText(std::int32_t position, const std::string& text) override;
    void HandOverTexts() override;
    std::string Text(std::int32_t position) override;
    void SetCheckState(std::int32_t position, std::int32_t state) override;
    std::int32_t CheckState(std::int32_t position) override;
    void SetProgress(std::int32_t position, std::int32_t value) override;
    void SetVisible(std::int32_t position, bool visible) override;
    void SetEnabled(std::int32_t position, bool enabled) override;
    bool Focus(std::int32_t position) override;
    bool LoadPicture(std::int32_t position, const std::string& file, PictureFormat format) override;

    std::int32_t ItemCount(std::int32_t position) override;
    std::string Item(std::int32_t position, std::int32_t index) override;
    void AddItem(std::int32_t position, const std::string& text) override;
    void InsertItem(std::int32_t position, std::int32_t index, const std::string& text) override;
    void DeleteItem(std::int32_t position, std::int32_t index) override;
    void ClearItems(std::int32_t position) override;
    std::int32_t SelectedItem(std::int32_t position) override;
    void SelectItem(std::int32_t position, std::int32_t index) override;

    bool SetTrayIconImage(std::int32_t position, const std::string& file, PictureFormat format) override;
    void SetTrayIconActive(std::int32_t position, bool active) override;

    void AddPopupMenu(std::int32_t position) override;
    void AddMenuItem(std::int32_t menuPosition, std::int32_t itemPosition,
                     const std::string& caption) override;
    void ShowPopupMenu(std::int32_t menuPosition, ScreenPoint at) override;

    void AcceptDroppedFiles(bool accept) override;
    // The drop travels as a pointer-sized integer; the same value goes to ReleaseDrop, so read the
    // names before releasing it.
    std::vector<std::string> DroppedFiles(std::uintptr_t drop) override;
    void ReleaseDrop(std::uintptr_t drop) override;

private:
    // Returns a reference, so unlike Form() it cannot answer null when there is no window.
    TDlgForm& Window();
    // Looks the control up at each call; this class stores no control reference that could outlast
    // the form.
    DlgControl& Control(std::int32_t position) { return Window().At(position); }

    std::unique_ptr<TDlgForm> form_;
    // The screen's resolution, read once a window: every control's default
    // height asks for it, and each reading takes a screen DC.
    std::int32_t pixelsPerInch_ = 0;
    // A destroyed form waits here: it may be destroyed from inside its own
    // window procedure, which must not see its object go.
    std::unique_ptr<TDlgForm> retired_;
};

}  // namespace kv
