// A program with the last-chance exit installed never ends a crash with a
// code that reads as a clean end.
#include <gtest/gtest.h>

#include "Win32TestSupport.h"
#include "engine/Errors.h"
#include "ide/RuntimeContract.h"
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

}  // namespace
}  // namespace kv
