// Real windows standing in for the environment's main window and editor: a
// window that routes Stop as the main window's toolbar does, and a top-level
// window around a multi-line edit control holding the script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ScriptText.h"
#include "ide/RunStates.h"
#include "win32/host/WinApi.h"
#include "win32/ide/RunControl.h"
#include "win32/ide/RunEnvironment.h"

namespace kv::test {

// Commands the stand-in main window takes, as its toolbar would send them.
enum : UINT { StopCommand = 5 };

class TestEnvironment final : public RunEnvironment {
public:
    TestEnvironment() {
        // A window class can be registered only once per process under a name, while each test
        // builds its own environment, so a static initializer does it.
        static const bool registered = [] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = MainProcedure;
            windowClass.hInstance = ::GetModuleHandleA(nullptr);
            windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            windowClass.lpszClassName = "KvTestMainWin";
            ::RegisterClassA(&windowClass);
            // The second class reuses the filled structure; instance, cursor and background carry
            // over from the first.
            windowClass.lpfnWndProc = ::DefWindowProcA;
            windowClass.lpszClassName = "KvTestScriptWin";
            ::RegisterClassA(&windowClass);
            return true;
        }();
        (void)registered;
        // The last argument hands this object to MainProcedure, which picks it up in WM_NCCREATE.
        main_ = ::CreateWindowExA(0, "KvTestMainWin", "Kestovane", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                  0, 640, 90, nullptr, nullptr, ::GetModuleHandleA(nullptr), this);
        editor_ = ::CreateWindowExA(0, "KvTestScriptWin", "Untitled.KVS",
                                    WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 120, 494, 339, nullptr,
                                    nullptr, ::GetModuleHandleA(nullptr), nullptr);
        edit_ = ::CreateWindowExA(0, "EDIT", "",
                                  WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL,
                                  0, 0, 480, 300, editor_, nullptr, ::GetModuleHandleA(nullptr), nullptr);
        ::SendMessageA(edit_, EM_SETLIMITTEXT, 0, 0);
    }
    // Destroying the editor window takes its child edit control with it. Both windows go while the
    // members still exist, since MainProcedure reaches them through the window's user data.
    ~TestEnvironment() override {
        ::DestroyWindow(editor_);
        ::DestroyWindow(main_);
    }

    void SetText(const std::string& text) { ::SetWindowTextA(edit_, text.c_str()); }
    void SetCaption(const std::string& caption) { ::SetWindowTextA(editor_, caption.c_str()); }
    // The selected text of the editor.
    std::string Selection() {
        DWORD start = 0, end = 0;
        ::SendMessageA(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // EM_GETSEL gives offsets with the end exclusive: 1 and 3 in "Beep" select "ee".
        return EditorText().substr(start, end - start);
    }
    DWORD SelectionStart() {
        DWORD start = 0;
        ::SendMessageA(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        return start;
    }
    bool ReadOnly() { return (::GetWindowLongA(edit_, GWL_STYLE) & ES_READONLY) != 0; }

    HWND MainWindow() override { return main_; }
    HWND EditorWindow() override { return editor_; }
    std::string EditorCaption() override {
        char caption[MAX_PATH] = {};
        ::GetWindowTextA(editor_, caption, MAX_PATH);
        return caption;
    }
    std::string EditorText() override {
        std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(edit_)) + 1, '\0');
        text.resize(static_cast<std::size_t>(::GetWindowTextA(edit_, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    std::vector<std::string> EditorLines() override { return SplitScriptLines(EditorText()); }
    // As the editor does: past the last line the caret goes to the end of
    // the text, before the first to its start.
    void HighlightLine(std::int32_t index) override {
        LRESULT start = index < 0 ? 0 : ::SendMessageA(edit_, EM_LINEINDEX, index, 0);
        if (start < 0) start = ::GetWindowTextLengthA(edit_);
        LRESULT length = index < 0 ? 0 : ::SendMessageA(edit_, EM_LINELENGTH, start, 0);
        ::SendMessageA(edit_, EM_SETSEL, start, start + length);
        ::SendMessageA(edit_, EM_SCROLLCARET, 0, 0);
        ++highlights;
    }
    void SetRunButtons(const RunControls& shown) override {
        controls = shown;
        std::string& pattern = patterns.emplace_back();
        for (bool on : {shown.Run, shown.Trace, shown.Stop, shown.Continue, shown.Step, shown.Editable})
            pattern += on ? 'T' : 'F';
        ::SendMessageA(edit_, EM_SETREADONLY, controls.Editable ? FALSE : TRUE, 0);
    }
    bool MinimizeOnRun() override { return minimizeOnRun; }
    bool ShowListsInDebugWindow() override { return showLists; }
    bool DebugWindowTopmost() override { return topmost; }
    void DebugWindowSwitched(bool shown) override { watchBtnDown = shown; }

    // Not owned. While it is null, a Stop command falls through to default handling.
    RunControl* control = nullptr;
    RunControls controls;
    std::vector<std::string> patterns;
    int highlights = 0;
    int closeRequests = 0;
    bool minimizeOnRun = false;
    bool showLists = false;
    bool topmost = false;
    bool watchBtnDown = false;

private:
    // Messages that arrive before WM_NCCREATE find no stored object and get default handling.
    // WM_NCCREATE itself is passed on too, because returning 0 for it would cancel the window's
    // creation.
    static LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE)
            ::SetWindowLongPtrA(window, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<TestEnvironment*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
        // Counted and swallowed; the default handling would destroy the window.
        if (self && message == WM_CLOSE) {
            ++self->closeRequests;
            return 0;
        }
        if (self && self->control && message == WM_COMMAND && LOWORD(wParam) == StopCommand) {
            self->control->StopBtnClick();
            return 0;
        }
        return ::DefWindowProcA(window, message, wParam, lParam);
    }

    HWND main_ = nullptr;
    HWND editor_ = nullptr;
    HWND edit_ = nullptr;
};

}  // namespace kv::test
