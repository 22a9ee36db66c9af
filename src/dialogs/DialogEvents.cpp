/*
 * Turns what the window reports into state the script can read. The handlers take a component
 * position, and the reporting ones store an event text in Engine().EventText, with click and drop
 * details in Dialog(). There is one event text and no queue, so a later event replaces an earlier
 * one.
 */
#include "dialogs/DialogEvents.h"

#include "dialogs/ControlValues.h"
#include "dialogs/DialogState.h"
#include "engine/EngineState.h"
#include "support/Text.h"

namespace kv {

namespace {

// The negative test must precede the cast to an unsigned index. The pointer goes into the
// Components vector, so it must not be kept across a change to that list.
const Component* ComponentAt(std::int32_t position) {
    const std::vector<Component>& components = Dialog().Components;
    if (position < 0 || static_cast<std::size_t>(position) >= components.size()) return nullptr;
    return &components[static_cast<std::size_t>(position)];
}

// A button named "Ok" gives "OKBUTTON", and a menu item captioned "Open" gives "OPENMENU". The
// suffix is added after uppercasing, so it must be passed in capitals.
void SetEvent(std::int32_t position, bool byCaption, const char* suffix) {
    if (const Component* component = ComponentAt(position))
        Engine().EventText = UpperAscii(byCaption ? component->Caption : component->Name) + suffix;
}

}  // namespace

void ButtonClickEvent(std::int32_t position) { SetEvent(position, false, "BUTTON"); }
void MenuClickEvent(std::int32_t position) { SetEvent(position, true, "MENU"); }
void TaskIconClickEvent(std::int32_t position) { SetEvent(position, false, "ICON"); }

void MouseClickEvent(std::int32_t position, MouseButton button, std::int32_t x, std::int32_t y) {
    const Component* component = ComponentAt(position);
    // Leaving before any write keeps the previous event and click details intact.
    if (!component) return;
    DialogState& dialog = Dialog();
    Engine().EventText = "CLICK";
    switch (button) {
        case MouseButton::Left: dialog.ClickButton = "LEFT"; break;
        case MouseButton::Right: dialog.ClickButton = "RIGHT"; break;
        case MouseButton::Middle: dialog.ClickButton = "CENTER"; break;
    }
    dialog.ClickX = x;
    dialog.ClickY = y;
    dialog.ClickControl = component->Name;
}

void ComboExitEvent(std::int32_t position) {
    if (!ComponentAt(position)) return;
    DialogView& view = View();
    std::string text = view.Text(position);
    if (text.empty()) return;
    // Case is ignored, so "Red" is not added when "RED" exists.
    if (ItemIndexOf(ControlItems(position), text) < 0) view.InsertItem(position, 0, text);
}

void FilesDroppedEvent(std::uintptr_t drop) {
    DialogState& dialog = Dialog();
    DialogView& view = View();
    if (!dialog.DragDropEnabled) {
        view.ReleaseDrop(drop);
        return;
    }
    // An unread earlier drop is finished, not lost with its memory.
    if (dialog.DropHandle != 0 && dialog.DropHandle != drop) view.ReleaseDrop(dialog.DropHandle);
    // If the same handle is reported again it was not released above, because it stays the pending
    // one.
    dialog.DropHandle = drop;
    Engine().EventText = "DRAGDROP";
}

}  // namespace kv
