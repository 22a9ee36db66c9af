// The environment's own boxes and dialogs lock all of its windows while they
// are up, as an owned modal dialog locks a single-window program: the box is
// owned by the window the person is in, and every other window shown by this
// thread (the main window, the editor, the debug window, the find dialog, a
// paused run's dialog) is disabled until it closes. A click on a locked
// window brings the box to the front. A script's own boxes
// during a run do not come this way: they leave Stop and the debug window
// usable.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "win32/host/WinApi.h"

namespace kv {

class EnvironmentModal {
public:
    // fallbackOwner owns the box when the person is in no window of this
    // thread.
    explicit EnvironmentModal(HWND fallbackOwner);
    ~EnvironmentModal();
    EnvironmentModal(const EnvironmentModal&) = delete;
    EnvironmentModal& operator=(const EnvironmentModal&) = delete;

    // The box's owner; the box itself disables it, and enables it again
    // before it goes, so that the owner is active again afterwards.
    HWND Owner() const { return owner_; }

private:
    HWND owner_;
    std::vector<HWND> disabled_;
};

// A modal window: shown and enabled while the owner it waits on is disabled.
bool IsModalWindow(HWND window);
// The frontmost modal window of this thread (the innermost box), or nullptr.
HWND FrontModalWindow();

// Runs show(owner) with the environment locked; its result.
template <typename Show>
auto ShowEnvironmentModal(HWND fallbackOwner, Show&& show) {
    EnvironmentModal modal(fallbackOwner);
    return std::forward<Show>(show)(modal.Owner());
}

// The environment's warning box, with the environment locked.
void EnvironmentWarning(HWND fallbackOwner, const std::string& text);

}  // namespace kv
