// A program with the last-chance exit installed never ends a crash with a
// code that reads as a clean end.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Win32TestSupport.h"
#include "engine/Errors.h"
#include "ide/RuntimeContract.h"
#include "win32/host/FileBytes.h"
#include "win32/host/Handles.h"

namespace kv {
namespace {

DWORD ExitCodeOf(const std::string& arguments) {
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    std::string commandLine =
        "\"" + test::ExecutableFolder() + "crash_after_install.exe\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started)) {
        ADD_FAILURE() << "CreateProcess failed (" << ::GetLastError() << ")";
        return 0;
    }
    // The wrappers own both handles, so they are closed on every return below.
    KernelHandle process(started.hProcess), thread(started.hThread);
    if (::WaitForSingleObject(process.Get(), 20000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.Get(), 1);
        ADD_FAILURE() << arguments << " did not end";
        return 0;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.Get(), &code);
    return code;
}

TEST(LastChanceExit, EveryCrashEndsAsAnUnexpectedErrorAtTheExecutingLine) {
    const auto expected = static_cast<DWORD>(RunExitCode(42, Err::Unexpected));
    for (const char* how : {"access", "stack", "terminate", "abort", "throw"})
        EXPECT_EQ(ExitCodeOf(how), expected) << how;
}

// Beyond the lines the exit code holds, a crash in a run of the environment's
// copy leaves the result file, and the environment decodes the crash itself.
TEST(LastChanceExit, ACrashBeyondTheExitCodesLinesLeavesTheResultFileOfARunCopy) {
    struct Case {
        const char* How;
        std::int32_t Line;
        const char* Script;
        bool ResultFile;
    };
    const Case cases[] = {
        {"access", 100002, "long.@kv", true},  {"stack", 8192, "long.@kv", true},
        {"abort", 8191, "long.@kv", false},    {"throw", 100002, "long.kvs", false},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const std::string script = folder.AddFile(c.Script, "REM\r\n");
        const std::string resultFile = folder.Path() + "\\long.@kr";
        const auto exitCode = static_cast<std::int32_t>(
            ExitCodeOf(std::string(c.How) + " " + std::to_string(c.Line) + " \"" + script + "\""));
        std::optional<std::string> written = ReadWholeFile(resultFile).Bytes;
        EXPECT_EQ(written.has_value(), c.ResultFile)
            << c.How << " at " << c.Line << " of " << c.Script;
        // A script under another name is never the environment's run.
        if (std::string(c.Script).ends_with(".kvs")) continue;
        RuntimeOutcome outcome = DecodeRunExit(exitCode, false, written);
        EXPECT_EQ(outcome.Code, Err::Unexpected) << c.How << " at " << c.Line;
        EXPECT_EQ(outcome.Line, c.Line) << c.How << " at " << c.Line;
        EXPECT_EQ(outcome.Warning, "") << c.How << " at " << c.Line;
    }
}

}  // namespace
}  // namespace kv
