#include "engine/RunSession.h"

#include "engine/Lifecycle.h"
#include "engine/Utilities.h"

namespace kv {

RunSession& TheRunSession() {
    static RunSession session;
    return session;
}

RunSession::Turn::~Turn() {
    if (!session_) return;
    if (runEnded_) FinishRun();
    session_->active_ = false;
}

void RunSession::Turn::ReplaceLines(ScriptLineList lines) { Engine().ScriptLines = std::move(lines); }

bool RunSession::Turn::HasLines() const { return !Engine().ScriptLines.empty(); }

RunOutcome RunSession::Turn::Start(const std::string& parameters, bool step) {
    SetDebug(step);
    return Ran(ExecuteHeldGuarded(parameters));
}

RunOutcome RunSession::Turn::Continue(bool step) {
    SetDebug(step);
    return Ran(ExecuteHeldGuarded(std::nullopt));
}

RunOutcome RunSession::Turn::Ran(RunOutcome outcome) {
    runEnded_ = outcome.Ended;
    return outcome;
}

std::int32_t RunSession::Turn::RunProgram(const ShellRequest& request) { return ShellRun(request, true); }

std::optional<RunSession::Turn> RunSession::Begin() {
    if (active_) return std::nullopt;
    active_ = true;
    return Turn(*this);
}

std::optional<RunOutcome> RunSession::RunWhole(ScriptLineList lines, const std::string& parameters,
                                               Attendance attendance) {
    std::optional<Turn> turn = Begin();
    if (!turn) return std::nullopt;
    SetDebug(false);
    Engine().Unattended = attendance == Attendance::Unattended;
    return PrepareAndRunGuarded(std::move(lines), parameters);
}

void RunSession::RequestStop() { StopScript(); }

bool RunSession::EndPausedRun() {
    if (active_) return false;
    FinishRun();
    return true;
}

bool RunSession::StopProgram(std::uint32_t exitCode) {
    const ProcessHandle program = Engine().RunningProcess;
    if (program == 0) return false;
    TheHost().TerminateProcess(program, exitCode);
    return true;
}

void RunSession::Reset(const std::string& parameters) { PrepareRun(parameters); }

std::int32_t RunSession::CurrentLine() const { return Engine().CurrentLine; }

void RunSession::MoveCurrentLine(std::int32_t line) { Engine().CurrentLine = line; }

DebugSnapshot RunSession::Snapshot(bool withLists) const {
    const EngineState& engine = Engine();
    DebugSnapshot snapshot;
    snapshot.Variables = engine.Variables;
    snapshot.CurrentLine = engine.CurrentLine;
    snapshot.OkFlag = engine.OkFlag;
    if (!withLists) return snapshot;
    for (std::size_t n = 0; n < engine.ListSlots.size(); ++n) {
        const ScriptList* list = engine.ListSlots[n].get();
        if (!list) continue;
        DebugSnapshot::List& shown = snapshot.Lists[n].emplace();
        shown.Position = engine.ListPositions[n];
        shown.Items.reserve(static_cast<std::size_t>(list->Count()));
        for (std::int32_t k = 0; k < list->Count(); ++k) shown.Items.emplace_back(list->Item(k));
    }
    return snapshot;
}

std::string RunSession::DefaultDirectory() const {
    // Resolving a name loads the stored folder into the engine's cache.
    ResolveFileName("~.XXX");
    return Engine().DefaultDirCache;
}

void RunSession::SetDefaultDirectory(const std::string& directory) { Engine().DefaultDirCache = directory; }

}  // namespace kv
