// Everything the environment and KVRUN.EXE may do with the engine's runs:
// start a run on given lines with parameters, continue it or step it while
// it is paused, ask it to stop, read a snapshot of it for the debug window.
// A run's end is the RunOutcome its call returns, once the engine has
// returned; nothing runs inside a run on the caller's behalf.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/RunOutcome.h"
#include "engine/ScriptLineList.h"
#include "host/Host.h"

namespace kv {

// One list slot's items and position, as the debug window shows them. Not
// nested in DebugSnapshot: a class with member initializers is not default-
// constructible (for std::optional) until the class around it is complete.
struct DebugListSnapshot {
    std::vector<std::string> Items;
    std::int32_t Position = 0;
};

// The state of a run as the debug window shows it, copied out of the engine.
struct DebugSnapshot {
    using List = DebugListSnapshot;
    // Slots 1..35, as the variables are numbered; slot 0 is unused.
    std::array<std::string, VariableCount + 1> Variables;
    // Nothing for a list slot that holds no list, and for every slot when
    // the lists were not asked for.
    std::array<std::optional<List>, ListCount> Lists;
    std::int32_t CurrentLine = 0;
    bool OkFlag = true;
};

// Whether a person watches a whole run; an unattended one never waits for
// an answer (engine/Unattended.h).
enum class Attendance { Watched, Unattended };

class RunSession {
public:
    // A caller's hold on the session, from the start of a run until it has
    // acted on the outcome (marked the line, shown the error): while one is
    // held, no other run starts, whatever messages the caller pumps.
    class Turn {
    public:
        Turn(Turn&& other) noexcept : session_(other.session_), runEnded_(other.runEnded_) {
            other.session_ = nullptr;
        }
        Turn& operator=(Turn&&) = delete;
        // Given back after a run that ended (an exception ends one too): what
        // the run built is released and its dialog closes, only now, so that
        // its caller could still show them.
        ~Turn();

        // Replaces the lines the engine runs: before a run, or while one is
        // paused after an edit (CurrentLine keeps its index).
        void ReplaceLines(ScriptLineList lines);
        bool HasLines() const;
        // Starts afresh from the first line, %1..%9 from the parameters.
        RunOutcome Start(const std::string& parameters, bool step);
        // Goes on from CurrentLine with everything the run has built.
        RunOutcome Continue(bool step);
        // Starts a program through the shell and waits for it (KVRUN.EXE for
        // the environment's Run): its exit code, -1 when it could not start.
        std::int32_t RunProgram(const ShellRequest& request);

    private:
        friend class RunSession;
        explicit Turn(RunSession& session) : session_(&session) {}
        RunOutcome Ran(RunOutcome outcome);
        RunSession* session_;
        bool runEnded_ = false;
    };

    // A turn, or nothing while another is held.
    std::optional<Turn> Begin();
    // True while a turn is held: a run (or the program it waits for) is in
    // progress, or its caller is still acting on its outcome.
    bool Active() const { return active_; }

    // A whole run, as KVRUN.EXE makes it: the lines, taken over, from the
    // first one with the parameters. Nothing while a turn is held.
    std::optional<RunOutcome> RunWhole(ScriptLineList lines, const std::string& parameters,
                                       Attendance attendance = Attendance::Watched);

    // Asks the run to stop at the end of the current line.
    void RequestStop();
    // Ends a paused run where it stands: what it built is released and its
    // dialog closes. Refused (false) while a turn is held.
    bool EndPausedRun();
    // Terminates the program a turn waits for; false when there is none.
    bool StopProgram(std::uint32_t exitCode);

    // Prepares the engine for a new run with the parameters (a script was
    // loaded, the command line changed): a paused run is over.
    void Reset(const std::string& parameters);

    // The line a paused run goes on with; breakpoint edits above it move it.
    std::int32_t CurrentLine() const;
    void MoveCurrentLine(std::int32_t line);

    DebugSnapshot Snapshot(bool withLists) const;

    // The folder in which runs resolve relative file names: the stored one,
    // or empty when none is stored.
    std::string DefaultDirectory() const;
    void SetDefaultDirectory(const std::string& directory);

private:
    bool active_ = false;
};

// The process's one session, as there is one engine.
RunSession& TheRunSession();

}  // namespace kv
