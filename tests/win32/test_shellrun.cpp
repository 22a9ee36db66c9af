// ShellRun, the portable routine behind RUN and SHELL, with the real host.
#include <gtest/gtest.h>

#include "Win32TestSupport.h"
#include "engine/EngineState.h"
#include "engine/Utilities.h"
#include "win32/host/Win32Host.h"

namespace kv {
namespace {

// Installs the real Win32Host before each test, so ShellRun starts real processes. Engine state is
// reached through a free function and not through the fixture, so the tests check that
// RunningProcess is zero again after a run.
class ShellRunTest : public ::testing::Test {
protected:
    void SetUp() override { SetHost(host); }

    // The first number in the parameters is the exit code, and an optional second one keeps the
    // program alive for that many milliseconds.
    static std::int32_t Run(const std::string& parameters, bool wait,
                            const std::string& verb = "open") {
        return ShellRun(
            {.Verb = verb, .File = test::ExitWithProgram(), .Parameters = parameters, .ShowMode = SW_HIDE},
            wait);
    }

    Win32Host host;
};

TEST_F(ShellRunTest, WaitingGivesTheProgramsExitCode) {
    struct Case {
        const char* Verb;
        const char* Parameters;
        std::int32_t Expected;
    };
    // An empty verb must work like "open". 8197 does not fit in a byte, so a code cut to eight
    // bits would show as 5.
    for (Case c : {Case{"open", "3", 3}, Case{"", "3", 3}, Case{"open", "0", 0},
                   Case{"open", "8197", 8197}, Case{"open", "2 300", 2}}) {
        EXPECT_EQ(Run(c.Parameters, true, c.Verb), c.Expected)
            << "verb '" << c.Verb << "', parameters " << c.Parameters;
        EXPECT_EQ(Engine().RunningProcess, 0u);
    }
}

// The program would exit with 3; zero shows that its code is not collected.
TEST_F(ShellRunTest, WithoutWaitGivesZero) {
    EXPECT_EQ(Run("3", false), 0);
    EXPECT_EQ(Engine().RunningProcess, 0u);
}

TEST_F(ShellRunTest, MissingProgramGivesMinusOne) {
    EXPECT_EQ(ShellRun({.Verb = "open", .File = "C:\\no\\such\\program.exe", .ShowMode = SW_SHOW}, true),
              -1);
    EXPECT_EQ(ShellRun({.Verb = "", .File = "C:\\no\\such\\document.kvnone", .ShowMode = SW_SHOW}, false),
              -1);
}

// What the window saw while ShellRun waited.
ProcessHandle runningDuringWait = 0;
// Runs from the window's message handling while ShellRun is still waiting, and leaves what it saw
// in a global for the test to check afterwards.
void NoteRunningProcess() { runningDuringWait = Engine().RunningProcess; }

TEST_F(ShellRunTest, WaitKeepsMessagesFlowingAndNamesTheRunningProcess) {
    test::ProbeWindow probe;
    probe.Watch(WM_APP + 2);
    probe.OnWatched = NoteRunningProcess;
    // Cleared so that a nonzero value can only come from this wait. The message is posted, not
    // sent, so it stays in the queue until the wait dispatches it.
    runningDuringWait = 0;
    ::PostMessageA(probe.Handle(), WM_APP + 2, 0, 0);
    // The program outlives the first 100 ms slice of the wait, so the wait pumps.
    EXPECT_EQ(Run("4 1000", true), 4);
    EXPECT_EQ(probe.Count(WM_APP + 2), 1);
    EXPECT_NE(runningDuringWait, 0u);
    EXPECT_EQ(Engine().RunningProcess, 0u);
}

}  // namespace
}  // namespace kv
