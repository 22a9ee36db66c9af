/*
 * Keeps one notification-area icon in step with this object's fields. SetActive adds or removes
 * it; the other setters store their value and, while the icon is active, send the shell a fresh
 * record. Mouse actions come back as CallbackMessage and go through HandleMessage to TrayMessage,
 * which calls the matching handler.
 */
#include "win32/dialogs/TaskIcon.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kv {

// With 4-byte handles the tip starts at byte 24, and 24 + 64 = 88. With 8-byte handles it starts
// later, and the build stops here.
static_assert(offsetof(NOTIFYICONDATAA, szTip) + TTaskIcon::TipFieldSize ==
                  TTaskIcon::NotifyRecordSize,
              "the 88-byte record ends with a 64-byte tip");

namespace {

constexpr char ClassName[] = "TTaskIcon";

}  // namespace

TTaskIcon::TTaskIcon(HWND owner, ShellNotify notify) : notify_(notify) {
    RegisterClassOnce(ClassName, nullptr, nullptr);
    // Never visible: it only receives the shell's callback.
    Creation creation;
    creation.Style = WS_CHILD;
    creation.Left = creation.Top = creation.Width = creation.Height = 0;
    creation.Parent = owner ? owner : HWND_MESSAGE;
    CreateOf(ClassName, creation);
}

// Runs before the base class is destroyed. After WindowGone it sends nothing, since active_ is
// already false.
TTaskIcon::~TTaskIcon() { SetActive(false); }

void TTaskIcon::SetActive(bool active) {
    if (active == active_) return;
    if (active) {
        if (AddToTray()) active_ = true;
    } else {
        if (RemoveFromTray()) active_ = false;
    }
}

void TTaskIcon::SetIcon(HICON image) {
    if (image != icon_.Get()) icon_.Reset(image ? ::CopyIcon(image) : nullptr);
    if (active_) UpdateInTray();
}

void TTaskIcon::SetToolTip(const std::string& tip) {
    std::string kept = tip.substr(0, std::min(tip.size(), ToolTipLength));
    // Compared after cutting, so a change beyond the 64th character counts as no change.
    if (kept == toolTip_) return;
    toolTip_ = std::move(kept);
    if (active_) UpdateInTray();
}

void TTaskIcon::SetTaskIconID(std::int32_t id) {
    if (id != taskIconId_) taskIconId_ = id;
    if (active_) UpdateInTray();
}

NOTIFYICONDATAA TTaskIcon::FillRecord() const {
    NOTIFYICONDATAA record;
    std::memset(&record, 0, sizeof record);
    // Not sizeof record: the size tells the shell which layout to read, and the declared structure
    // may be longer.
    record.cbSize = NotifyRecordSize;
    record.hWnd = Handle();
    record.uID = static_cast<UINT>(taskIconId_);
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = CallbackMessage;
    record.hIcon = icon_.Get();
    // The field keeps its closing zero, so one character fewer reaches the shell.
    const std::size_t length = std::min(toolTip_.size(), TipFieldSize - 1);
    // A 64-character tip gives 63 characters here; the zero after them comes from the memset.
    std::memcpy(record.szTip, toolTip_.data(), length);
    return record;
}

bool TTaskIcon::AddToTray() {
    if (!Handle()) return false;
    notifyRecord_ = FillRecord();
    return notify_(NIM_ADD, &notifyRecord_) != FALSE;
}

bool TTaskIcon::UpdateInTray() {
    NOTIFYICONDATAA record = FillRecord();
    return notify_(NIM_MODIFY, &record) != FALSE;
}

bool TTaskIcon::RemoveFromTray() {
    // Uses the record that was added, so the identifier still matches if taskIconId_ has changed
    // since.
    NOTIFYICONDATAA record = notifyRecord_;
    return notify_(NIM_DELETE, &record) != FALSE;
}

// Unlike SetActive(false), it clears active_ whatever the shell answers, because the window will
// not be there for another try.
void TTaskIcon::WindowGone() {
    if (!active_) return;
    RemoveFromTray();
    active_ = false;
}

void TTaskIcon::TrayMessage(WPARAM wParam, LPARAM lParam) {
    // Cast through UINT as in FillRecord, so an identifier of -1 compares as 0xFFFFFFFF, the value
    // the shell was given.
    if (wParam != static_cast<WPARAM>(static_cast<UINT>(taskIconId_))) return;
    switch (static_cast<UINT>(lParam)) {
        case WM_LBUTTONUP:
            if (OnClick) OnClick(*this);
            break;
        case WM_LBUTTONDBLCLK:
            if (OnDblClick) OnDblClick(*this);
            break;
        case WM_RBUTTONUP:
            if (OnRightClick) {
                // The callback carries no position, so the cursor is asked for one; it stays 0, 0
                // if that fails.
                POINT cursor{};
                ::GetCursorPos(&cursor);
                OnRightClick(*this, MouseButton::Right, 0, cursor.x, cursor.y);
            }
            break;
        default: break;
    }
}

LRESULT TTaskIcon::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CallbackMessage) {
        TrayMessage(wParam, lParam);
        return 0;
    }
    // The owner is going and takes this window with it.
    if (message == WM_DESTROY) WindowGone();
    return DefaultHandling(message, wParam, lParam);
}

}  // namespace kv
