/*
 * Runs short scripts through the engine against a fake host and checks what the commands leave
 * behind: variables, OkFlag, LastExitCode, EventText and the calls the host recorded. Run returns
 * the finishing code and line, which tells an error that stops the script from a failure that
 * merely clears OkFlag. The host lives through a whole test, so the records of an earlier Run
 * remain unless the test clears them. Time is the host's own tick, so even waits of many days take
 * no real time.
 */
#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/SimpleCommands.h"

namespace kv {
namespace {

TEST_F(EngineTest, InfoAndWarnBoxes) {
    // Answers are used up in order, so Ok goes to INFO and Cancel to WARN, which clears OkFlag.
    // The %1 in the text is empty because the run has no parameters.
    host.boxAnswers = {BoxButton::Ok, BoxButton::Cancel};
    Run({"TITLE Setup", "INFO Hello %1", "WARN careful"});
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].Caption, "Setup");
    EXPECT_EQ(host.boxes[0].Style, BoxStyle::Info);
    EXPECT_EQ(host.boxes[0].Text, "Hello ");
    EXPECT_EQ(host.boxes[1].Style, BoxStyle::Warning);
    EXPECT_FALSE(Engine().OkFlag);
}

TEST_F(EngineTest, InfoWithoutTextIsMissingParameterAndNoBox) {
    FinishCall finish = Run({"INFO"});
    EXPECT_EQ(finish.Code, Err::MissingParameter);
    EXPECT_TRUE(host.boxes.empty());
    // Trailing blanks make a parameter of one blank.
    EXPECT_EQ(Run({"INFO  "}).Code, Err::None);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].Text, " ");
}

TEST_F(EngineTest, TitleWithoutTextKeepsTitle) {
    EXPECT_EQ(Run({"TITLE"}).Code, Err::MissingParameter);
    EXPECT_EQ(Engine().MessageTitle, "Kestovane");
}

TEST_F(EngineTest, ShiftMovesParameters) {
    PrepareRun("a b c");
    Var('A') = "keep";
    Run({"SHIFT"});
    EXPECT_EQ(Var('1'), "b");
    EXPECT_EQ(Var('2'), "c");
    EXPECT_EQ(Var('3'), "");
    EXPECT_EQ(Var('9'), "");
    EXPECT_EQ(Var('A'), "keep");
}

TEST_F(EngineTest, ParseIntoQuotedTargets) {
    Var('A') = "%B";
    // In quotes the target list is taken as written instead of being replaced by values. The new
    // separator applies from the next PARSE on, so "three;four" is two fields there, and "four"
    // has no target and is dropped.
    Run({"PARSE \"%X;%Y\", one|two", "OPTION FIELDSEP, ;", "PARSE %A, three;four"});
    EXPECT_EQ(Var('X'), "one");
    EXPECT_EQ(Var('Y'), "two");
    EXPECT_EQ(Var('B'), "three");   // the unquoted target list was %A's value
    EXPECT_EQ(Run({"PARSE"}).Code, Err::MissingParameter);
}

// A target that is no variable, with no dialog to take it, loses its value: an error.
TEST_F(EngineTest, ParseIntoANameWithoutADialogIsError5) {
    const FinishCall finish = Run({"PARSE \"%A;Name;%B\", one|two|three", "%C = reached"});
    EXPECT_EQ(finish.Code, Err::InvalidVariable);
    EXPECT_EQ(finish.Line, 1);
    // Targets are filled from left to right, so %A has its value before Name stops the line.
    EXPECT_EQ(Var('A'), "one");
    EXPECT_EQ(Var('C'), "");
}

TEST_F(EngineTest, PlayResolvesAndWaits) {
    host.existingFiles = {"ding.wav"};
    Run({"PLAY ding.wav, wait", "PLAY other.wav"});
    ASSERT_EQ(host.sounds.size(), 2u);
    // A file that exists is resolved to its full path; one that does not is still handed to the
    // host. The second value tells whether the script waits for the sound.
    EXPECT_EQ(host.sounds[0], std::make_pair(std::string("C:\\WORK\\ding.wav"), true));
    EXPECT_EQ(host.sounds[1], std::make_pair(std::string("\\other.wav"), false));
    EXPECT_EQ(Run({"PLAY"}).Code, Err::MissingParameter);
    EXPECT_EQ(host.sounds.size(), 2u);
}

// Quotes are removed wherever they stand, and a blank inside them does not end the program name;
// an unclosed quote runs to the end of the text. A single blank with nothing after it stays part
// of the name.
TEST(SplitCommandLine, ProgramAndArguments) {
    struct Case {
        const char* Command;
        const char* Program;
        const char* Arguments;
    } cases[] = {
        {"notepad readme.txt", "notepad", "readme.txt"},
        {"notepad   a b", "notepad", "a b"},
        {"notepad", "notepad", ""},
        {"notepad ", "notepad ", ""},
        {"\"C:\\Program Files\\x.exe\" -a", "C:\\Program Files\\x.exe", "-a"},
        {"\"C:\\Program Files\\x.exe -a", "C:\\Program Files\\x.exe -a", ""},
        {"C:\\\"My Dir\"\\x.exe arg", "C:\\My Dir\\x.exe", "arg"},
    };
    for (const Case& c : cases) {
        ProgramAndArguments split = SplitCommandLine(c.Command);
        EXPECT_EQ(split.Program, c.Program) << c.Command;
        EXPECT_EQ(split.Arguments, c.Arguments) << c.Command;
    }
    EXPECT_EQ(SplitCommandLine("x " + std::string(2000, 'a')).Arguments.size(), 1024u);
}

TEST_F(EngineTest, RunFamilyModesAndWait) {
    host.exitCode = 3;
    host.processRunsForMs = 250;
    Run({"RUN notepad readme.txt, WAIT", "RUNH a", "RUNM b", "RUNZ c"});
    ASSERT_EQ(host.started.size(), 4u);
    const ShellRequest& first = host.started[0].Request;
    EXPECT_EQ(first.Verb, "open");
    EXPECT_EQ(first.File, "notepad");
    EXPECT_EQ(first.Parameters, "readme.txt");
    EXPECT_EQ(first.ShowMode, 5);
    EXPECT_EQ(host.started[1].Request.ShowMode, 0);
    EXPECT_EQ(host.started[2].Request.ShowMode, 3);
    EXPECT_EQ(host.started[3].Request.ShowMode, 2);
    EXPECT_EQ(Engine().LastExitCode, 0);   // the last one was not waited for
    EXPECT_GE(host.pumpCalls, 2);          // messages flowed while RUN waited
    EXPECT_TRUE(Engine().OkFlag);

    // As the only command of this run, the waited program's exit code 3 stays, with no later start
    // to set it back to 0.
    Run({"RUN notepad, wait"});
    EXPECT_EQ(Engine().LastExitCode, 3);
}

// A failed start shows as LastExitCode -1 and a cleared OkFlag, and the next line still runs; a
// missing parameter, by contrast, is an error.
TEST_F(EngineTest, RunFailureSetsOkFlagNotError) {
    host.shellSucceeds = false;
    FinishCall finish = Run({"RUN nothing.doc", "%A = after"});
    EXPECT_EQ(finish.Code, Err::None);
    EXPECT_EQ(Engine().LastExitCode, -1);
    EXPECT_FALSE(Engine().OkFlag);
    EXPECT_EQ(Var('A'), "after");
    EXPECT_EQ(Run({"RUN"}).Code, Err::MissingParameter);
}

TEST_F(EngineTest, ShellPassesVerbParametersDirectory) {
    Run({"SHELL print, report.txt, /q, C:\\Temp", "SHELL , doc.txt"});
    ASSERT_EQ(host.started.size(), 2u);
    const ShellRequest& print = host.started[0].Request;
    EXPECT_EQ(print.Verb, "print");
    EXPECT_EQ(print.File, "report.txt");
    EXPECT_EQ(print.Parameters, "/q");
    EXPECT_EQ(print.Directory, "C:\\Temp");
    EXPECT_EQ(host.started[1].Request.Verb, "");
    EXPECT_EQ(Run({"SHELL open"}).Code, Err::MissingParameter);
}

struct WaitCase {
    const char* Line;
    std::uint32_t MinMs, MaxMs;
    const char* EventAfter;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.Line));
}

class WaitTest : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, WaitsForTheRightTime) {
    std::uint32_t start = host.tick;
    Run({GetParam().Line});
    std::uint32_t waited = host.tick - start;
    EXPECT_GE(waited, GetParam().MinMs) << GetParam().Line;
    EXPECT_LE(waited, GetParam().MaxMs) << GetParam().Line;
    EXPECT_EQ(Engine().EventText, GetParam().EventAfter) << GetParam().Line;
}

// No number, 0 or a word that is no number counts as one second. EVENT is recognized in the first
// two places; in the third it is ignored, so no TIMER event is left.
INSTANTIATE_TEST_SUITE_P(Lines, WaitTest, ::testing::Values(
    WaitCase{"WAIT", 1000, 1200, ""}, WaitCase{"WAIT 0", 1000, 1200, ""},
    WaitCase{"WAIT x", 1000, 1200, ""}, WaitCase{"WAIT 3", 3000, 3200, ""},
    WaitCase{"WAIT 5, EVENT", 5000, 5200, "TIMER"}, WaitCase{"WAIT EVENT, 2", 2000, 2200, "TIMER"},
    WaitCase{"WAIT 1,,EVENT", 1000, 1200, ""}));

TEST_F(EngineTest, WaitEventEndsOnEvent) {
    int pumps = 0;
    host.onPump = [&] {
        if (++pumps == 5) Engine().EventText = "CLICK";
    };
    Run({"WAIT EVENT"});
    EXPECT_EQ(Engine().EventText, "CLICK");
    EXPECT_LT(host.sleptMs, 1000);
}

TEST_F(EngineTest, WaitEventEndsAtOnceOnUnreadEvent) {
    Engine().EventText = "CLOSE";
    // The event already there ends the wait after 50 ms in place of 10 seconds.
    Run({"WAIT 10, EVENT"});
    EXPECT_EQ(host.sleptMs, 50);
}

TEST_F(EngineTest, StopEndsWaitAtOnce) {
    int pumps = 0;
    host.onPump = [&] {
        if (++pumps == 3) StopScript();
    };
    FinishCall finish = Run({"WAIT 100", "%A = no"});
    EXPECT_EQ(finish.Code, Err::Stopped);
    EXPECT_LT(host.sleptMs, 1000);
    EXPECT_EQ(Var('A'), "");
}

TEST_F(EngineTest, WaitPollsBySleepTimeWithSaneBounds) {
    // With pumps taking no time, only sleeping moves the clock, so steps of 10 ms must add up to
    // exactly 1000.
    host.msPerPump = 0;
    Run({"OPTION SLEEPTIME, 10", "WAIT"});
    EXPECT_EQ(host.sleptMs, 1000);
    host.sleptMs = 0;
    Run({"OPTION SLEEPTIME, -5", "WAIT 1, EVENT"});
    EXPECT_GE(host.sleptMs, 1000);
}

// Seconds whose milliseconds pass 32 bits, and a wait longer than the tick
// counter's wrap-around (49.7 days), are waited in full.
TEST_F(EngineTest, LongWaitsAreWaitedWhole) {
    host.msPerPump = 0;
    // 2147484 s is 2147484000 ms, just above the signed limit of 2147483647. 5000000 s is
    // 5000000000 ms, which cut to 32 bits would leave 705032704, about 8 days instead of 58.
    const std::int64_t seconds[] = {2147484, 5000000};
    for (const std::int64_t wait : seconds) {
        host.sleptMs = 0;
        // Sleeping a minute at a time keeps the longer wait to about 83334 rounds, and the
        // overshoot must stay below one such step.
        const FinishCall finish =
            Run({"OPTION SLEEPTIME, 60000", "WAIT " + std::to_string(wait) + ", EVENT"});
        EXPECT_EQ(finish.Code, Err::None) << wait;
        EXPECT_GE(host.sleptMs, wait * 1000) << wait;
        EXPECT_LT(host.sleptMs, wait * 1000 + 60000) << wait;
        EXPECT_EQ(Engine().EventText, "TIMER") << wait;
        // An unread event would end the next wait at once.
        Engine().EventText.clear();
    }
}

// A word selects a keyword only from its start: P is enough for POWEROFF, while DOWN and OFF,
// which stand inside keywords, are errors and leave the host without a call.
TEST_F(EngineTest, ExitWinFlagsByPosition) {
    struct Case {
        const char* Line;
        std::int32_t Code;
        std::vector<std::uint32_t> Flags;
    } cases[] = {
        {"EXITWIN", Err::None, {1}},
        {"EXITWIN shutdown", Err::None, {1}},
        {"EXITWIN LOGOFF", Err::None, {1}},
        {"EXITWIN P", Err::None, {9}},
        {"EXITWIN poweroff", Err::None, {9}},
        {"EXITWIN RE", Err::None, {2}},
        {"EXITWIN DOWN", Err::InvalidParameter, {}},
        {"EXITWIN OFF", Err::InvalidParameter, {}},
    };
    for (const Case& c : cases) {
        host.exitWindowsFlags.clear();
        EXPECT_EQ(Run({c.Line}).Code, c.Code) << c.Line;
        EXPECT_EQ(host.exitWindowsFlags, c.Flags) << c.Line;
    }
}

}  // namespace
}  // namespace kv
