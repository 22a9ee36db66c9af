#include "FakeHostDialog.h"

#include <algorithm>
#include <stdexcept>

#include "dialogs/DialogWindow.h"
#include "support/Text.h"

namespace kv {

FakeDialogView::Control& FakeDialogView::At(std::int32_t position) {
    auto found = controls.find(position);
    if (found == controls.end())
        throw std::logic_error("no fake control at position " + std::to_string(position));
    return found->second;
}

void FakeDialogView::OpenWindow() {
    // The design values of the real window: client 224 x 124 at 620,176.
    exists = true;
    shown = false;
    centred = false;
    caption = "Kestovane";
    frame = {620, 176, 224 + 6, 124 + 6 + captionHeight};
    border = WindowBorder::Single;
    windowColor = 0x8000000F;
    windowStyle.reset();
    topmost = false;
    acceptsFiles = false;
    focused = 0;
    popupMenu = 0;
    controls.clear();
    menus.clear();
    ++windowsOpened;
}

void FakeDialogView::DestroyWindow() {
    // A repeated call changes nothing, so windowsDestroyed counts only windows that were open.
    if (!exists) return;
    exists = false;
    shown = false;
    controls.clear();
    menus.clear();
    ++windowsDestroyed;
}

void FakeDialogView::RequestClose() {
    // Counted before the check, so a refused request still shows up in the records.
    ++closeRequests;
    if (exists && grantsClose) DialogCloseRequested();
}

void FakeDialogView::SetWindowStyle(const ViewStyle& style) { windowStyle = style; }

void FakeDialogView::Show(bool centre) {
    shown = true;
    centred = centre;
}

bool FakeDialogView::AddControl(std::int32_t position, const ControlRequest& request) {
    ++controlsAsked;
    if (failControlsFrom != 0 && position >= failControlsFrom) return false;
    Control control;
    control.Request = request;
    control.Top = request.Top;
    control.Left = request.Left;
    control.Text = request.Text;
    control.State = request.State;
    control.Items = request.Items;
    control.Selected = request.Selected;
    controls[position] = control;
    return true;
}

void FakeDialogView::MoveControl(std::int32_t position, std::int32_t top, std::int32_t left) {
    At(position).Top = top;
    At(position).Left = left;
}

void FakeDialogView::SetText(std::int32_t position, const std::string& text) {
    Control& control = At(position);
    // The tray icon keeps 64 characters of its tip, as the component does.
    control.Text = control.Request.Kind == ControlKind::TaskIcon ? text.substr(0, 64) : text;
}

bool FakeDialogView::Focus(std::int32_t position) {
    Control& control = At(position);
    if (!shown || !control.Visible || !control.Enabled) return false;
    focused = position;
    return true;
}

bool FakeDialogView::LoadPicture(std::int32_t position, const std::string& file, PictureFormat) {
    // The file is checked before the position, so an unlisted file gives false even where At would
    // throw.
    if (!loadablePictures.count(file)) return false;
    At(position).Picture = file;
    return true;
}

std::int32_t FakeDialogView::ItemCount(std::int32_t position) {
    return static_cast<std::int32_t>(At(position).Items.size());
}

std::string FakeDialogView::Item(std::int32_t position, std::int32_t index) {
    return At(position).Items.at(static_cast<std::size_t>(index));
}

void FakeDialogView::AddItem(std::int32_t position, const std::string& text) {
    Control& control = At(position);
    // A sorted list inserts before the first greater item, case ignored, so equal texts keep their
    // order of arrival: "b" added to "A", "B", "c" lands before "c". An unsorted list appends.
    auto at = control.Items.end();
    if (control.Request.Sorted)
        at = std::find_if(control.Items.begin(), control.Items.end(), [&](const std::string& item) {
            return UpperAscii(item) > UpperAscii(text);
        });
    control.Items.insert(at, text);
}

void FakeDialogView::InsertItem(std::int32_t position, std::int32_t index, const std::string& text) {
    Control& control = At(position);
    // The index is not checked; it must lie between 0 and the item count.
    control.Items.insert(control.Items.begin() + index, text);
}

void FakeDialogView::DeleteItem(std::int32_t position, std::int32_t index) {
    Control& control = At(position);
    control.Items.erase(control.Items.begin() + index);
    if (control.Selected == index) control.Selected = -1;
}

void FakeDialogView::ClearItems(std::int32_t position) {
    At(position).Items.clear();
    At(position).Selected = -1;
}

bool FakeDialogView::SetTrayIconImage(std::int32_t position, const std::string& file, PictureFormat) {
    if (!file.empty() && !loadableIcons.count(file)) return false;
    // An empty file name selects the default icon and needs no entry in loadableIcons.
    At(position).TrayIcon = file.empty() ? "<application>" : file;
    return true;
}

void FakeDialogView::AddPopupMenu(std::int32_t position) {
    // An existing menu at this position is emptied, and the latest menu added becomes the window's
    // popup menu.
    menus[position] = {};
    popupMenu = position;
}

void FakeDialogView::AddMenuItem(std::int32_t menuPosition, std::int32_t itemPosition,
                                 const std::string& caption) {
    menus[menuPosition].Items.emplace_back(itemPosition, caption);
}

}  // namespace kv
