// Shared set-up of the engine tests: a fresh engine on a fake host, and
// helpers that run script text and record how each run ended.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHost.h"
#include "dialogs/DialogState.h"
#include "engine/EngineState.h"
#include "engine/Lifecycle.h"
#include "engine/Readers.h"
#include "language/Language.h"

namespace kv {

struct FinishCall {
    bool Ended;
    std::int32_t Line;
    std::int32_t Code;
};

class EngineTest : public ::testing::Test {
protected:
    FakeHost host;
    std::vector<FinishCall> finishes;

    void SetUp() override {
        SetHost(host);
        InstallLanguage();
        Dialog() = DialogState{};
        Engine() = EngineState{};
        PrepareRun("");
    }

    // Runs the lines from the first one, keeping variables and settings.
    FinishCall Run(const std::vector<std::string>& lines) {
        Engine().CurrentLine = 0;
        return Continue(lines);
    }

    // OkFlag before a line runs, so that a test sees what the line made of it.
    enum class OkBefore { True, False };

    // Runs one line from the given OkFlag and returns its error code.
    std::int32_t RunLine(const std::string& line, OkBefore ok) {
        Engine().OkFlag = ok == OkBefore::True;
        return Run({line}).Code;
    }

    // Runs the lines and pauses after them, so the run's objects still exist.
    FinishCall RunPaused(std::vector<std::string> lines) {
        lines.push_back("BREAK");
        lines.push_back("REM");
        return Run(lines);
    }

    // Runs the lines from CurrentLine and returns how the last run that
    // found lines ended.
    FinishCall Continue(const std::vector<std::string>& lines) {
        if (std::optional<FinishReport> report = RunScript(lines))
            finishes.push_back({report->Ended, report->Line, report->Code});
        return finishes.empty() ? FinishCall{false, -1, -1} : finishes.back();
    }

    std::string& Var(char name) {
        return Engine().Variables[static_cast<std::size_t>(VariableSlot(name))];
    }
};

// A context positioned on the text, as a handler sees its parameters.
inline StatementContext ContextAt(const std::string& text) {
    StatementContext ctx;
    LoadLine(ctx, text);
    ctx.Cursor = 1;
    return ctx;
}

}  // namespace kv
