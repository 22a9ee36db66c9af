#include "win32/ide/RunControl.h"

#include "engine/RunSession.h"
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
    SetUiExceptionHandler([this](const std::exception& error) { AppException(error); });
}

RunControl::~RunControl() {
    host_.KeepUsableUnderBoxes(nullptr);
    SetUiExceptionHandler([](const std::exception& error) {
        WarningBoxCall(nullptr, ProgramErrorMessage(error.what()));
    });
}

void RunControl::SetState(RunState state) {
    state_ = state;
    environment_.SetRunButtons(RunControlsOf(state));
}

std::string RunControl::RuntimeLocation() const {
    char path[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string beside = BesideProgram(std::string(path, length), RuntimeProgram);
    // Not beside the environment: the usual program search finds it.
    return host_.FileExists(beside) ? beside : std::string(RuntimeProgram);
}

void RunControl::RunBtnClick() {
    if (!CanStartRun(state_)) return;
    {
        std::optional<RunSession::Turn> turn = TheRunSession().Begin();
        if (!turn) return;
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
        std::int32_t exitCode = turn->RunProgram(start);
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
    if (!CanStartRun(state_)) return;
    StartDebugRun(sender, true);
}

void RunControl::ContinueBtnClick(RunSender sender) {
    if (state_ != RunState::Paused) return;
    StartDebugRun(sender, false);
}

void RunControl::StepBtnClick(RunSender sender) {
    if (state_ == RunState::Paused)
        ContinueBtnClick(sender);
    else
        TraceBtnClick(sender);
}

void RunControl::StartDebugRun(RunSender sender, bool fromFirstLine) {
    {
        // Held until the outcome is acted on: no run starts from the error
        // dialog's message loop, and what an ended run built is released
        // only after the debug window has shown it.
        std::optional<RunSession::Turn> turn = TheRunSession().Begin();
        if (!turn) return;
        // The engine keeps the lines it was given. While the editor's text is
        // as it was then, they serve again: a step of a long script must not
        // cost a copy of it. After an edit (made while paused, say) the lines
        // are taken afresh, so the edit counts.
        const std::uint64_t version = environment_.EditorTextVersion();
        if (version == 0 || version != engineLinesVersion_) {
            // Split from the text, as KVRUN.EXE splits a file: no string for each line.
            turn->ReplaceLines(ScriptLineList::FromText(environment_.TakeEditorText()));
            engineLinesVersion_ = version;
        }
        if (!turn->HasLines()) return;
        const bool step = IsStepSender(sender);
        SetState(RunState::Debugging);
        if (environment_.MinimizeOnRun()) HideForRun();
        debugRunning_ = true;
        // The run controls just changed: repainting them costs milliseconds
        // under Wine, so it waits for the run's first regular queue check
        // (or its end) rather than holding up the first line.
        host_.DeferQueueCheck();
        RunOutcome outcome = fromFirstLine ? turn->Start(commandParams_, step) : turn->Continue(step);
        if (outcome.FromException)
            EndRunByException(outcome);
        else
            ScriptStopped(outcome.Ended, outcome.Line, outcome.Code);
    }
    FinishCommand();
}

void RunControl::StopBtnClick() {
    // Stop while paused: the run ends where it stands, without a dialog.
    if (StopEndsRunAtOnce(state_) && TheRunSession().EndPausedRun()) {
        SetState(RunState::Ready);
        RefreshDebugWindow();
        return;
    }
    if (debugRunning_) {
        TheRunSession().RequestStop();
        return;
    }
    if (state_ == RunState::Running && TheRunSession().StopProgram(StopExitCode)) stoppedByUser_ = true;
}

void RunControl::ScriptLoaded() {
    commandParams_.clear();
    TheRunSession().Reset(commandParams_);
    SetState(RunState::Ready);
    RefreshDebugWindow();
}

void RunControl::SetCommandParams(const std::string& params) {
    commandParams_ = params;
    TheRunSession().Reset(commandParams_);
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

void RunControl::EndRunByException(const RunOutcome& outcome) {
    const std::int32_t line = outcome.ExecutingLine();
    debugRunning_ = false;
    SetState(RunState::Ready);
    if (saved_.Hidden) RestoreAfterRun();
    RefreshDebugWindow();
    environment_.HighlightLine(line);
    ShowError(FillExceptionDialog(line, outcome.Message, environment_.EditorLine(line)));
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
    if (!TheRunSession().Active()) return true;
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
        // Kept until its close has run to its end.
        closedDebugWindow_ = std::move(debugWindow_);
        saved_.DebugWindowHidden = false;
        environment_.DebugWindowSwitched(false);
    }, [this] { closedDebugWindow_.reset(); });
    debugWindow_->Show();
    RefreshDebugWindow();
    environment_.DebugWindowSwitched(true);
}

void RunControl::RefreshDebugWindow() {
    if (!debugWindow_) return;
    const bool showLists = environment_.ShowListsInDebugWindow();
    debugWindow_->Refresh(DebugWindowContent(TheRunSession().Snapshot(showLists), showLists));
}

void RunControl::DebugWindowTopmostChanged() {
    if (debugWindow_) debugWindow_->SetTopmost(environment_.DebugWindowTopmost());
}

}  // namespace kv
