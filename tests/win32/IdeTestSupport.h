// The environment's windows created in the test process: the settings store
// pointed at a scratch registry key, every modal dialog answered by the test,
// and small readers of the windows' real state.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Win32TestSupport.h"
#include "language/Language.h"
#include "win32/host/Win32Host.h"
#include "win32/host/WinApi.h"

#include <commctrl.h>

#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/IdeDialogs.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/IdeIds.h"
#include "win32/ide/MainWin.h"
#include "win32/ui/InputBox.h"

namespace kv::test {

// What the replaced dialogs answer, and what they were asked.
struct IdeAnswers {
    std::deque<std::optional<std::string>> OpenNames;
    std::deque<std::optional<std::string>> SaveNames;
    std::deque<bool> Questions;   // missing answers are No
    std::deque<SaveChangesAnswer> SaveChanges;   // "Save changes?"; missing answers are No
    std::deque<std::optional<std::string>> Inputs;
    std::optional<FontChoice> Font;   // none: the font dialog is cancelled
    std::vector<ScriptFileRequest> OpenRequests;
    std::vector<ScriptFileRequest> SaveRequests;
    std::vector<std::string> QuestionTexts;   // both kinds of question, in turn
    std::vector<std::string> Warnings;
    std::vector<InputBoxRequest> InputRequests;
    std::vector<std::pair<HelpCommand, std::string>> Help;
    int Abouts = 0;
};

// One object for the whole process, because the replacement dialogs capture nothing and need a
// fixed place to find it. What a test leaves in it stays until AnswerDialogsInTheTest clears it.
inline IdeAnswers& Answers() {
    static IdeAnswers answers;
    return answers;
}

template <typename T>
T Next(std::deque<T>& queue, T missing) {
    if (queue.empty()) return missing;
    // The value is moved out before pop_front destroys the element; a reference to the front would
    // dangle after it.
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

inline void AnswerDialogsInTheTest() {
    Answers() = {};
    ScriptOpenDialogCall = [](HWND, const ScriptFileRequest& request) {
        Answers().OpenRequests.push_back(request);
        return Next(Answers().OpenNames, std::optional<std::string>());
    };
    ScriptSaveDialogCall = [](HWND, const ScriptFileRequest& request) {
        Answers().SaveRequests.push_back(request);
        return Next(Answers().SaveNames, std::optional<std::string>());
    };
    QuestionBoxCall = [](HWND, const std::string& text) {
        Answers().QuestionTexts.push_back(text);
        return Next(Answers().Questions, false);
    };
    SaveChangesBoxCall = [](HWND, const std::string& text) {
        Answers().QuestionTexts.push_back(text);
        return Next(Answers().SaveChanges, SaveChangesAnswer::No);
    };
    WarningBoxCall = [](HWND, const std::string& text) { Answers().Warnings.push_back(text); };
    HelpCall = [](HWND, HelpCommand command, const std::string& argument) {
        Answers().Help.emplace_back(command, argument);
    };
    InputBoxCall = [](const InputBoxRequest& request) {
        Answers().InputRequests.push_back(request);
        return Next(Answers().Inputs, std::optional<std::string>());
    };
    FontDialogCall = [](HWND, FontChoice& choice) {
        if (!Answers().Font) return false;
        choice = *Answers().Font;
        return true;
    };
    AboutBoxCall = [](HWND) { ++Answers().Abouts; };
    PrintDialogCall = [](HWND) {
        PrintChoice choice;
        choice.NoPrinter = true;
        return choice;
    };
    PrintSetupCall = [](HWND) { return false; };
}

inline void RestoreRealDialogs() {
    ScriptOpenDialogCall = RunScriptOpenDialog;
    ScriptSaveDialogCall = RunScriptSaveDialog;
    QuestionBoxCall = RunQuestionBox;
    SaveChangesBoxCall = RunSaveChangesBox;
    WarningBoxCall = ShowWarningBox;
    HelpCall = ShowHelp;
    InputBoxCall = RunInputBox;
    FontDialogCall = RunFontDialog;
    PrintDialogCall = RunPrintDialog;
    PrintSetupCall = RunPrintSetup;
    AboutBoxCall = ShowAboutBox;
}

inline void Settle() { FlushEvents(5); }
// Long enough for the desktop's order to settle after a window was
// activated: the display's own raise of it comes back, and is mended.
inline void SettleOrder() { FlushEvents(150); }

// Whether upper lies above lower in the order of the desktop's windows.
inline bool Above(HWND upper, HWND lower) {
    for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper) return true;
        if (window == lower) return false;
    }
    return false;
}

// Real input, as the mouse and the keyboard give it to whatever window is there.
inline void ClickAt(POINT screen) {
    INPUT input[3] = {};
    for (INPUT& one : input) one.type = INPUT_MOUSE;
    input[0].mi.dx = screen.x * 65536 / ::GetSystemMetrics(SM_CXSCREEN);
    input[0].mi.dy = screen.y * 65536 / ::GetSystemMetrics(SM_CYSCREEN);
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(3, input, sizeof(INPUT));
}
inline void PressKey(WORD key) {
    INPUT input[2] = {};
    for (INPUT& one : input) {
        one.type = INPUT_KEYBOARD;
        one.ki.wVk = key;
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}
// The middle of a window on the screen.
inline POINT Middle(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class IdeTest : public ::testing::Test {
protected:
    static constexpr const char* ScratchKey = "Software\\KvIdeTestScratch";

    void SetUp() override {
        ::RegDeleteTreeA(HKEY_CURRENT_USER, ScratchKey);
        ::RegCreateKeyExA(HKEY_CURRENT_USER, ScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                          scratch_.Receive(), nullptr);
        // The settings store's HKEY_CURRENT_USER is the scratch key from here on.
        ASSERT_EQ(::RegOverridePredefKey(HKEY_CURRENT_USER, scratch_.Get()), ERROR_SUCCESS);
        // The host and the language are installed only after the redirection, so settings read
        // from here on come from the scratch key and not from the user's own.
        SetHost(host_);
        InstallLanguage();
        AnswerDialogsInTheTest();
    }

    void TearDown() override {
        // The window goes first, while the registry is still redirected and the dialogs still
        // answered by the test: anything it saves or asks while closing must not reach the user's
        // settings or the screen.
        main_.reset();
        Settle();
        RestoreRealDialogs();
        ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        // By now the redirection is lifted, which the deletion below needs, because ScratchKey is
        // a path under the real root.
        scratch_.Reset();
        ::RegDeleteTreeA(HKEY_CURRENT_USER, ScratchKey);
    }

    // The environment as start-up creates it: the main window shown, the editor hidden.
    TMainWin& Main() {
        // The window is built on first use, so a test can prepare settings or files before
        // start-up reads them. After a successful Close the next call builds a new one, which lets
        // a test check what was kept.
        if (!main_) {
            destroyed_ = false;
            // The callback only sets a flag. It is called on behalf of the window object, so
            // deleting that object is left to Close or TearDown.
            main_ = std::make_unique<TMainWin>(host_, [this] { destroyed_ = true; });
            ::ShowWindow(main_->Handle(), SW_SHOW);
            Settle();
        }
        return *main_;
    }
    TScriptWin& Editor() { return Main().Editor(); }
    EditorControl& Text() { return Main().Editor().Editor(); }

    // Closes the main window as the user would; true when it went.
    bool Close() {
        ::SendMessageA(Main().Handle(), WM_CLOSE, 0, 0);
        Settle();
        // If the window declined to close, main_ is kept and the test can go on using it.
        if (!destroyed_) return false;
        main_.reset();
        return true;
    }

    // Sends what a menu choice sends, with no control handle. Click passes the toolbar's handle
    // instead, as a pressed button does.
    void Command(int command) {
        ::SendMessageA(Main().Handle(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
        Settle();
    }
    void Click(int command) {
        ::SendMessageA(Main().Handle(), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Main().Toolbar()));
        Settle();
    }

    // Keys into the edit control, as typing them does.
    void Type(const std::string& text) {
        HWND edit = Text().Handle();
        // The cast keeps characters above 127 from being sign-extended into a negative code. The
        // key release after each one is that of A whatever the character, with the bits of a
        // release set in its last parameter.
        for (char c : text) {
            ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
            ::SendMessageA(edit, WM_KEYUP, 'A', 0xC0000001);
        }
        Settle();
    }

    bool MenuEnabled(int command) {
        // For a command that is not in the menu GetMenuState gives -1, which has all bits set, so
        // it counts as disabled.
        return !(::GetMenuState(Main().Menu(), command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
    }
    bool MenuChecked(int command) {
        return (::GetMenuState(Main().Menu(), command, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    bool TopMenuEnabled(int position) {
        return !(::GetMenuState(Main().Menu(), position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
    }
    bool ButtonEnabled(int command) {
        return ::SendMessageA(Main().Toolbar(), TB_ISBUTTONENABLED, command, 0) != 0;
    }
    bool ButtonChecked(int command) {
        return ::SendMessageA(Main().Toolbar(), TB_ISBUTTONCHECKED, command, 0) != 0;
    }
    std::string Status(int panel) {
        char text[256] = {};
        ::SendMessageA(Editor().StatusBar(), SB_GETTEXTA, panel, reinterpret_cast<LPARAM>(text));
        return text;
    }
    // The File menu's item captions, separators as "-".
    std::vector<std::string> FileMenu() {
        HMENU file = ::GetSubMenu(Main().Menu(), 0);
        std::vector<std::string> captions;
        for (int i = 0; i < ::GetMenuItemCount(file); ++i) {
            char caption[512] = {};
            // A separator has no text, so the length comes back as 0.
            if (::GetMenuStringA(file, i, caption, sizeof caption, MF_BYPOSITION) == 0)
                captions.push_back("-");
            else
                captions.push_back(caption);
        }
        return captions;
    }

    // Declared before main_ and so destroyed after it: the window is built on this host.
    Win32Host host_;
    TempFolder folder_;
    std::unique_ptr<TMainWin> main_;
    // Tells that the window itself is gone, while main_ may still hold its object.
    bool destroyed_ = false;

private:
    RegistryKeyHandle scratch_;
};

}  // namespace kv::test
