// KVRUN.EXE run as a build server runs it: the script's error read from the
// real standard error stream, nothing waiting for a click, and the run log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Win32TestSupport.h"
#include "win32/host/Handles.h"

namespace kv {
namespace {

struct Finished {
    DWORD exitCode = 0;
    std::string out;
    std::string err;
};

FileHandle InheritableFile(const std::string& path) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return FileHandle(::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                    CREATE_ALWAYS, 0, nullptr));
}

// KVRUN.EXE with the arguments and the environment's KV_NO_UI and KV_LOG as
// given (empty: unset); standard output and error land in files of `folder`.
// A box would keep it from ending: the wait fails the test instead.
Finished RunKvRun(const test::TempFolder& folder, const std::string& arguments,
                  const char* noUi = nullptr, const char* log = nullptr) {
    ::SetEnvironmentVariableA("KV_NO_UI", noUi);
    ::SetEnvironmentVariableA("KV_LOG", log);
    const std::string outPath = folder.Path() + "\\stdout.txt";
    const std::string errPath = folder.Path() + "\\stderr.txt";
    Finished finished;
    {
        FileHandle out = InheritableFile(outPath), err = InheritableFile(errPath);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = out.Get();
        startup.hStdError = err.Get();
        std::string commandLine = "\"" + test::ExecutableFolder() + "KVRUN.EXE\" " + arguments;
        PROCESS_INFORMATION started{};
        BOOL ok = ::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   folder.Path().c_str(), &startup, &started);
        ::SetEnvironmentVariableA("KV_NO_UI", nullptr);
        ::SetEnvironmentVariableA("KV_LOG", nullptr);
        if (!ok) {
            ADD_FAILURE() << "CreateProcess failed: " << commandLine;
            return finished;
        }
        KernelHandle process(started.hProcess), thread(started.hThread);
        if (::WaitForSingleObject(process.Get(), 60000) != WAIT_OBJECT_0) {
            ::TerminateProcess(process.Get(), 1);
            ::WaitForSingleObject(process.Get(), 10000);
            ADD_FAILURE() << "KVRUN.EXE did not end (a box waiting?): " << commandLine;
        }
        ::GetExitCodeProcess(process.Get(), &finished.exitCode);
    }
    finished.out = test::FileContent(outPath);
    finished.err = test::FileContent(errPath);
    return finished;
}

struct StderrCase {
    const char* name;
    std::vector<std::string> lines;
    std::string form;   // how the file is named: "@", "plain"
    const char* noUi;   // KV_NO_UI instead of the switch
    DWORD exitCode;
    std::string err;    // after "FILE"
};

TEST(UnattendedRuns, ScriptErrorsGoToStandardError) {
    const StderrCase cases[] = {
        {"invalid.kvs", {"%A = 1", "  FROB the widget"}, "@", nullptr, 1 * 8192 + 2,
         "(2): error 1: Invalid Command\n    FROB the widget\n"},
        {"label.kvs", {"GOTO nowhere", ":somewhere"}, "plain", nullptr, 12 * 8192 + 1,
         "(1): error 12: Label not found\n    GOTO nowhere\n"},
        // KV_NO_UI alone does the same, even in the form that shows a box.
        {"sorted.kvs", {"LIST 1, CREATE, SORTED", "LIST 1, INSERT, b", "%B = 2"}, "plain", "1",
         29 * 8192 + 2,
         "(2): error 29: Unexpected error: "},
        {"clean.kvs", {"%A = 1", "%B = 2"}, "@", nullptr, 2, ""},
        // The "@" form shows no box: KV_NO_UI leaves it to the exit code.
        {"quiet.kvs", {"FROB"}, "@", "1", 1 * 8192 + 1, ""},
    };
    test::TempFolder folder;
    for (const StderrCase& c : cases) {
        std::string text;
        for (const std::string& line : c.lines) text += line + "\r\n";
        const std::string path = folder.AddFile(c.name, text);
        const std::string named = c.form == "@" ? "@\"" + path + "\" " : "\"" + path + "\"";
        Finished run = RunKvRun(folder, (c.noUi ? "" : "/errors-to-stderr ") + named, c.noUi);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "") << c.name;
        } else {
            // The exception's own text comes after the fixed start.
            EXPECT_EQ(run.err.substr(0, path.size() + c.err.size()), path + c.err) << c.name;
        }
    }
}

TEST(UnattendedRuns, LogGetsOneLinePerRun) {
    test::TempFolder folder;
    const std::string script = folder.AddFile("s.kvs", "IF @EQUAL(%1,bad)\r\nFROB\r\nEND\r\n");
    const std::string log = folder.Path() + "\\runs.log";
    for (const char* parameter : {"good", "bad", "good"})
        RunKvRun(folder, "@\"" + script + "\" " + parameter, "1", log.c_str());

    std::string text = test::FileContent(log);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u) << text;
    const std::string tail[] = {"\t" + script + "\tgood\t3\t0\t\t",
                                "\t" + script + "\tbad\t8194\t2\tInvalid Command\t",
                                "\t" + script + "\tgood\t3\t0\t\t"};
    for (int i = 0; i < 3; ++i) {
        // "YYYY-MM-DD HH:MM:SS", the fields, then "N ms".
        ASSERT_GT(lines[i].size(), 19u);
        EXPECT_EQ(lines[i][4], '-') << lines[i];
        EXPECT_EQ(lines[i].substr(19, tail[i].size()), tail[i]) << lines[i];
        EXPECT_EQ(lines[i].substr(lines[i].size() - 3), " ms") << lines[i];
    }
}

TEST(UnattendedRuns, CheckListsFindingsAndRunsNothing) {
    test::TempFolder folder;
    // Run, the INFO would wait for a click and the test would time out.
    const std::string bad = folder.AddFile("bad.kvs", "INFO hello\r\nFROB\r\nGOTO %A\r\nGOTO x\r\n");
    Finished run = RunKvRun(folder, "/check \"" + bad + "\"");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.out, bad + "(2): error 1: Invalid Command\n" + bad +
                           "(4): error 12: Label not found\n" + bad +
                           ": 1 line not checked: a label or keyword from a variable or a "
                           "function\n");
    EXPECT_EQ(run.err, "");

    const std::string clean = folder.AddFile("clean.kvs", "INFO hello\r\nGOTO end\r\n:END\r\n");
    run = RunKvRun(folder, "/check \"" + clean + "\"");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace kv
