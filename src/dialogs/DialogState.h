// State of the one script dialog a run may build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/DialogView.h"

namespace kv {

// What sits at a position of the window's list of owned components.
enum class ComponentKind { FileDialog, DdeConversation, Control, PopupMenu, MenuItem };

struct Component {
    ComponentKind Kind = ComponentKind::Control;
    ControlKind Control = ControlKind::Button;   // for Kind == Control
    std::string Name;                            // as given; empty when unnamed
    std::string Caption;                         // a menu item's caption
};

// The two built-in components the window is created with, before any control.
constexpr std::int32_t FirstControlPosition = 2;

// Cursor ids a CLICK word may name.
namespace CursorId {
constexpr std::int16_t Default = 0;
constexpr std::int16_t Arrow = -2;
constexpr std::int16_t Cross = -3;
constexpr std::int16_t Hourglass = -11;
constexpr std::int16_t Hand = -18;
constexpr std::int16_t Magnify = -19;
}  // namespace CursorId

struct DialogState {
    bool DialogExists = false;   // the window exists (DialogForm is set)
    bool DialogShowing = false;
    bool DialogClosing = false;
    std::int32_t CaptionHeight = 0;
    std::int32_t FocusIndex = 0;
    std::int32_t OkIndex = -1;
    std::int32_t CancelIndex = -1;
    bool AutoPlaceButtons = false;
    bool DefaultButtonSet = false;
    std::int32_t StatusBarHeight = 0;
    std::int32_t PopupIndex = 0;
    bool ClickEnabled = false;
    std::int16_t ClickCursor = CursorId::Default;
    bool DragDropEnabled = false;
    std::uintptr_t DropHandle = 0;
    bool StayOnTop = false;
    std::string ClickButton;
    std::string ClickControl;
    std::int32_t ClickX = 0;
    std::int32_t ClickY = 0;
    // The window's owned components in creation order; index = position.
    std::vector<Component> Components;
    // The system's windows its controls take: one each, a radio group one
    // more for every item.
    std::int32_t ControlWindows = 0;
};

// The most windows a dialog's controls may take: the system's default limit
// of user objects to a process (beyond it Wine's server itself gives way).
constexpr std::int32_t MaxControlWindows = 10000;

// The process-wide dialog state.
DialogState& Dialog();

// The view of the real window, through the host.
DialogView& View();

// The position of the control of that name (case ignored), or 0 when the
// window has no such control.
std::int32_t FindControl(const std::string& name);
// A letter or "_", then letters, digits or "_".
bool IsIdentifier(const std::string& text);

}  // namespace kv
