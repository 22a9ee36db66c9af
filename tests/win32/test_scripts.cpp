// End to end: KVRUN.EXE runs every script of tests/scripts and a set of
// generated bad inputs. Each run must end with its expected exit code
// (error code x 8192 + line), read in full from inside Wine; none may crash
// or hang.
//
// A script states its outcome in leading REM lines:
//   REM expect 8197                  or   REM expect code 1 line 5
//   REM params alpha "two words"     the script's command-line parameters
// Inside, `GOTO is_%A` before `:is_value` checks a variable (a wrong value finds
// no label: code 12), and `FAIL` marks a line the run must not reach (code 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../core/MarkdownFences.h"
#include "Win32TestSupport.h"
#include "engine/Errors.h"
#include "engine/ScriptText.h"

namespace kv {
namespace {

using test::TempFolder;

constexpr std::uint32_t LinesPerCode = 8192;
// KVRUN's exit code when it could not run a script at all.
constexpr std::uint32_t NotRunExitCode = Err::Unexpected * LinesPerCode;
// Far more than any case needs, even the million-line file on a slow machine.
constexpr DWORD RunTimeoutMs = 180000;

constexpr std::uint32_t ExitCode(std::uint32_t code, std::uint32_t line) {
    return code * LinesPerCode + line;
}

std::string DescribeExitCode(std::uint32_t exitCode) {
    return "exit code " + std::to_string(exitCode) + " (code " +
           std::to_string(exitCode / LinesPerCode) + ", line " +
           std::to_string(exitCode % LinesPerCode) + ")";
}

// A message box that KVRUN.EXE showed, as the test read it before closing it.
struct SeenBox {
    std::string caption;
    std::string text;
};

struct RunResult {
    bool finished = false;
    DWORD exitCode = 0;
    std::vector<SeenBox> boxes;
};

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !::IsWindowVisible(window)) return TRUE;
    search->found = window;
    return FALSE;
}

// A visible top-level window of the process, or nullptr.
HWND FindProcessWindow(DWORD processId) {
    WindowSearch search{processId, nullptr};
    ::EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string WindowText(HWND window) {
    char text[4096] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM param) {
    char className[32] = {};
    ::GetClassNameA(child, className, sizeof className);
    if (_stricmp(className, "Static") == 0)
        reinterpret_cast<SeenBox*>(param)->text += WindowText(child);
    return TRUE;
}

// The box's caption and the texts of its static controls (the message).
SeenBox ReadBox(HWND box) {
    SeenBox seen{WindowText(box), {}};
    ::EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&seen));
    return seen;
}

enum class Boxes { Off, Answer };

// Starts KVRUN.EXE (beside the tests) with the arguments, in the tests' folder,
// and waits for it. Nothing may wait for a click: KVRUN's own boxes are either
// switched off (KV_NO_UI) or read and answered with OK here, crashes end the
// process instead of opening a dialog, and a run past the time limit is killed
// and reported.
RunResult RunKvRun(const std::string& arguments, Boxes boxes = Boxes::Off) {
    ::SetEnvironmentVariableA("KV_NO_UI", boxes == Boxes::Off ? "1" : nullptr);
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    const std::string folder = test::ExecutableFolder();
    std::string commandLine = "\"" + folder + "KVRUN.EXE\"";
    if (!arguments.empty()) commandLine += " " + arguments;

    // KVRUN's messages on stderr (KV_NO_UI) would only clutter the test log.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    FileHandle nul(::CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING,
                                 0, nullptr));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nul.Get();
    PROCESS_INFORMATION started{};
    RunResult result;
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          folder.c_str(), &startup, &started)) {
        ADD_FAILURE() << "CreateProcess failed (" << ::GetLastError() << "): " << commandLine;
        return result;
    }
    nul.Reset();
    KernelHandle process(started.hProcess), thread(started.hThread);
    const DWORD start = ::GetTickCount();
    HWND answered = nullptr;
    for (;;) {
        if (::WaitForSingleObject(process.Get(), 50) == WAIT_OBJECT_0) {
            result.finished = ::GetExitCodeProcess(process.Get(), &result.exitCode) != 0;
            break;
        }
        if (::GetTickCount() - start > RunTimeoutMs) {
            ::TerminateProcess(process.Get(), 1);
            ::WaitForSingleObject(process.Get(), 10000);
            break;
        }
        HWND box = boxes == Boxes::Answer ? FindProcessWindow(started.dwProcessId) : nullptr;
        if (box && box != answered) {
            result.boxes.push_back(ReadBox(box));
            ::PostMessageA(box, WM_COMMAND, IDOK, 0);
            answered = box;
        }
    }
    return result;
}

// Runs the arguments and checks the exit code; the message tells both
// outcomes apart as code and line.
void ExpectRun(const std::string& arguments, std::uint32_t expected) {
    RunResult run = RunKvRun(arguments);
    ASSERT_TRUE(run.finished) << "KVRUN.EXE did not end within " << RunTimeoutMs / 1000
                              << " s: " << arguments;
    EXPECT_EQ(DescribeExitCode(run.exitCode), DescribeExitCode(expected)) << arguments;
}

std::string ScriptArguments(const std::string& path, const std::string& parameters) {
    // As the environment passes them: the blank after the name is always there.
    return "@\"" + path + "\" " + parameters;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << "cannot write " << path;
}

// --- the scripts of tests/scripts ---

struct ScriptCase {
    std::string name;   // the file name without ".kvs"
    std::string path;
    std::string parameters;
    std::optional<std::uint32_t> expected;
};

void PrintTo(const ScriptCase& script, std::ostream* out) { *out << script.path; }

// "8197" or "code 1 line 5".
std::optional<std::uint32_t> ParseExpectation(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    std::uint32_t code = 0, line = 0;
    if (text.rfind("code ", 0) == 0) {
        std::string lineWord;
        if (in >> word >> code >> lineWord >> line && lineWord == "line")
            return ExitCode(code, line);
        return std::nullopt;
    }
    std::uint32_t exitCode = 0;
    if (in >> exitCode && !(in >> word)) return exitCode;
    return std::nullopt;
}

ScriptCase ReadScriptCase(const std::string& folder, const std::string& fileName) {
    ScriptCase script;
    script.name = fileName.substr(0, fileName.size() - 4);
    std::replace_if(
        script.name.begin(), script.name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    script.path = folder + "\\" + fileName;
    for (const std::string& line : SplitScriptLines(ReadFile(script.path))) {
        if (line.rfind("REM ", 0) != 0) break;
        const std::string rest = line.substr(4);
        if (rest.rfind("expect ", 0) == 0) script.expected = ParseExpectation(rest.substr(7));
        if (rest.rfind("params ", 0) == 0) script.parameters = rest.substr(7);
    }
    return script;
}

std::vector<ScriptCase> ListScripts() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    FindHandle find(::FindFirstFileA(KV_SCRIPTS_DIR "\\*.kvs", &entry));
    if (find) {
        do names.emplace_back(entry.cFileName);
        while (::FindNextFileA(find.Get(), &entry));
    }
    std::sort(names.begin(), names.end());
    std::vector<ScriptCase> scripts;
    for (const std::string& name : names) scripts.push_back(ReadScriptCase(KV_SCRIPTS_DIR, name));
    return scripts;
}

TEST(ScriptFolder, HoldsScripts) {
    EXPECT_FALSE(ListScripts().empty()) << "no scripts in " << KV_SCRIPTS_DIR;
}

class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTest, EndsWithExpectedExitCode) {
    const ScriptCase& script = GetParam();
    ASSERT_TRUE(script.expected) << script.path << ": no valid \"REM expect\" line";
    ExpectRun(ScriptArguments(script.path, script.parameters), *script.expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, ::testing::ValuesIn(ListScripts()),
                         [](const auto& info) { return info.param.name; });

// --- bad input, written at test time ---

using namespace std::string_literals;

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

struct BadInputCase {
    const char* name;
    std::string (*content)();
    std::uint32_t expected;
};

void PrintTo(const BadInputCase& badInput, std::ostream* out) { *out << badInput.name; }

const BadInputCase BadInputs[] = {
    // A NUL is a character like any other: in a value, a label and a command word.
    {"NulBytes",
     [] {
         return JoinLines({"%A = a\0b"s, "GOTO %A", "FAIL", ":a\0b"s, "\0EEP"s});
     },
     ExitCode(Err::InvalidCommand, 5)},
    {"EightBitBytes",
     [] {
         return JoinLines(
             {"%A = \xE4\xFF\xC0", "GOTO %A", "FAIL", ":\xE4\xFF\xC0", "REM \x80\xFE", "\xE4HIFT"});
     },
     ExitCode(Err::InvalidCommand, 6)},
    // No label name is longer than 127 characters, so the long one is not found.
    {"LongLines",
     [] {
         return JoinLines({"%A = " + std::string(100000, 'x'), "REM " + std::string(100000, 'y'),
                           "IF " + std::string(100000, 'z'), "END", "GOTO %A"});
     },
     ExitCode(Err::LabelNotFound, 5)},
    // Calls nested far beyond what the system's default stack would take: the
    // engine's limit ends the line with a script error instead of a crash.
    {"DeeplyNestedCalls",
     [] {
         auto nested = [](int depth) {
             std::string text;
             for (int k = 0; k < depth; ++k) text += "@LEN(";
             return text + "x" + std::string(static_cast<std::size_t>(depth), ')');
         };
         return JoinLines({"%A = " + nested(9000), "GOTO is_%A", "FAIL", ":is_1",
                           "%A = " + nested(100000)});
     },
     ExitCode(Err::NestedTooDeeply, 5)},
    {"LongCommandWord", [] { return JoinLines({std::string(100000, 'Z')}); },
     ExitCode(Err::InvalidCommand, 1)},
    // An open quote runs to the end of the line.
    {"UnbalancedQuotes",
     [] {
         return JoinLines({"%A = \"abc, def", "GOTO %A", "FAIL", ":abc, def", "%B = abc\"",
                           "GOTO %B", "FAIL", ":abc", "IF \"", "FAIL", "END", "GOTO \"nowhere"});
     },
     ExitCode(Err::LabelNotFound, 12)},
    // The line number does not fit beside the code: the exit code carries it anyway.
    {"MillionLines",
     [] {
         std::string text;
         text.reserve(8'000'000);
         for (int i = 1; i < 1'000'000; ++i) text += i % 2 ? "%A = x\r\n" : "REM\r\n";
         return text + "ZZ";
     },
     ExitCode(Err::InvalidCommand, 1'000'000)},
    {"MixedLineBreaks", [] { return "REM a\rREM b\nREM c\r\n\r\nZZ\n"s; },
     ExitCode(Err::InvalidCommand, 5)},
    {"EmptyFile", [] { return ""s; }, ExitCode(Err::None, 0)},
    {"OnlyLineBreaks", [] { return "\r\n\n"s; }, ExitCode(Err::None, 2)},
};

class BadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BadInputTest, RunsToDefinedEnd) {
    TempFolder folder;
    const std::string path = folder.Path() + "\\bad.kvs";
    WriteFile(path, GetParam().content());
    ExpectRun(ScriptArguments(path, ""), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Generated, BadInputTest, ::testing::ValuesIn(BadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the runtime's command line ---

class KvRunCommandLineTest : public ::testing::Test {
protected:
    // A script that checks its first parameter and fails on its third line.
    std::string WriteParameterScript() {
        const std::string path = folder.Path() + "\\params.kvs";
        WriteFile(path, JoinLines({"GOTO is_%1", ":is_x", "ZZ"}));
        return path;
    }
    TempFolder folder;
};

TEST_F(KvRunCommandLineTest, MissingScriptIsNotACleanEnd) {
    ExpectRun(ScriptArguments(folder.Path() + "\\missing.kvs", ""), NotRunExitCode);
}

TEST_F(KvRunCommandLineTest, FolderAsScriptIsNotACleanEnd) {
    ExpectRun(ScriptArguments(folder.Path(), ""), NotRunExitCode);
}

TEST_F(KvRunCommandLineTest, NoScriptArgumentIsNotACleanEnd) { ExpectRun("", NotRunExitCode); }

TEST_F(KvRunCommandLineTest, PlainFormShowsScriptErrorInBox) {
    const std::string path = folder.Path() + "\\error.kvs";
    WriteFile(path, JoinLines({"%A = 1", "  FROB the widget  "}));
    RunResult run = RunKvRun("\"" + path + "\"", Boxes::Answer);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(DescribeExitCode(run.exitCode), DescribeExitCode(ExitCode(Err::InvalidCommand, 2)));
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "Kestovane");
    EXPECT_NE(run.boxes[0].text.find("Invalid Command"), std::string::npos) << run.boxes[0].text;
    EXPECT_NE(run.boxes[0].text.find("Line No: 2"), std::string::npos) << run.boxes[0].text;
    EXPECT_NE(run.boxes[0].text.find("Command: FROB the widget"), std::string::npos)
        << run.boxes[0].text;
}

// The README's first script, as a newcomer types it, shows its greeting.
TEST_F(KvRunCommandLineTest, TheReadmesFirstScriptSaysHelloWorld) {
    std::ifstream in(KV_README_FILE, std::ios::binary);
    std::stringstream readme;
    readme << in.rdbuf();
    const std::vector<test::MarkdownScript> scripts = test::KvsFences(readme.str());
    ASSERT_FALSE(scripts.empty()) << KV_README_FILE;
    const std::string path = folder.Path() + "\\hello.kvs";
    WriteFile(path, JoinLines(scripts.front().Lines));
    RunResult run = RunKvRun("\"" + path + "\"", Boxes::Answer);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(DescribeExitCode(run.exitCode),
              DescribeExitCode(ExitCode(0, static_cast<std::uint32_t>(scripts.front().Lines.size()))));
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "Hello, world!");
}

TEST_F(KvRunCommandLineTest, PlainFormShowsAnExceptionInBox) {
    const std::string path = folder.Path() + "\\sorted.kvs";
    // An INSERT into a sorted list is refused by the list itself: an exception.
    WriteFile(path, JoinLines({"LIST 1, CREATE, SORTED", " LIST 1, INSERT, b", "%B = 2"}));
    RunResult run = RunKvRun("\"" + path + "\"", Boxes::Answer);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(DescribeExitCode(run.exitCode), DescribeExitCode(ExitCode(29, 2)));
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text.rfind("Unexpected error: ", 0), 0u) << run.boxes[0].text;
    EXPECT_NE(run.boxes[0].text.find("Line No: 2\nCommand: LIST 1, INSERT, b"), std::string::npos)
        << run.boxes[0].text;
}

TEST_F(KvRunCommandLineTest, AtFormReportsScriptErrorByExitCodeAlone) {
    const std::string path = folder.Path() + "\\error.kvs";
    WriteFile(path, JoinLines({"%A = 1", "FROB"}));
    RunResult run = RunKvRun(ScriptArguments(path, ""), Boxes::Answer);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(DescribeExitCode(run.exitCode), DescribeExitCode(ExitCode(Err::InvalidCommand, 2)));
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0].text;
}

TEST_F(KvRunCommandLineTest, MissingScriptShowsBoxCaptionedKestovane) {
    const std::string path = folder.Path() + "\\missing.kvs";
    RunResult run = RunKvRun(ScriptArguments(path, ""), Boxes::Answer);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(DescribeExitCode(run.exitCode), DescribeExitCode(NotRunExitCode));
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "Kestovane");
    EXPECT_NE(run.boxes[0].text.find("Cannot open script file: " + path), std::string::npos)
        << run.boxes[0].text;
}

TEST_F(KvRunCommandLineTest, ScriptBoxesCarryTheMessageTitle) {
    const std::string path = folder.Path() + "\\boxes.kvs";
    WriteFile(path, JoinLines({"INFO first", "TITLE Setup", "WARN second"}));
    RunResult run = RunKvRun(ScriptArguments(path, ""), Boxes::Answer);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(DescribeExitCode(run.exitCode), DescribeExitCode(ExitCode(Err::None, 3)));
    ASSERT_EQ(run.boxes.size(), 2u);
    EXPECT_EQ(run.boxes[0].caption, "Kestovane");
    EXPECT_EQ(run.boxes[0].text, "first");
    EXPECT_EQ(run.boxes[1].caption, "Setup");
    EXPECT_EQ(run.boxes[1].text, "second");
}

TEST_F(KvRunCommandLineTest, AcceptsEveryFormOfTheScriptArgument) {
    const std::string path = WriteParameterScript();
    const std::uint32_t passed = ExitCode(Err::InvalidCommand, 3);   // %1 was x: on to the last line
    ExpectRun("@\"" + path + "\" x", passed);
    ExpectRun("@" + path + " x", passed);
    ExpectRun("\"" + path + "\" x", passed);
    ExpectRun(path + " x", passed);
    ExpectRun("@\"" + path + "\" y", ExitCode(Err::LabelNotFound, 1));
}

}  // namespace
}  // namespace kv
