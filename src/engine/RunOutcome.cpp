/*
 * Runs a script and turns its end, be it a normal report, nothing to run or a thrown exception,
 * into one RunOutcome. The entry points choose where the lines come from and whether the engine is
 * reset first; Guarded does the rest. It looks up the executing line's text after the run, so the
 * lines must still be held then.
 */
#include "engine/RunOutcome.h"

#include <exception>

#include "engine/EngineState.h"
#include "engine/Errors.h"

namespace kv {

namespace {

// Runs the lines the engine holds; the executing line's text comes from them.
template <typename Run>
RunOutcome Guarded(Run run) {
    RunOutcome outcome;   // no lines to run: a clean end at line 0
    try {
        // The cast copies the report's part alone and leaves the other fields at their defaults.
        if (std::optional<FinishReport> report = run())
            static_cast<FinishReport&>(outcome) = *report;
    } catch (const std::exception& error) {
        outcome.Ended = true;
        outcome.Line = Engine().CurrentLine + 1;
        outcome.Code = Err::Unexpected;
        outcome.FromException = true;
        outcome.Message = error.what();
    }
    // An exception keeps its own text.
    if (!outcome.FromException && outcome.Code > 0) outcome.Message = ErrorMessage(outcome.Code);
    const ScriptLineList& lines = Engine().ScriptLines;
    const std::int32_t executing = outcome.ExecutingLine();
    if (executing >= 0 && static_cast<std::size_t>(executing) < lines.size())
        outcome.LineText = std::string(lines[static_cast<std::size_t>(executing)]);
    return outcome;
}

}  // namespace

RunOutcome RunGuarded(const std::vector<std::string>& lines) {
    return Guarded([&] { return RunScript(lines); });
}

RunOutcome PrepareAndRunGuarded(const std::vector<std::string>& lines,
                                const std::string& commandLine) {
    return Guarded([&] {
        // Copied inside the guard, so running out of memory here is reported as an outcome too.
        Engine().ScriptLines = lines;
        PrepareRun(commandLine);
        return RunLoadedScript();
    });
}

RunOutcome PrepareAndRunGuarded(ScriptLineList&& lines, const std::string& commandLine) {
    Engine().ScriptLines = std::move(lines);
    return Guarded([&] {
        PrepareRun(commandLine);
        return RunLoadedScript();
    });
}

// Without a command line the engine is not reset, and the run starts from the state it holds.
// FinishRun is left to the caller.
RunOutcome ExecuteHeldGuarded(const std::optional<std::string>& commandLine) {
    return Guarded([&] {
        if (commandLine) PrepareRun(*commandLine);
        return ExecuteLoadedScript();
    });
}

}  // namespace kv
