// The run and debug commands as the main window reaches them: its toolbar
// buttons and the editor's Run menu items call these, and the run control
// implements them. The run control reaches the windows back through
// RunEnvironment.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "ide/RunStates.h"

namespace kv {

class RunEnvironment;

class RunCommands {
public:
    virtual ~RunCommands() = default;

    // RunBtn and RunItem, TraceBtn and TraceItem, and so on.
    virtual void RunBtnClick() = 0;
    virtual void TraceBtnClick() = 0;
    virtual void ContinueBtnClick() = 0;
    virtual void StepBtnClick() = 0;
    virtual void StopBtnClick() = 0;

    // WatchBtn and WatchVarItem: the debug window on or off. The run control
    // answers with RunEnvironment::DebugWindowSwitched.
    virtual void WatchBtnClick() = 0;
    virtual bool DebugWindowShown() = 0;
    // GetDebugInfo and the debug window's Refresh, when it is shown.
    virtual void RefreshDebugWindow() = 0;
    // DBTopItem changed: the debug window takes the new style, when it is shown.
    virtual void DebugWindowTopmostChanged() = 0;

    // The state the run controls show; New, Open and the other commands
    // that change the script ask it (RunInProgress).
    virtual RunState State() = 0;

    // A script was created or loaded (EnableScriptCommands): the state
    // becomes Ready, CommandParams is emptied and the engine prepared, and
    // the debug window refreshed when it is shown.
    virtual void ScriptReady() = 0;
    // Command Line's OK: CommandParams := params, PrepareRun(params), and the
    // debug window refreshed when it is shown.
    virtual void SetCommandParams(const std::string& params) = 0;
    virtual std::string CommandParams() = 0;

    // Every exception that reaches a window procedure's boundary.
    virtual void AppException(const std::exception& error) = 0;
};

// The run control of the process, bound to the environment's windows.
std::unique_ptr<RunCommands> CreateRunControl(RunEnvironment& environment);

}  // namespace kv
