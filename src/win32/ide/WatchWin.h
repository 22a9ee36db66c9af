// TWatchWin, the debug window: the variables that hold a value, optionally
// the script lists' items, the engine's current line and its OK flag. A
// passive view: its owner refreshes it.
#pragma once

#include <functional>
#include <memory>

#include "ide/DebugWindowText.h"
#include "win32/host/Handles.h"
#include "win32/ui/Window.h"

namespace kv {

class TWatchWin final : public ui::Window {
public:
    // Created hidden, with its stored placement and font (FormCreate), for an
    // owner that holds it. Close hides it; onClosed runs at Close, however it
    // was asked for, and onReleased once that close has run to its end: only
    // then may the owner free it (the close may come from inside one of the
    // window's own messages).
    static std::unique_ptr<TWatchWin> Create(bool topmost, std::function<void()> onClosed,
                                             std::function<void()> onReleased);
    // FormDestroy: the placement and the font go to the settings store.
    ~TWatchWin() override;

    void Show();
    void Close();
    void Refresh(const DebugWindowTexts& texts);
    void SetTopmost(bool topmost);

    HWND ListBox() const { return listBox_; }
    HWND StatusBar() const { return statusBar_; }

private:
    TWatchWin(bool topmost, std::function<void()> onClosed, std::function<void()> onReleased);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls();
    void LoadListFont();
    void Layout();
    void PaintBevel();

    std::function<void()> onClosed_;
    std::function<void()> onReleased_;
    HWND listBox_ = nullptr;
    HWND statusBar_ = nullptr;
    FontHandle listFont_;
    FontHandle statusFont_;
    COLORREF textColor_;
    std::int32_t storedColor_;
    bool closing_ = false;
};

}  // namespace kv
