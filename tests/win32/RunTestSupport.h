// The run control in this process, with the stand-in windows of
// StandInEnvironment.h, the error dialog and the warning box replaced by
// recorders, and actions timed from the message pump.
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
#include "win32/dialogs/Win32DialogHost.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/ErrorDlg.h"
#include "win32/ide/RunControl.h"

#include "StandInEnvironment.h"
#include "Win32TestSupport.h"

namespace kv::test {

// Gives the run-control tests a queue of timed actions, recorders in place of the error dialog and
// warning box, and a fixture that ties them to a RunControl. After files an action under its
// timer's id, and RunPendingAction runs it when this thread dispatches the timer message, so
// nothing fires unless messages are being pumped. The recorders live in function-local statics
// shared by the tests of the process, which is why SetUp empties them before it installs the
// replacement calls.
inline std::map<UINT_PTR, std::function<void()>>& PendingActions() {
    static std::map<UINT_PTR, std::function<void()>> pending;
    return pending;
}

// Win32 timers repeat until killed, so the timer goes first: an action that pumps messages itself
// cannot be started a second time.
inline void CALLBACK RunPendingAction(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    auto found = PendingActions().find(timer);
    if (found == PendingActions().end()) return;
    // The entry leaves the map before the action runs, because the action may call After: the
    // killed timer's id can be handed out again and would overwrite the function being executed.
    std::function<void()> run = std::move(found->second);
    PendingActions().erase(found);
    run();
}

// Runs the action once, the given time from now, from the message pump.
inline void After(UINT milliseconds, std::function<void()> action) {
    // Without a window, SetTimer ignores the id passed in and returns a new one, which becomes the
    // key RunPendingAction looks up.
    PendingActions()[::SetTimer(nullptr, 0, milliseconds, RunPendingAction)] = std::move(action);
}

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
    Win32DialogHost host;
    TestEnvironment environment;
    // Holds references to the host and the environment, so it is declared after them and goes
    // before them.
    std::unique_ptr<RunControl> control;

    void SetUp() override {
        SetHost(host);
        InstallLanguage();
        ::RegDeleteTreeA(HKEY_CURRENT_USER, (SettingsRootKey + IdeSettings::DebugWindowSection).c_str());
        ShownErrorDialogs().clear();
        ShownWarnings().clear();
        WhileErrorDialogOpen() = nullptr;
        ErrorDialogCall = [](HWND, const ErrorDialogTexts& texts) {
            // The texts are stored before the hook runs, so the hook can already look at them.
            ShownErrorDialogs().push_back(texts);
            if (WhileErrorDialogOpen()) WhileErrorDialogOpen()();
        };
        WarningBoxCall = [](HWND, const std::string& text) { ShownWarnings().push_back(text); };
        control = std::make_unique<RunControl>(environment, host);
        environment.control = control.get();
        control->ScriptLoaded();
    }
    void TearDown() override {
        // Cut off before the control is destroyed: a Stop command still queued when Settle pumps
        // then goes to the default window procedure.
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
    void Settle() {
        FlushEvents(0, [this](MSG& message) { return host.TranslateWindowMessage(message); });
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
    return a.LineNo == b.LineNo && a.Command == b.Command && a.ErrMsg == b.ErrMsg && a.Code == b.Code;
}
inline std::ostream& operator<<(std::ostream& out, const ErrorDialogTexts& t) {
    return out << "{" << t.LineNo << " | " << t.Command << " | " << t.ErrMsg << " | " << t.Code << "}";
}
}  // namespace kv
