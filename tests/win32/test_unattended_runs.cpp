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

// The lines of a run log, without their line breaks.
std::vector<std::string> LogLines(const std::string& path) {
    const std::string text = test::FileContent(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// A log line's fields after the start time: script, arguments, exit code, line, message.
std::string LogFields(const std::string& line) {
    const std::size_t time = line.rfind('\t');
    return line.size() > 20 && time != std::string::npos ? line.substr(20, time - 20) : line;
}

std::string ScriptText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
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

    const std::vector<std::string> lines = LogLines(log);
    ASSERT_EQ(lines.size(), 3u) << test::FileContent(log);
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

// A scheduled task with a wrong path leaves a trace: the runs whose script
// never ran are logged with their exit code and the reason.
TEST(UnattendedRuns, LogRecordsRunsWhoseScriptNeverRan) {
    test::TempFolder folder;
    const std::string log = folder.Path() + "\\runs.log";
    const std::string missing = folder.Path() + "\\missing.kvs";
    const std::string notRun = "\t237568\t0\t";
    struct NotRunCase {
        std::string arguments, fields;
    };
    const NotRunCase cases[] = {
        {"\"" + missing + "\" a b",
         missing + "\ta b" + notRun + "Cannot open script file: "},
        {"", "\t" + notRun + "No script file given."},
        {"/unattended @\"" + folder.Path() + "\" x",
         folder.Path() + "\tx" + notRun + "Cannot open script file: "},
    };
    for (const NotRunCase& c : cases) RunKvRun(folder, c.arguments, "1", log.c_str());
    const std::vector<std::string> lines = LogLines(log);
    ASSERT_EQ(lines.size(), 3u) << test::FileContent(log);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string fields = LogFields(lines[k]);
        EXPECT_EQ(fields.substr(0, cases[k].fields.size()), cases[k].fields) << lines[k];
        // The system's reason follows "Cannot open script file: ".
        if (k != 1) {
            EXPECT_GT(fields.size(), cases[k].fields.size()) << lines[k];
        }
    }
}

struct UnattendedCase {
    const char* name;
    std::vector<std::string> lines;
    DWORD status;
    std::int32_t fullCode;   // as the log keeps it
    std::string out;
    std::string err;         // after the script's path
};

// /unattended: the script's boxes become standard output, whatever would
// wait for an answer ends the run naming itself, and the exit status is 0
// or 1 while the log keeps the full code.
TEST(UnattendedRuns, NothingWaitsForAPerson) {
    const std::string dialog = "DIALOG CREATE,Backup,,,200,100,BUTTON(B1)";
    const UnattendedCase cases[] = {
        {"clean.kvs", {"INFO Copied 3 files", "WARN Disk almost full", "%A = 1"}, 0, 3,
         "Copied 3 files\nwarning: Disk almost full\n", ""},
        {"error.kvs", {"INFO start", "FROB the widget"}, 1, 1 * 8192 + 2, "start\n",
         "(2): error 1: Invalid Command\n    FROB the widget\n"},
        {"ask.kvs", {"INFO start", "IF @ASK(Go on?)", "END"}, 1, 29 * 8192 + 2, "start\n",
         "(2): error 29: Unexpected error: @ASK needs a person\n    IF @ASK(Go on?)\n"},
        {"query.kvs", {"%A = @QUERY(Sure?)"}, 1, 29 * 8192 + 1, "",
         "(1): error 29: Unexpected error: @QUERY needs a person\n    %A = @QUERY(Sure?)\n"},
        {"input.kvs", {"%A = @INPUT(Name,Bob)"}, 1, 29 * 8192 + 1, "",
         "(1): error 29: Unexpected error: @INPUT needs a person\n    %A = @INPUT(Name,Bob)\n"},
        {"file.kvs", {dialog, "%A = @FILEDLG()"}, 1, 29 * 8192 + 2, "",
         "(2): error 29: Unexpected error: @FILEDLG needs a person\n    %A = @FILEDLG()\n"},
        {"events.kvs", {dialog, "WAIT EVENT"}, 1, 29 * 8192 + 2, "",
         "(2): error 29: Unexpected error: WAIT EVENT needs a person\n    WAIT EVENT\n"},
        // A timed wait needs nobody: it ends with its time.
        {"timed.kvs", {dialog, "WAIT 1,EVENT", "INFO @EVENT()"}, 0, 3, "TIMER\n", ""},
    };
    test::TempFolder folder;
    const std::string log = folder.Path() + "\\runs.log";
    for (const UnattendedCase& c : cases) {
        const std::string path = folder.AddFile(c.name, ScriptText(c.lines));
        const std::size_t logged = LogLines(log).size();
        // Neither KV_NO_UI nor /errors-to-stderr: the switch alone keeps every box away.
        Finished run = RunKvRun(folder, "/unattended \"" + path + "\"", nullptr, log.c_str());
        EXPECT_EQ(run.exitCode, c.status) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.err, c.err.empty() ? "" : path + c.err) << c.name;
        const std::vector<std::string> lines = LogLines(log);
        ASSERT_EQ(lines.size(), logged + 1) << c.name;
        EXPECT_EQ(LogFields(lines.back()).substr(0, path.size() + 2 + std::to_string(c.fullCode).size()),
                  path + "\t\t" + std::to_string(c.fullCode))
            << lines.back();
    }
}

// The "@" form says as much; a script that cannot be read, or none, exits with 2.
TEST(UnattendedRuns, UnattendedStatusOfEveryForm) {
    test::TempFolder folder;
    const std::string path = folder.AddFile("s.kvs", "INFO hello\r\nFROB\r\n");
    Finished run = RunKvRun(folder, "/UNATTENDED @\"" + path + "\" p");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.out, "hello\n");
    EXPECT_EQ(run.err, path + "(2): error 1: Invalid Command\n    FROB\n");

    const std::string missing = folder.Path() + "\\missing.kvs";
    run = RunKvRun(folder, "/unattended \"" + missing + "\"");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(run.err.substr(0, 30), "KVRUN: Cannot open script file") << run.err;
    run = RunKvRun(folder, "/unattended");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(run.err.substr(0, 28), "KVRUN: No script file given.") << run.err;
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
