// TTaskIcon: one icon with a tip in the taskbar's notification area, and the
// clicks on it. It needs a window of its own for the shell's callback message;
// that window is an invisible child of the owner and goes with it. The
// component knows nothing of scripts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "win32/host/Handles.h"
#include "win32/host/WinApi.h"
#include "win32/ui/Window.h"

namespace kv {

class TTaskIcon final : public ui::Window {
public:
    // The message the shell sends to the component's window for mouse actions
    // over the icon: wParam is the icon's identifier, lParam the mouse message.
    static constexpr UINT CallbackMessage = WM_USER;
    // Characters of ToolTip that are kept; the shell shows one fewer.
    static constexpr std::size_t ToolTipLength = 64;
    // The NOTIFYICONDATA layout the component speaks: up to a 64-byte tip.
    static constexpr DWORD NotifyRecordSize = 88;
    static constexpr std::size_t TipFieldSize = 64;

    enum class MouseButton { Left, Right, Middle };
    using NotifyEvent = std::function<void(TTaskIcon& sender)>;
    // x and y: the mouse cursor's screen position when the shell reported the click.
    using MouseEvent = std::function<void(TTaskIcon& sender, MouseButton button,
                                          UINT shiftKeys, int x, int y)>;
    // Shell_NotifyIconA, replaceable so tests can see and refuse the requests.
    using ShellNotify = BOOL(WINAPI*)(DWORD command, NOTIFYICONDATAA* record);

    // Creates the component's window as a child of owner (nullptr: a
    // message-only window) and an empty icon.
    explicit TTaskIcon(HWND owner, ShellNotify notify = ::Shell_NotifyIconA);
    // Leaves the tray when active.
    ~TTaskIcon() override;

    bool Active() const { return active_; }
    // Adds or removes the icon; the state changes only when the shell agrees.
    void SetActive(bool active);

    // The component's own copy; nullptr while empty.
    HICON Icon() const { return icon_.Get(); }
    // Copies the image (the caller keeps its own); updates the tray when active.
    void SetIcon(HICON image);

    const std::string& ToolTip() const { return toolTip_; }
    // Keeps the first ToolTipLength characters; an unchanged tip sends nothing.
    void SetToolTip(const std::string& tip);

    std::int32_t TaskIconID() const { return taskIconId_; }
    void SetTaskIconID(std::int32_t id);

    NotifyEvent OnClick;        // left button released over the icon
    NotifyEvent OnDblClick;     // left button double-clicked
    MouseEvent OnRightClick;    // right button released

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TrayMessage(WPARAM wParam, LPARAM lParam);
    // The record of the current values, as the shell takes it.
    NOTIFYICONDATAA FillRecord() const;
    bool AddToTray();
    bool UpdateInTray();
    bool RemoveFromTray();
    // The owner's window is being destroyed: the icon must leave the tray now.
    void WindowGone();

    ShellNotify notify_;
    bool active_ = false;
    IconHandle icon_;
    std::string toolTip_;
    std::int32_t taskIconId_ = 0;
    NOTIFYICONDATAA notifyRecord_{};   // as the last AddToTray filled it
};

}  // namespace kv
