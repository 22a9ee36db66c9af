// The run control in this process with real windows standing in for the
// main window and the editor: a window that routes the run commands as the
// main window's toolbar does, and a top-level window around a multi-line
// edit control holding the script.
#pragma once

#include <gtest/gtest.h>

#include "win32/host/WinApi.h"

#include <commctrl.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/ScriptText.h"
#include "ide/EditorText.h"
#include "ide/IdeSettings.h"
#include "ide/RunStates.h"
#include "language/Language.h"
#include "support/Product.h"
#include "win32/host/Win32Host.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/ErrorDlg.h"
#include "win32/ide/RunControl.h"

namespace kv::test {

inline std::map<UINT_PTR, std::function<void()>>& PendingActions() {
    static std::map<UINT_PTR, std::function<void()>> pending;
    return pending;
}

inline void CALLBACK RunPendingAction(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    auto found = PendingActions().find(timer);
    if (found == PendingActions().end()) return;
    std::function<void()> run = std::move(found->second);
    PendingActions().erase(found);
    run();
}

// Runs the action once, the given time from now, from the message pump.
inline void After(UINT milliseconds, std::function<void()> action) {
    PendingActions()[::SetTimer(nullptr, 0, milliseconds, RunPendingAction)] = std::move(action);
}

// Commands the stand-in main window takes, as its toolbar would send them.
enum : UINT { StopCommand = 5 };

class TestEnvironment final : public RunEnvironment {
public:
    TestEnvironment() {
        static const bool registered = [] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = MainProcedure;
            windowClass.hInstance = ::GetModuleHandleA(nullptr);
            windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            windowClass.lpszClassName = "KvTestMainWin";
            ::RegisterClassA(&windowClass);
            windowClass.lpfnWndProc = ::DefWindowProcA;
            windowClass.lpszClassName = "KvTestScriptWin";
            ::RegisterClassA(&windowClass);
            return true;
        }();
        (void)registered;
        main_ = ::CreateWindowExA(0, "KvTestMainWin", "Kestovane", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                  0, 640, 90, nullptr, nullptr, ::GetModuleHandleA(nullptr), this);
        editor_ = ::CreateWindowExA(0, "KvTestScriptWin", "Untitled.KVS",
                                    WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 120, 494, 339, nullptr,
                                    nullptr, ::GetModuleHandleA(nullptr), nullptr);
        edit_ = ::CreateWindowExA(0, "EDIT", "",
                                  WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL,
                                  0, 0, 480, 300, editor_, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    }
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
    void HighlightLine(std::int32_t index) override {
        LineSpan line = LineAt(EditorText(), index);
        ::SendMessageA(edit_, EM_SETSEL, line.Start, line.Start + line.Length);
        ++highlights;
    }
    void SetRunButtons(std::string_view pattern) override {
        controls = ApplyRunButtons(controls, pattern);
        patterns.emplace_back(pattern);
        ::SendMessageA(edit_, EM_SETREADONLY, controls.Editable ? FALSE : TRUE, 0);
    }
    bool MinimizeOnRun() override { return minimizeOnRun; }
    bool ShowListsInDebugWindow() override { return showLists; }
    bool DebugWindowTopmost() override { return topmost; }
    void DebugWindowSwitched(bool shown) override { watchBtnDown = shown; }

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
    static LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE)
            ::SetWindowLongPtrA(window, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<TestEnvironment*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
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

// The texts every error dialog of a test was filled with.
inline std::vector<ErrorDialogTexts>& ShownErrorDialogs() {
    static std::vector<ErrorDialogTexts> shown;
    return shown;
}
inline std::vector<std::string>& ShownWarnings() {
    static std::vector<std::string> shown;
    return shown;
}
// Runs inside the error dialog's place, while it would be open.
inline std::function<void()>& WhileErrorDialogOpen() {
    static std::function<void()> action;
    return action;
}

class RunControlTest : public ::testing::Test {
protected:
    Win32Host host;
    TestEnvironment environment;
    std::unique_ptr<RunControl> control;

    void SetUp() override {
        SetHost(host);
        InstallLanguage();
        ::RegDeleteTreeA(HKEY_CURRENT_USER, (SettingsRootKey + IdeSettings::DebugWindowSection).c_str());
        ShownErrorDialogs().clear();
        ShownWarnings().clear();
        WhileErrorDialogOpen() = nullptr;
        ErrorDialogCall = [](HWND, const ErrorDialogTexts& texts) {
            ShownErrorDialogs().push_back(texts);
            if (WhileErrorDialogOpen()) WhileErrorDialogOpen()();
        };
        WarningBoxCall = [](HWND, const std::string& text) { ShownWarnings().push_back(text); };
        control = std::make_unique<RunControl>(environment, host);
        environment.control = control.get();
        control->ScriptLoaded();
    }
    void TearDown() override {
        environment.control = nullptr;
        control.reset();
        Settle();
        ErrorDialogCall = ShowErrorDialog;
        WarningBoxCall = ShowWarningBox;
        host.SetMessageFilter(nullptr);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, (SettingsRootKey + IdeSettings::DebugWindowSection).c_str());
    }

    void Load(const std::string& text) {
        environment.SetText(text);
        control->ScriptLoaded();
    }
    // Lets every queued message be handled.
    void Settle() {
        for (int i = 0; i < 3; ++i) host.PumpMessages();
    }
    std::vector<std::string> DebugItems() {
        std::vector<std::string> items;
        HWND list = control->DebugWindow()->ListBox();
        int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[512] = {};
            ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        return items;
    }
    std::string StatusPanel(int panel) {
        char text[256] = {};
        ::SendMessageA(control->DebugWindow()->StatusBar(), SB_GETTEXTA, panel, reinterpret_cast<LPARAM>(text));
        return text;
    }
};

}  // namespace kv::test

namespace kv {
inline bool operator==(const ErrorDialogTexts& a, const ErrorDialogTexts& b) {
    return a.LineNo == b.LineNo && a.Command == b.Command && a.ErrMsg == b.ErrMsg;
}
inline std::ostream& operator<<(std::ostream& out, const ErrorDialogTexts& t) {
    return out << "{" << t.LineNo << " | " << t.Command << " | " << t.ErrMsg << "}";
}
}  // namespace kv
