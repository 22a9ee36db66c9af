// Run, Debug, Continue, Single Step and Stop: the seam between the
// environment's windows and the script engine. Run hands a copy of the
// editor's text to KVRUN.EXE and waits for it; the others run the engine in
// this process, inside the command's handler. Every end of a run comes back
// through ScriptStopped; exceptions through AppException.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "win32/host/Win32Host.h"
#include "ide/ErrorDialogText.h"
#include "ide/RunStates.h"
#include "win32/host/WinApi.h"
#include "win32/ide/RunEnvironment.h"
#include "win32/ide/WatchWin.h"

namespace kv {

// The control that raised a run command; Single Step is the step button or
// menu item (F8 counts as the item).
enum class RunSender { RunBtn, RunItem, TraceBtn, TraceItem, ContinueBtn, ContinueItem, StepBtn, StepItem };

class RunControl {
public:
    // Installs ScriptStopped as the engine's finish handler and AppException
    // as the windows' exception handler; the script's boxes leave the
    // environment's windows usable.
    RunControl(RunEnvironment& environment, Win32Host& host);
    // A shown debug window goes with the environment and keeps its settings.
    ~RunControl();
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    void RunBtnClick();
    void TraceBtnClick(RunSender sender);
    void ContinueBtnClick(RunSender sender);
    void StepBtnClick(RunSender sender);
    void StopBtnClick();

    // A script was created or loaded: ready, without parameters, the engine
    // prepared afresh.
    void ScriptLoaded();
    // The Command Line dialog's OK: the engine starts again from the first line.
    void SetCommandParams(const std::string& params);
    const std::string& CommandParams() const { return commandParams_; }

    // The engine's finish handler, and Run's end.
    void ScriptStopped(bool ended, std::int32_t line, std::int32_t code);
    // The application's handler of exceptions that no run caught: a program
    // error, which leaves the run controls as they are.
    void AppException(const std::exception& error);

    // The debug window switch (WatchBtn, WatchVarItem, F6).
    void WatchBtnClick();
    bool DebugWindowShown() const { return debugWindow_ != nullptr; }
    TWatchWin* DebugWindow() const { return debugWindow_; }
    void RefreshDebugWindow();
    // DBTopItem changed.
    void DebugWindowTopmostChanged();

    // The main window is asked to close: true when it may close now.
    // Otherwise the run is stopped (KVRUN.EXE terminated), and the main
    // window is sent WM_CLOSE again once the run's handler has returned.
    bool MayClose();

    RunState State() const { return state_; }
    bool DebugRunning() const { return debugRunning_; }

private:
    void StartDebugRun(RunSender sender, bool fromFirstLine);
    void EndRunByException(const std::string& message);
    // Stop while paused: the run ends where it stands, without a dialog.
    void EndPausedRun();
    void ReleaseEndedRun();
    void SetState(RunState state);
    void HideForRun();
    void RestoreAfterRun();
    void ShowError(const ErrorDialogTexts& texts);
    // After a run command's handler: a close that came during the run.
    void FinishCommand();
    std::string RuntimeLocation() const;

    RunEnvironment& environment_;
    Win32Host& host_;
    RunState state_ = RunState::NoScript;
    std::string commandParams_;
    bool debugRunning_ = false;
    // A run command's handler has not returned: its run objects are still
    // in use, so no new run may start, even from inside its pump.
    bool busy_ = false;
    bool stoppedByUser_ = false;
    bool closePending_ = false;
    TWatchWin* debugWindow_ = nullptr;
    // The editor's text version whose lines the engine holds; 0 for none.
    std::uint64_t engineLinesVersion_ = 0;

    // What HideForRun hid, to be brought back whatever the option says by then.
    struct SavedWindows {
        bool Hidden = false;
        bool DebugWindowHidden = false;
        int MainState = SW_SHOWNORMAL;
        int EditorState = SW_SHOWNORMAL;
        int DebugState = SW_SHOWNORMAL;
    } saved_;
};

}  // namespace kv
