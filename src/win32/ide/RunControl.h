// Run, Debug, Continue, Single Step and Stop: the seam between the
// environment's windows and the script engine. Run hands a copy of the
// editor's text to KVRUN.EXE and waits for it; the others run the engine in
// this process, inside the command's handler, through the run session. Each
// run's outcome, returned once the engine has returned, goes to ScriptStopped
// (or, for an exception that left the engine, to the error dialog);
// exceptions elsewhere go to AppException.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/RunOutcome.h"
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
    // Installs AppException as the windows' exception handler; the script's
    // boxes leave the environment's windows usable.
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

    // The end of a run: the controls, the marked line, the error dialog.
    void ScriptStopped(bool ended, std::int32_t line, std::int32_t code);
    // The application's handler of exceptions that no run caught: a program
    // error, which leaves the run controls as they are.
    void AppException(const std::exception& error);

    // The debug window switch (WatchBtn, WatchVarItem, F6).
    void WatchBtnClick();
    bool DebugWindowShown() const { return debugWindow_ != nullptr; }
    TWatchWin* DebugWindow() const { return debugWindow_.get(); }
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
    void EndRunByException(const RunOutcome& outcome);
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
    bool stoppedByUser_ = false;
    bool closePending_ = false;
    std::unique_ptr<TWatchWin> debugWindow_;
    // A closed debug window until its close has run to its end.
    std::unique_ptr<TWatchWin> closedDebugWindow_;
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
