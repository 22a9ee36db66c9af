#include "win32/ide/RunControl.h"

#include "engine/EngineState.h"
#include "engine/Extensions.h"
#include "engine/Lifecycle.h"
#include "engine/RunOutcome.h"
#include "engine/Utilities.h"
#include "ide/DebugWindowText.h"
#include "ide/ProgramFiles.h"
#include "ide/RuntimeContract.h"
#include "ide/ScriptFileStore.h"
#include "ide/ScriptStopped.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/ErrorDlg.h"

namespace kv {

namespace {

constexpr int ShowNormally = 5;

// Marks a run command's handler as active for as long as it runs.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

int ShowStateOf(HWND window) {
    if (::IsIconic(window)) return SW_SHOWMINNOACTIVE;
    if (::IsZoomed(window)) return SW_SHOWMAXIMIZED;
    return SW_SHOWNORMAL;
}

void MinimizeAndHide(HWND window) {
    ::ShowWindow(window, SW_SHOWMINNOACTIVE);
    ::ShowWindow(window, SW_HIDE);
}

void ShowInState(HWND window, int state) {
    ::ShowWindow(window, SW_SHOW);
    ::ShowWindow(window, state == SW_SHOWNORMAL ? SW_RESTORE : state);
}

bool IsStepSender(RunSender sender) {
    return sender == RunSender::StepBtn || sender == RunSender::StepItem;
}

}  // namespace

RunControl::RunControl(RunEnvironment& environment, Win32Host& host)
    : environment_(environment), host_(host) {
    host_.KeepUsableUnderBoxes([this](HWND window) {
        return window == environment_.MainWindow() || window == environment_.EditorWindow() ||
               (debugWindow_ && window == debugWindow_->Handle());
    });
    Engine().FinishHandler = [this](bool ended, std::int32_t line, std::int32_t code) {
        ScriptStopped(ended, line, code);
    };
    ui::SetUiExceptionHandler([this](const std::exception& error) { AppException(error); });
}

RunControl::~RunControl() {
    Engine().FinishHandler = nullptr;
    host_.KeepUsableUnderBoxes(nullptr);
    ui::SetUiExceptionHandler([](const std::exception& error) {
        WarningBoxCall(nullptr, ProgramErrorMessage(error.what()));
    });
    delete debugWindow_;
}

void RunControl::SetState(RunState state) {
    state_ = state;
    environment_.SetRunButtons(RunButtonPattern(state));
}

std::string RunControl::RuntimeLocation() const {
    char path[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string beside = BesideProgram(std::string(path, length), RuntimeProgram);
    // Not beside the environment: the usual program search finds it.
    return host_.FileExists(beside) ? beside : std::string(RuntimeProgram);
}

void RunControl::RunBtnClick() {
    if (!CanStartRun(state_, busy_)) return;
    {
        BusyScope busy(busy_);
        // KVRUN.EXE runs the file it is given: the copy holds the editor's
        // text, also for a script that was never saved.
        const std::string copy = host_.FullPathName(
            WriteRunCopy(host_, environment_.EditorCaption(), environment_.EditorText()));
        const std::string resultFile = RunResultFileName(copy);
        host_.RemoveFile(resultFile);
        SetState(RunState::Running);
        if (environment_.MinimizeOnRun()) HideForRun();
        stoppedByUser_ = false;
        ShellRequest start{"open", RuntimeLocation(), RuntimeParameterText(copy, commandParams_), "",
                           ShowNormally, true};
        std::int32_t exitCode = ShellRun(start, true);
        host_.RemoveFile(copy);
        std::optional<std::string> result = host_.ReadFileBytes(resultFile);
        if (result) host_.RemoveFile(resultFile);
        RuntimeOutcome outcome = DecodeRunExit(exitCode, stoppedByUser_, result);
        ScriptStopped(outcome.Ended, outcome.Line, outcome.Code);
        if (!outcome.Warning.empty() && !closePending_)
            EnvironmentWarning(environment_.MainWindow(), outcome.Warning);
    }
    FinishCommand();
}

void RunControl::TraceBtnClick(RunSender sender) {
    if (!CanStartRun(state_, busy_)) return;
    StartDebugRun(sender, true);
}

void RunControl::ContinueBtnClick(RunSender sender) {
    if (state_ != RunState::Paused || busy_) return;
    StartDebugRun(sender, false);
}

void RunControl::StepBtnClick(RunSender sender) {
    if (state_ == RunState::Paused)
        ContinueBtnClick(sender);
    else
        TraceBtnClick(sender);
}

void RunControl::StartDebugRun(RunSender sender, bool fromFirstLine) {
    // The engine keeps the lines it was given. While the editor's text is
    // as it was then, they serve again: a step of a long script must not
    // cost a copy of it. After an edit (made while paused, say) the lines
    // are taken afresh, so the edit counts.
    const std::uint64_t version = environment_.EditorTextVersion();
    if (version == 0 || version != engineLinesVersion_) {
        // Split from the text, as KVRUN.EXE splits a file: no string for each line.
        Engine().ScriptLines = ScriptLineList::FromText(environment_.TakeEditorText());
        engineLinesVersion_ = version;
    }
    if (Engine().ScriptLines.empty()) return;
    {
        BusyScope busy(busy_);
        SetDebug(IsStepSender(sender));
        SetState(RunState::Debugging);
        if (environment_.MinimizeOnRun()) HideForRun();
        debugRunning_ = true;
        // The run controls just changed: repainting them costs milliseconds
        // under Wine, so it waits for the run's first regular queue check
        // (or its end) rather than holding up the first line.
        host_.DeferQueueCheck();
        RunOutcome outcome = fromFirstLine ? PrepareAndRunLoadedGuarded(commandParams_) : RunLoadedGuarded();
        if (outcome.FromException) EndRunByException(outcome.Message);
    }
    FinishCommand();
}

void RunControl::StopBtnClick() {
    if (StopEndsRunAtOnce(state_) && !busy_) {
        EndPausedRun();
        return;
    }
    if (debugRunning_) {
        StopScript();
        return;
    }
    ProcessHandle runtime = Engine().RunningProcess;
    if (state_ == RunState::Running && runtime != 0) {
        stoppedByUser_ = true;
        host_.TerminateProcess(runtime, StopExitCode);
    }
}

void RunControl::ScriptLoaded() {
    commandParams_.clear();
    PrepareRun(commandParams_);
    SetState(RunState::Ready);
    RefreshDebugWindow();
}

void RunControl::SetCommandParams(const std::string& params) {
    commandParams_ = params;
    PrepareRun(commandParams_);
    RefreshDebugWindow();
}

void RunControl::ScriptStopped(bool ended, std::int32_t line, std::int32_t code) {
    debugRunning_ = false;
    StopView view = ScriptStoppedView(ended, line, code);
    SetState(view.State);
    if (saved_.Hidden) RestoreAfterRun();
    RefreshDebugWindow();
    environment_.HighlightLine(view.MarkedLine);
    if (view.ShowsErrorDialog)
        ShowError(FillErrorDialog(line, code, environment_.EditorLine(view.MarkedLine)));
}

void RunControl::EndRunByException(const std::string& message) {
    const std::int32_t line = Engine().CurrentLine;
    debugRunning_ = false;
    SetState(RunState::Ready);
    if (saved_.Hidden) RestoreAfterRun();
    RefreshDebugWindow();
    environment_.HighlightLine(line);
    ShowError(FillExceptionDialog(line, message, environment_.EditorLine(line)));
    ReleaseEndedRun();
}

void RunControl::EndPausedRun() {
    ReleaseEndedRun();
    SetState(RunState::Ready);
    RefreshDebugWindow();
}

void RunControl::ReleaseEndedRun() {
    // The run is over: release what it built, as the engine does at an end.
    Engine().ScriptEnded = true;
    ReleaseRunObjects();
    if (Extensions().DialogShowing()) Extensions().CloseDialog();
}

void RunControl::AppException(const std::exception& error) {
    EnvironmentWarning(environment_.MainWindow(), ProgramErrorMessage(error.what()));
    RefreshDebugWindow();
}

void RunControl::ShowError(const ErrorDialogTexts& texts) {
    // Someone closing the environment is not kept by the dialog.
    if (closePending_) return;
    ShowEnvironmentModal(environment_.MainWindow(),
                         [&texts](HWND owner) { ErrorDialogCall(owner, texts); });
}

void RunControl::FinishCommand() {
    if (!closePending_) return;
    closePending_ = false;
    ::PostMessageA(environment_.MainWindow(), WM_CLOSE, 0, 0);
}

bool RunControl::MayClose() {
    if (!busy_) return true;
    closePending_ = true;
    StopBtnClick();
    return false;
}

void RunControl::HideForRun() {
    saved_.MainState = ShowStateOf(environment_.MainWindow());
    saved_.EditorState = ShowStateOf(environment_.EditorWindow());
    saved_.DebugWindowHidden = debugWindow_ != nullptr;
    if (debugWindow_) {
        saved_.DebugState = ShowStateOf(debugWindow_->Handle());
        MinimizeAndHide(debugWindow_->Handle());
    }
    MinimizeAndHide(environment_.EditorWindow());
    MinimizeAndHide(environment_.MainWindow());
    saved_.Hidden = true;
}

void RunControl::RestoreAfterRun() {
    ShowInState(environment_.MainWindow(), saved_.MainState);
    ShowInState(environment_.EditorWindow(), saved_.EditorState);
    if (saved_.DebugWindowHidden && debugWindow_) ShowInState(debugWindow_->Handle(), saved_.DebugState);
    saved_.Hidden = false;
    saved_.DebugWindowHidden = false;
}

void RunControl::WatchBtnClick() {
    if (debugWindow_) {
        debugWindow_->Close();   // its close handler clears the pointer
        return;
    }
    debugWindow_ = TWatchWin::Create(environment_.DebugWindowTopmost(), [this] {
        debugWindow_ = nullptr;
        saved_.DebugWindowHidden = false;
        environment_.DebugWindowSwitched(false);
    });
    debugWindow_->Show();
    RefreshDebugWindow();
    environment_.DebugWindowSwitched(true);
}

void RunControl::RefreshDebugWindow() {
    if (debugWindow_)
        debugWindow_->Refresh(DebugWindowContent(Engine(), environment_.ShowListsInDebugWindow()));
}

void RunControl::DebugWindowTopmostChanged() {
    if (debugWindow_) debugWindow_->SetTopmost(environment_.DebugWindowTopmost());
}

}  // namespace kv
