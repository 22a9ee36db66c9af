// Make EXE under Wine: KVMAKE.EXE, the built executables it writes started
// as a person starts them (through the launcher, which starts KVRUN.EXE),
// the launcher's box when KVRUN.EXE cannot be found, and the environment's
// Make EXE dialog driven in real windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "IdeTestSupport.h"
#include "ModalDriver.h"
#include "Win32TestSupport.h"
#include "engine/Errors.h"
#include "ide/BuiltExecutable.h"
#include "ide/LauncherIcon.h"
#include "ide/Scramble.h"
#include "win32/ide/MakeExeDialogIds.h"
#include "win32/ide/MakeExeDlg.h"
#include "win32/launcher/LauncherImage.h"
#include "win32/ui/OpenFileDialog.h"

namespace kv {
namespace {

using namespace std::string_literals;

constexpr DWORD WaitLimitMs = 60000;
constexpr std::uint32_t NotRunExitCode = Err::Unexpected * 8192;

// The reserved block of executables built before it held a checksum.
std::string OlderReservedBlock() {
    // The block is scrambled in place and keeps its size, so it can replace the reserved block of
    // a built file without moving what follows it.
    std::string block(ReservedBlockSize, '\0');
    Scramble(block.data(), static_cast<std::int32_t>(block.size()));
    return block;
}

// A 766-byte icon file of one colour of the standard 16.
std::string SolidIconFile(unsigned char colour) {
    const unsigned char head[] = {0, 0, 1, 0, 1, 0, 32, 32, 16, 0, 1, 0, 4, 0, 0xE8, 2, 0, 0,
                                  22, 0, 0, 0,
                                  40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0, 1, 0, 4, 0};
    std::string icon(reinterpret_cast<const char*>(head), sizeof head);
    // The parts add up to the whole size: 38 bytes of head, 24 here, 64 of palette, 512 of pixels
    // and 128 of mask make 766.
    icon += std::string(24, '\0');   // compression, sizes, resolutions, colour counts
    const unsigned char palette[16][3] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (const auto& entry : palette) icon += std::string{static_cast<char>(entry[0]),
                                                          static_cast<char>(entry[1]),
                                                          static_cast<char>(entry[2]), '\0'};
    // Each byte holds two four-bit pixels, so the colour goes into both halves: 12 gives 0xCC. The
    // 32 x 32 pixels take 512 bytes, and the colour must lie between 0 and 15.
    icon += std::string(512, static_cast<char>(colour << 4 | colour));
    // The mask has one bit for each pixel, 1024 bits in 128 bytes; a zero bit leaves the pixel
    // opaque.
    icon += std::string(128, '\0');
    return icon;
}

// The colour and mask bits of an icon, as 32-bit pixels.
std::vector<std::uint32_t> IconPixels(HICON icon) {
    ICONINFO info{};
    // A null icon gives an empty vector, where a real one gives 2048 values.
    if (!icon || !::GetIconInfo(icon, &info)) return {};
    // GetIconInfo hands out new bitmaps that the caller must delete, so the handles take them at
    // once.
    BitmapHandle color(info.hbmColor), mask(info.hbmMask);
    std::vector<std::uint32_t> pixels;
    WindowDC screen(nullptr);
    for (HBITMAP bitmap : {color.Get(), mask.Get()}) {
        BITMAPINFO format{};
        // Colour and mask are both asked for in the same 32-bit, top-down form, so icons stored in
        // different depths can be compared value by value.
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<std::uint32_t> part(32 * 32);
        if (bitmap) ::GetDIBits(screen.Get(), bitmap, 0, 32, part.data(), &format, DIB_RGB_COLORS);
        // The colour's 1024 values come first and the mask's follow. A bitmap that is absent adds
        // zeros, which keeps the length the same.
        pixels.insert(pixels.end(), part.begin(), part.end());
    }
    return pixels;
}

// The icon an icon file of the launcher's form holds, as the system makes it.
std::vector<std::uint32_t> IconFilePixels(const std::string& iconFile) {
    // The system wants the image alone, so the 22 bytes of file header and directory entry are
    // stepped over. The string must hold IconImageSize bytes after them; in the 766-byte file that
    // leaves 744.
    IconHandle icon(::CreateIconFromResourceEx(
        reinterpret_cast<BYTE*>(const_cast<char*>(iconFile.data()) + 22), IconImageSize, TRUE,
        0x00030000, 32, 32, 0));
    return IconPixels(icon.Get());
}

// What the shell shows for the executable.
std::vector<std::uint32_t> ExtractedIconPixels(const std::string& exe) {
    // Index 0 asks for the first icon in the file. The caller owns the icon returned, and the
    // handle destroys it after its pixels are read.
    IconHandle icon(::ExtractIconA(::GetModuleHandleA(nullptr), exe.c_str(), 0));
    return IconPixels(icon.Get());
}

// An environment variable set for the programs started meanwhile.
class ScopedVariable {
public:
    // The old value must be read before the new one is set. A null value removes the variable, and
    // a program started while this object lives inherits the result. The name is kept as a pointer
    // and must outlive the object.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        char old[8192];
        const DWORD length = ::GetEnvironmentVariableA(name, old, sizeof old);
        if (length > 0 && length < sizeof old) old_ = old;
        ::SetEnvironmentVariableA(name, value);
    }
    // With no old value kept, null is passed and the variable is removed again.
    ~ScopedVariable() { ::SetEnvironmentVariableA(name_, old_ ? old_->c_str() : nullptr); }
    // A copy would put the old value back a second time, at a moment when another value may be in
    // force.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Owns the handle of a started program; the Id lets a window search be narrowed to that program.
struct Process {
    KernelHandle Handle;
    DWORD Id = 0;
};

// Starts the command line in the folder, its output into the file when one is named.
Process Start(std::string commandLine, const std::string& folder, const std::string& output = {}) {
    // The output file's handle must be inheritable, and CreateProcess below must be told to pass
    // handles on; without either the child could not write to it.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    // Closed when this function returns. The child writes through its own inherited handle, so its
    // output goes on.
    FileHandle out;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!output.empty()) {
        out = FileHandle(::CreateFileA(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                       CREATE_ALWAYS, 0, nullptr));
        startup.dwFlags = STARTF_USESTDHANDLES;
        // Both streams go to the same file, so a caller finds ordinary output and error messages
        // together.
        startup.hStdOutput = startup.hStdError = out.Get();
    }
    PROCESS_INFORMATION started{};
    Process process;
    // The command line is taken by value because CreateProcess wants a buffer it may write to. The
    // folder becomes the child's current one, which decides how relative names in the arguments
    // resolve.
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          folder.c_str(), &startup, &started)) {
        ADD_FAILURE() << "CreateProcess failed (" << ::GetLastError() << "): " << commandLine;
        // The process returned here has no handle, and WaitForExit answers nothing for it, so a
        // caller comparing exit codes fails as well.
        return process;
    }
    ::CloseHandle(started.hThread);
    process.Handle.Reset(started.hProcess);
    process.Id = started.dwProcessId;
    return process;
}

// Its exit code, or nothing when it ran past the limit (it is then ended).
std::optional<DWORD> WaitForExit(const Process& process) {
    if (!process.Handle) return std::nullopt;
    // Ending a program that hangs keeps it from holding files in the test's folder after the test.
    if (::WaitForSingleObject(process.Handle.Get(), WaitLimitMs) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.Handle.Get(), 1);
        return std::nullopt;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.Handle.Get(), &code);
    return code;
}

// Equal bytes, or where they first differ: a whole executable is too long to print.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // When one string is the beginning of the other, the count stops at the shorter length: "abc"
    // against "abcd" gives 3.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return ::testing::AssertionFailure() << actual.size() << " bytes against " << expected.size()
                                         << ", first difference at " << at;
}

// Keeps a path with spaces together as one argument. The text must hold no quotes itself.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

struct Seen {
    HWND Window = nullptr;
    std::string Caption, Text;
};

// Carries the question into the EnumWindows callback and the answer out of it; Found.Window stays
// null while nothing matches.
struct SeenSearch {
    std::string Wanted;      // the caption or a static text; empty: any dialog box
    DWORD ProcessId;         // 0: any process
    Seen Found;
};

// Gathers the texts of the Static children into one string, in the order the system lists them. A
// wanted text has to equal the whole of that string, so a window with several labels does not
// match on one of them.
BOOL CALLBACK CollectStatics(HWND child, LPARAM data) {
    char className[16] = {};
    ::GetClassNameA(child, className, sizeof className);
    if (std::string(className) == "Static")
        reinterpret_cast<Seen*>(data)->Text += test::WindowText(child);
    return TRUE;
}

// Returning TRUE moves the enumeration on to the next window, and FALSE ends it at the first
// match.
BOOL CALLBACK MatchVisibleWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<SeenSearch*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    // Hidden windows are passed over, so finding a window also proves that it was shown. The
    // process is compared only when an Id was given.
    if (!::IsWindowVisible(window) || (search->ProcessId && owner != search->ProcessId))
        return TRUE;
    Seen seen{window, test::WindowText(window), {}};
    ::EnumChildWindows(window, CollectStatics, reinterpret_cast<LPARAM>(&seen));
    // With nothing wanted, the first window that is visible and of the right process is taken.
    if (!search->Wanted.empty() && seen.Caption != search->Wanted && seen.Text != search->Wanted)
        return TRUE;
    search->Found = seen;
    return FALSE;
}

// Waits for a visible top-level window whose caption or static text is `wanted`.
std::optional<Seen> WaitForWindow(const std::string& wanted, DWORD processId = 0) {
    // The elapsed time is an unsigned difference, which stays right when the tick count wraps:
    // from 0xFFFFFFF0 to 0x10 it gives 32 ms.
    const DWORD start = ::GetTickCount();
    do {
        // Each round starts from an empty result, so a window found is one that is there now.
        SeenSearch search{wanted, processId, {}};
        ::EnumWindows(MatchVisibleWindow, reinterpret_cast<LPARAM>(&search));
        if (search.Found.Window) return search.Found;
        ::Sleep(50);
    } while (::GetTickCount() - start < WaitLimitMs);
    return std::nullopt;
}

// Waits until the file holds the text.
std::string WaitForContent(const std::string& file, const std::string& wanted) {
    const DWORD start = ::GetTickCount();
    std::string content;
    do {
        // The last content read is returned even when the time runs out, so the caller's own check
        // fails and prints what was there.
        content = test::FileContent(file);
        if (content.find(wanted) != std::string::npos) break;
        ::Sleep(100);
    } while (::GetTickCount() - start < WaitLimitMs);
    return content;
}

// Scripts, icons, built executables and results share one temporary folder, new for each test. The
// programs under test are started from the folder of the test executable by their full paths.
class BuiltExecutableTest : public ::testing::Test {
protected:
    test::TempFolder folder_;
    const std::string bin_ = test::ExecutableFolder();

    // KVMAKE.EXE with these arguments: its exit code and what it printed.
    std::pair<std::optional<DWORD>, std::string> KvMake(const std::string& arguments) {
        // The file is created anew at each run, so what is read back belongs to this call alone.
        // It is read after the wait, when the program has finished writing.
        const std::string output = folder_.Path() + "\\kvmake.out";
        Process make = Start(Quoted(bin_ + "KVMAKE.EXE") + " " + arguments, folder_.Path(), output);
        std::optional<DWORD> code = WaitForExit(make);
        return {code, test::FileContent(output)};
    }
    // A script that writes its first two parameters into result.ini, built beside it.
    std::string BuildParameterWriter() {
        // The path is written into the script in full, because the script may later run with
        // another current folder.
        const std::string result = folder_.Path() + "\\result.ini";
        // The script has four lines, so a clean run ends with exit code 4. Done is written last:
        // once it is in the file, the two parameters have been written before it.
        const std::string script = folder_.AddFile(
            "writer.kvs", "INIFILE OPEN," + result + "\nINIFILE WRITE,Run,First,%1\n" +
                              "INIFILE WRITE,Run,Second,%2\nINIFILE WRITE,Run,Done,yes\n");
        auto [code, printed] = KvMake(Quoted(script));
        EXPECT_EQ(code, 0u) << printed;
        return folder_.Path() + "\\writer.EXE";
    }
    // Ends the KVRUN.EXE that shows the window, and waits until it has gone.
    static void EndOwner(HWND window, UINT exitCode) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        // The handle needs both rights: one to end the process, the other to wait on it. The
        // launcher waits for this process and passes its exit code on, so a chosen code shows up
        // there.
        KernelHandle process(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, owner));
        ::TerminateProcess(process.Get(), exitCode);
        ::WaitForSingleObject(process.Get(), WaitLimitMs);
    }
};

TEST_F(BuiltExecutableTest, KvMakeWritesTheDialogsBytesAndRefusesBadRequests) {
    // The script has a bare LF and no line end after its last line, which shows that the first is
    // converted and that none is added.
    const std::string script = folder_.AddFile("order.kvs", "INFO one\nINFO two");
    const std::string iconFile = SolidIconFile(12);
    const std::string icon = folder_.AddFile("red.ico", iconFile);
    auto [code, printed] = KvMake(Quoted(script) + " /icon " + Quoted(icon));
    EXPECT_EQ(code, 0u) << printed;
    const std::string exe = folder_.Path() + "\\order.EXE";
    EXPECT_NE(printed.find(exe), std::string::npos) << printed;
    // The editor's text of the script: its line ends made CR LF.
    const std::string editorText = "INFO one\r\nINFO two";
    // The expected bytes come from the same builder that the dialog tests compare with, so the
    // command line tool and the dialog are held to one result.
    EXPECT_TRUE(SameBytes(test::FileContent(exe),
                          BuildExecutableImage(LauncherImageBytes(), iconFile, editorText)));

    const std::string other = folder_.Path() + "\\other.exe";
    // The variables declared above are filled again, so later checks speak of this run.
    std::tie(code, printed) = KvMake(Quoted(script) + " /out " + Quoted(other));
    EXPECT_EQ(code, 0u) << printed;
    // An empty icon leaves the launcher's own icon in place.
    EXPECT_TRUE(SameBytes(test::FileContent(other),
                          BuildExecutableImage(LauncherImageBytes(), {}, editorText)));

    const std::string badIcon = folder_.AddFile("notes.ico", "INFO no icon at all\r\n");
    struct Refusal {
        std::string arguments;
        DWORD code;
    };
    // A command line that cannot be understood ends with 2; a well-formed request whose files
    // cannot be used ends with 1. In both cases something must be printed and no executable
    // written.
    for (const Refusal& r : {Refusal{"", 2}, Refusal{Quoted(script) + " /icon", 2},
                             Refusal{"/size 3 " + Quoted(script), 2}, Refusal{"a.kvs b.kvs", 2},
                             Refusal{Quoted(folder_.Path() + "\\missing.kvs"), 1},
                             Refusal{Quoted(script) + " /icon " + Quoted(badIcon), 1}}) {
        ::DeleteFileA(exe.c_str());
        std::tie(code, printed) = KvMake(r.arguments);
        EXPECT_EQ(code, r.code) << r.arguments;
        EXPECT_NE(printed, "") << r.arguments;
        EXPECT_EQ(test::FileContent(exe), "<missing>") << r.arguments;
    }
}

TEST_F(BuiltExecutableTest, KvMakeTakesAnIconAsCurrentToolsWriteIt) {
    const std::string script = folder_.AddFile("order.kvs", "INFO one");
    const std::string iconFile = test::FileContent(KV_ICON_FILES_DIR "\\large.ico");
    const std::string icon = folder_.AddFile("large.ico", iconFile);
    // The tool must convert the icon before building, so the expected image below is made from the
    // converted icon and not from the file's own bytes.
    auto [code, printed] = KvMake(Quoted(script) + " /icon " + Quoted(icon));
    EXPECT_EQ(code, 0u) << printed;
    EXPECT_TRUE(SameBytes(test::FileContent(folder_.Path() + "\\order.EXE"),
                          BuildExecutableImage(LauncherImageBytes(), *LauncherIconFileFrom(iconFile),
                                               "INFO one")));
}

TEST_F(BuiltExecutableTest, RunsItsScriptWithItsParametersThroughKvRun) {
    const std::string exe = BuildParameterWriter();
    // KVRUN.EXE is found on the path, or beside the executable.
    for (bool beside : {false, true}) {
        ::DeleteFileA((folder_.Path() + "\\result.ini").c_str());
        // In the second round the program is copied next to the executable and its own folder is
        // no longer added to the path.
        const std::string kvrun = folder_.Path() + "\\KVRUN.EXE";
        if (beside) {
            ASSERT_TRUE(::CopyFileA((bin_ + "KVRUN.EXE").c_str(), kvrun.c_str(), FALSE));
        }
        std::string path = beside ? "" : bin_;
        char old[8192] = {};
        ::GetEnvironmentVariableA("PATH", old, sizeof old);
        // The addition goes in front of the old path, which the launcher may still need. Both
        // variables are put back at the end of each round, before the next one reads the path
        // again.
        ScopedVariable searched("PATH", (path + ";" + old).c_str());
        ScopedVariable quiet("KV_NO_UI", "1");
        // The quoted argument must arrive as one parameter: Second has to read "two words", not
        // "two".
        Process launcher = Start(Quoted(exe) + " alpha \"two words\"", folder_.Path());
        // The code is that of the script's run, handed back through the launcher.
        EXPECT_EQ(WaitForExit(launcher), 4u) << "beside " << beside << ": a clean end of 4 lines";
        const std::string result = WaitForContent(folder_.Path() + "\\result.ini", "Done=yes");
        EXPECT_NE(result.find("First=alpha"), std::string::npos) << result;
        EXPECT_NE(result.find("Second=two words"), std::string::npos) << result;
        // KVRUN.EXE ends with the script; until then it holds its own file.
        if (beside) {
            // The delete is tried again until it succeeds or the limit is reached, so that no
            // running copy is left in the folder when the test removes it.
            const DWORD start = ::GetTickCount();
            while (!::DeleteFileA(kvrun.c_str()) && ::GetTickCount() - start < WaitLimitMs)
                ::Sleep(50);
        }
    }
}

TEST_F(BuiltExecutableTest, WithoutKvRunTheLauncherSaysSo) {
    const std::string exe = BuildParameterWriter();
    // The path is replaced and not extended, so that no folder holding KVRUN.EXE remains on it.
    ScopedVariable searched("PATH", "C:\\windows\\system32;C:\\windows");
    // One in the current folder is not taken: only beside the executable or on the path.
    const std::string current = folder_.Path() + "\\current";
    ASSERT_TRUE(::CreateDirectoryA(current.c_str(), nullptr));
    ASSERT_TRUE(
        ::CopyFileA((bin_ + "KVRUN.EXE").c_str(), (current + "\\KVRUN.EXE").c_str(), FALSE));
    Process launcher = Start(Quoted(exe), current);
    // The search is tied to the launcher's process and wants no particular text. Whatever box
    // appears is caught, and the checks below can then print its real caption and text.
    std::optional<Seen> box = WaitForWindow({}, launcher.Id);
    ASSERT_TRUE(box) << "no box";
    EXPECT_EQ(box->Caption, "Kestovane");
    EXPECT_EQ(box->Text,
              "Unable to run script\n\nKVRUN.EXE, which runs it, was found neither beside this "
              "program nor on the PATH. Installing Kestovane provides it.");
    ::PostMessageA(box->Window, WM_COMMAND, IDOK, 0);
    // As KVRUN.EXE's own for a script that never ran: no clean end of any line.
    EXPECT_EQ(WaitForExit(launcher), NotRunExitCode);
    // No result file means that the copy in the current folder was not started after all.
    EXPECT_EQ(test::FileContent(folder_.Path() + "\\result.ini"), "<missing>");
}

// The launcher starts KVRUN.EXE hidden, and the system applies that to the
// first window the process shows: the script's own windows must show all the same.
TEST_F(BuiltExecutableTest, TheScriptsFirstWindowShowsDespiteTheHiddenStart) {
    const std::string title = "Shown by a built script";
    struct Case {
        std::string script;
        std::string window;   // its caption or text
        std::string shows;    // in its caption or text
    };
    // A script error is shown too: nobody reads a built executable's exit code.
    for (const Case& c : {Case{"DIALOG CREATE," + title + ",-1,-1,240,120\nWAIT 60", title, title},
                          Case{"INFO " + title, title, title},
                          Case{"NOSUCHCOMMAND here", "Kestovane", "NOSUCHCOMMAND"}}) {
        const std::string script = folder_.AddFile("shows.kvs", c.script + "\n");
        ASSERT_EQ(KvMake(Quoted(script)).first, 0u);
        char old[8192] = {};
        ::GetEnvironmentVariableA("PATH", old, sizeof old);
        ScopedVariable searched("PATH", (bin_ + ";" + old).c_str());
        // Null removes the variable for the programs started here, since the boxes are what this
        // test looks for, even if the tests themselves run with it set.
        ScopedVariable boxes("KV_NO_UI", nullptr);
        Process launcher = Start(Quoted(folder_.Path() + "\\shows.EXE"), folder_.Path());
        // No process Id is given, because the window belongs to the KVRUN.EXE that the launcher
        // started and not to the launcher.
        std::optional<Seen> shown = WaitForWindow(c.window);
        ASSERT_TRUE(shown) << c.script;
        RECT place{};
        ::GetWindowRect(shown->Window, &place);
        // A window can count as visible and still be minimised or without width, so both are
        // checked as well.
        EXPECT_GT(place.right - place.left, 0) << c.script;
        EXPECT_FALSE(::IsIconic(shown->Window)) << c.script;
        EXPECT_NE((shown->Caption + shown->Text).find(c.shows), std::string::npos)
            << shown->Caption << ": " << shown->Text;
        // The script would wait or keep its box open, so its process is ended from here. None of
        // these scripts gives 77 by itself; the launcher returning it shows that the code came
        // from that process.
        EndOwner(shown->Window, 77);
        EXPECT_EQ(WaitForExit(launcher), 77u) << c.script;
    }
}

TEST_F(BuiltExecutableTest, KvRunRefusesADamagedExecutable) {
    const std::string exe = BuildParameterWriter();
    // Each case is made from this one good file, so the named damage is the only difference from a
    // file that runs.
    const std::string built = test::FileContent(exe);
    ScopedVariable quiet("KV_NO_UI", "1");
    struct Case {
        const char* what;
        std::string bytes;
        DWORD code;
    };
    std::string reserved = built;
    // One bit of the reserved block is flipped while the script stays whole, so damage to the
    // block itself must be noticed too.
    reserved[LauncherSize + 5] ^= 1;
    std::string textBit = built;
    // Here the block is intact and the script is not, which the checksum has to reveal.
    textBit[ScriptTextOffset + 20] ^= 2;
    std::string older = built;
    // Old and new block have the same size, so the script text stays at its offset. Such a file
    // has no checksum to compare and must still run.
    older.replace(LauncherSize, ReservedBlockSize, OlderReservedBlock());
    // The whole file runs first: it shows that KVRUN.EXE accepts this copy and these arguments, so
    // a refusal afterwards is due to the damage.
    for (const Case& c : {Case{"whole", built, 4},
                          Case{"truncated", built.substr(0, built.size() - 3), NotRunExitCode},
                          Case{"launcher only", built.substr(0, LauncherSize), NotRunExitCode},
                          Case{"reserved block", reserved, NotRunExitCode},
                          Case{"one bit of the text", textBit, NotRunExitCode},
                          Case{"built before the checksum", older, 4}}) {
        const std::string copy = folder_.AddFile("copy.exe", c.bytes);
        Process run =
            Start(Quoted(bin_ + "KVRUN.EXE") + " " + Quoted(copy) + " a b", folder_.Path());
        EXPECT_EQ(WaitForExit(run), c.code) << c.what;
    }
}

// A script that waits, then leaves its mark, then ends as it is told: the
// executable ends with it, and with its exit code whole.
TEST_F(BuiltExecutableTest, EndsWhenItsScriptEndsWithItsFullExitCode) {
    const std::string mark = folder_.Path() + "\\mark.ini";
    const std::string start = "WAIT 2\nINIFILE OPEN," + mark + "\nINIFILE WRITE,Run,Done,yes\n";
    struct Case {
        std::string end;
        DWORD code;
        std::string error;   // what reaches the caller's error output
    };
    char old[8192] = {};
    ::GetEnvironmentVariableA("PATH", old, sizeof old);
    ScopedVariable searched("PATH", (bin_ + ";" + old).c_str());
    ScopedVariable quiet("KV_NO_UI", "1");
    // The codes are 4, 8196 and 98308. The last needs more than 16 bits, so a code shortened on
    // its way through the launcher would not pass.
    for (const Case& c : {Case{"%A = 1", 4, ""},
                          Case{"FROB the widget", 1 * 8192 + 4, "error 1: Invalid Command"},
                          Case{"GOTO NOWHERE", 12 * 8192 + 4, "error 12"}}) {
        ::DeleteFileA(mark.c_str());
        const std::string script = folder_.AddFile("waits.kvs", start + c.end + "\n");
        ASSERT_EQ(KvMake(Quoted(script)).first, 0u);
        const std::string errors = folder_.Path() + "\\errors.txt";
        Process launcher = Start(Quoted(folder_.Path() + "\\waits.EXE"), folder_.Path(), errors);
        // Not ended before the script: its mark is there the moment it ends.
        EXPECT_EQ(WaitForExit(launcher), c.code) << c.end;
        // The mark is read once and without waiting, because the launcher may end only after the
        // script has written it.
        EXPECT_NE(test::FileContent(mark).find("Done=yes"), std::string::npos) << c.end;
        const std::string written = test::FileContent(errors);
        if (c.error.empty()) {
            EXPECT_EQ(written, "") << c.end;
        } else {
            // The remainder by 8192 gives the line back: 8196 leaves 4, so the message looked for
            // begins "waits.EXE(4): error 1".
            EXPECT_NE(written.find("waits.EXE(" + std::to_string(c.code % 8192) + "): " + c.error),
                      std::string::npos)
                << written;
        }
    }
}

// The issue as a person meets it: one bit changed turns "madeA" into "madeC".
TEST_F(BuiltExecutableTest, ADamagedExecutableIsRefusedWithItsReason) {
    const std::string text = "DIRECTORY CREATE," + folder_.Path() + "\\madeA\n";
    ASSERT_EQ(KvMake(Quoted(folder_.AddFile("maker.kvs", text))).first, 0u);
    std::string bytes = test::FileContent(folder_.Path() + "\\maker.EXE");
    // The offset of the name plus 4 is its last letter. 'A' is 0x41 and 'C' is 0x43, so their
    // difference is the single bit 2. The text before the letter has no line end, so its position
    // in the built file is the same as in the script.
    bytes[ScriptTextOffset + text.find("madeA") + 4] ^= 'A' ^ 'C';   // one bit
    // The changed bytes replace the built file under its own name, so it is started just as the
    // undamaged one would be.
    const std::string exe = folder_.AddFile("maker.EXE", bytes);
    char old[8192] = {};
    ::GetEnvironmentVariableA("PATH", old, sizeof old);
    ScopedVariable searched("PATH", (bin_ + ";" + old).c_str());
    ScopedVariable quiet("KV_NO_UI", "1");
    const std::string errors = folder_.Path() + "\\errors.txt";
    Process launcher = Start(Quoted(exe), folder_.Path(), errors);
    EXPECT_EQ(WaitForExit(launcher), NotRunExitCode);
    // Neither folder may exist: "madeC" would mean that the changed text ran, "madeA" that the
    // script ran in some other way.
    EXPECT_EQ(::GetFileAttributesA((folder_.Path() + "\\madeC").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesA((folder_.Path() + "\\madeA").c_str()), INVALID_FILE_ATTRIBUTES);
    const std::string written = test::FileContent(errors);
    // The reason has to reach the caller through the launcher's error output, since boxes are
    // turned off here.
    EXPECT_NE(written.find(BuiltImageProblem(BuiltImageRead::ChecksumMismatch)), std::string::npos)
        << written;
}

TEST_F(BuiltExecutableTest, KvMakeNeverReplacesItsOwnScript) {
    const std::string text = "INFO keep me\r\n";
    const std::string script = folder_.AddFile("Long Script Name.kvs", text);
    const std::string icon = folder_.AddFile("own.ico", SolidIconFile(3));
    // The 8.3 name is a wholly different spelling of the same file, which comparing the letters of
    // the two paths would not reveal.
    char shortName[MAX_PATH] = {};
    ::GetShortPathNameA(script.c_str(), shortName, MAX_PATH);
    std::string slashed = script;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // The current folder is the script's.
    for (const std::string& out :
         {"\"Long Script Name.kvs\""s, "\"LONG SCRIPT NAME.KVS\""s, "\".\\long script name.kvs\""s,
          Quoted(slashed), Quoted(shortName)}) {
        auto [code, printed] = KvMake(Quoted(script) + " /out " + out);
        EXPECT_EQ(code, 1u) << out << ": " << printed;
        EXPECT_NE(printed.find("the script file itself"), std::string::npos) << printed;
        EXPECT_EQ(test::FileContent(script), text) << out;
    }
    // The icon file is guarded in the same way; here the two names differ in case alone.
    auto [code, printed] = KvMake(Quoted(script) + " /icon own.ico /out OWN.ICO");
    EXPECT_EQ(code, 1u) << printed;
    EXPECT_EQ(test::FileContent(icon), SolidIconFile(3));
}

// --- the environment's Make EXE dialog ---

struct IconAnswers {
    std::deque<std::optional<std::string>> Names;
    std::vector<OpenFileRequest> Requests;
};
IconAnswers& Icons() {
    // One object serves the whole program, because the replacement for the open dialog captures
    // nothing and reaches its answers through here. It outlives a single test, so SetUp has to
    // clear it.
    static IconAnswers answers;
    return answers;
}

// What the dialog showed, read from the driver's thread.
struct DialogState {
    std::string ExeName, IconName, RuntimeNote;
    bool HasPicture = false;
    std::string RuntimeNoteFit;
    RECT Client{}, OkPlace{};
};

// The size the label's text takes, wrapped as the label wraps it, against its own.
std::string TextFit(HWND label) {
    RECT client{};
    ::GetClientRect(label, &client);
    // The measuring starts from the label's own width, so the text wraps where the label wraps it.
    // The height then grows with the lines, and the width grows only for a word wider than the
    // label.
    RECT needed = client;
    WindowDC dc(label);
    // A new device context has the system's font selected; without the label's own font the size
    // would be that of another text. The old font goes back before the context is released.
    const HGDIOBJ old = ::SelectObject(dc.Get(), reinterpret_cast<HFONT>(
                                                     ::SendMessageA(label, WM_GETFONT, 0, 0)));
    const std::string text = test::WindowText(label);
    ::DrawTextA(dc.Get(), text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::SelectObject(dc.Get(), old);
    const bool fits = needed.bottom <= client.bottom && needed.right <= client.right;
    // The sizes are returned as text so that a failed comparison prints how much room is lacking.
    return fits ? "fits" : "needs " + std::to_string(needed.right) + " x " +
                               std::to_string(needed.bottom) + " of " +
                               std::to_string(client.right) + " x " + std::to_string(client.bottom);
}

DialogState ReadDialog(HWND dialog) {
    // The button's place is read in screen coordinates and then mapped into the dialog as two
    // points, so the result does not depend on where the dialog stands.
    DialogState state;
    const HWND note = ::GetDlgItem(dialog, KV_MAKEEXEDLG_RUNTIMENOTE);
    state.RuntimeNote = test::WindowText(note);
    state.RuntimeNoteFit = TextFit(note);
    state.ExeName = test::WindowText(::GetDlgItem(dialog, KV_MAKEEXEDLG_EXENAME));
    state.IconName = test::WindowText(::GetDlgItem(dialog, KV_MAKEEXEDLG_ICONNAME));
    state.HasPicture = ::SendDlgItemMessageA(dialog, KV_MAKEEXEDLG_ICONPIC, STM_GETICON, 0, 0) != 0;
    ::GetClientRect(dialog, &state.Client);
    ::GetWindowRect(::GetDlgItem(dialog, IDOK), &state.OkPlace);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&state.OkPlace), 2);
    return state;
}

// Presses the button and waits until the dialog has taken the answer.
void ChangeIcon(HWND dialog) {
    // The count is taken before the press, so a request made during the press is seen. The pause
    // after the loop gives the dialog time to act, because the request is recorded before its
    // answer is returned.
    const std::size_t asked = Icons().Requests.size();
    test::PressButton(dialog, KV_MAKEEXEDLG_CHANGEICON);
    const DWORD start = ::GetTickCount();
    while (Icons().Requests.size() == asked && ::GetTickCount() - start < 10000) ::Sleep(20);
    ::Sleep(200);
}

// Runs the dialog in real windows, with the open dialog replaced by queued answers. A test queues
// its answers first and then drives the dialog through MakeExe.
class MakeExeDialogTest : public test::IdeTest {
protected:
    std::string script_, exe_;

    void SetUp() override {
        test::IdeTest::SetUp();
        // Answers and requests left by an earlier test would otherwise be used or counted here.
        Icons() = {};
        OpenFileDialogCall = [](HWND, OpenFileRequest& request) {
            // The request is copied for checking after the dialog has closed; the answer is taken
            // from the front of the queue.
            Icons().Requests.push_back(request);
            return test::Next(Icons().Names, std::optional<std::string>());
        };
    }
    void TearDown() override {
        // The real dialog is put back for whatever runs after this test.
        OpenFileDialogCall = RunOpenFileDialog;
        test::IdeTest::TearDown();
    }
    void OpenScript(const std::string& text) {
        script_ = folder_.AddFile("order.kvs", text);
        exe_ = folder_.Path() + "\\order.EXE";
        // The answer must be queued before the command, which asks for the name while it runs.
        test::Answers().OpenNames.push_back(script_);
        Command(IDM_OPEN);
    }
    // Make EXE from the menu, with the dialog driven by the action.
    void MakeExe(std::function<void(HWND)> action) {
        // The command returns once the dialog has closed, so the driver has to be in place
        // beforehand, and the action must end by closing the dialog.
        test::ModalDriver driver("Make EXE", std::move(action));
        Command(IDM_MAKEEXE);
        ASSERT_TRUE(driver.Found());
    }
};

TEST_F(MakeExeDialogTest, BuildsWithTheChosenIconAndThenWithTheLaunchersOwn) {
    OpenScript("INFO a\r\nINFO b\r\n");
    const std::string iconFile = SolidIconFile(9);
    const std::string icon = folder_.AddFile("red.ico", iconFile);
    Icons().Names = {icon};
    DialogState first, chosen;
    MakeExe([&](HWND dialog) {
        // The first reading shows the dialog as it opens, the second after the icon was taken.
        // They are compared after the dialog has gone, back in the test's own flow.
        first = ReadDialog(dialog);
        ChangeIcon(dialog);
        chosen = ReadDialog(dialog);
        test::PressButton(dialog, IDOK);
    });
    EXPECT_EQ(first.ExeName, "order.EXE");
    EXPECT_EQ(first.IconName, "(default)");
    EXPECT_TRUE(first.HasPicture);
    // The layout is held to the pixel: a client area of 317 x 181, with an OK button 72 wide and
    // 24 high.
    EXPECT_EQ(first.Client.right, 317);
    EXPECT_EQ(first.Client.bottom, 181);
    EXPECT_EQ(first.OkPlace, (RECT{24, 148, 96, 172}));
    // Where the executable can run, in full.
    EXPECT_EQ(first.RuntimeNote, "The executable needs KVRUN.EXE, which comes with Kestovane.");
    EXPECT_EQ(first.RuntimeNoteFit, "fits");
    EXPECT_EQ(chosen.IconName, icon);
    EXPECT_TRUE(chosen.HasPicture);
    ASSERT_EQ(Icons().Requests.size(), 1u);
    const OpenFileRequest& request = Icons().Requests[0];
    EXPECT_EQ(request.Title, "Select Icon");
    ASSERT_EQ(request.Filters.size(), 1u);
    EXPECT_EQ(request.Filters[0].Description, "Icon files (*.ico)");
    EXPECT_EQ(request.Filters[0].Pattern, "*.ico");
    EXPECT_EQ(request.DefaultExtension, "ico");
    EXPECT_TRUE(request.MustExist);

    EXPECT_TRUE(SameBytes(test::FileContent(exe_),
                          BuildExecutableImage(LauncherImageBytes(), iconFile, Text().Text())));
    // Besides the bytes, the system itself must find the icon in the executable and draw it as it
    // draws the icon file.
    EXPECT_EQ(ExtractedIconPixels(exe_), IconFilePixels(iconFile));

    // The next build starts from the launcher's own icon.
    MakeExe([&](HWND dialog) { test::PressButton(dialog, IDOK); });
    const std::string plain = test::FileContent(exe_);
    EXPECT_TRUE(SameBytes(plain, BuildExecutableImage(LauncherImageBytes(), {}, Text().Text())));
    const std::string launcherIcon =
        std::string(22, '\0') + plain.substr(LauncherIconOffset, IconImageSize);
    EXPECT_EQ(ExtractedIconPixels(exe_), IconFilePixels(launcherIcon));
}

TEST_F(MakeExeDialogTest, ARejectedIconShowsTheDefaultAgainAndCancelWritesNothing) {
    OpenScript("INFO a");
    const std::string good = folder_.AddFile("good.ico", SolidIconFile(10));
    // The file is cut from 766 to 700 bytes, so its beginning still looks like an icon while its
    // image is incomplete.
    const std::string bad = folder_.AddFile("bad.ico", SolidIconFile(10).substr(0, 700));
    // Each of the three ChangeIcon calls takes one of these: a good icon, the bad one, then a
    // cancelled choice.
    Icons().Names = {good, bad, std::nullopt};
    DialogState rejected, cancelled;
    MakeExe([&](HWND dialog) {
        ChangeIcon(dialog);
        ChangeIcon(dialog);
        rejected = ReadDialog(dialog);
        ChangeIcon(dialog);   // cancelled: nothing changes
        cancelled = ReadDialog(dialog);
        // Help must leave the dialog open, or the Cancel after it would have nothing to press.
        test::PressButton(dialog, KV_MAKEEXEDLG_HELP);
        ::Sleep(200);
        test::PressButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(rejected.IconName, "(default)");
    EXPECT_TRUE(rejected.HasPicture);
    EXPECT_EQ(cancelled.IconName, "(default)");
    // Exactly one warning: the bad file gives it, and the cancelled choice adds none.
    EXPECT_EQ(test::Answers().Warnings,
              std::vector<std::string>{"Kestovane cannot extract icon from this file."});
    ASSERT_EQ(test::Answers().Help.size(), 1u);
    EXPECT_EQ(test::Answers().Help[0], std::make_pair(HelpCommand::Topic, std::string("makeexe")));
    EXPECT_EQ(test::FileContent(exe_), "<missing>");
}

// What the dialog's picture shows.
std::vector<std::uint32_t> PicturePixels(HWND dialog) {
    // The icon still belongs to the dialog, so it is not destroyed here; IconPixels deletes just
    // the bitmaps it was given. It has to be called while the dialog is open.
    return IconPixels(reinterpret_cast<HICON>(
        ::SendDlgItemMessageA(dialog, KV_MAKEEXEDLG_ICONPIC, STM_GETICON, 0, 0)));
}

// An icon file as current tools write it (four sizes, 32-bit, a PNG image)
// goes in converted, and the picture is what the executable shows: the
// launcher's own icon for "(default)".
TEST_F(MakeExeDialogTest, AnIconOfAnyFormGoesInAsThePictureShowsIt) {
    OpenScript("INFO a");
    const std::string iconFile = test::FileContent(KV_ICON_FILES_DIR "\\sizes.ico");
    const std::string icon = folder_.AddFile("sizes.ico", iconFile);
    Icons().Names = {icon};
    std::vector<std::uint32_t> byDefault, chosen;
    MakeExe([&](HWND dialog) {
        byDefault = PicturePixels(dialog);
        ChangeIcon(dialog);
        chosen = PicturePixels(dialog);
        test::PressButton(dialog, IDOK);
    });
    // Before a choice is made, the picture must be the icon that an executable built without one
    // would carry.
    EXPECT_EQ(byDefault, IconFilePixels(LauncherOwnIconFile(LauncherImageBytes())));
    EXPECT_TRUE(test::Answers().Warnings.empty());
    // The conversion may yield nothing, so it is checked before it is used below.
    const std::optional<std::string> converted = LauncherIconFileFrom(iconFile);
    ASSERT_TRUE(converted);
    EXPECT_TRUE(SameBytes(test::FileContent(exe_),
                          BuildExecutableImage(LauncherImageBytes(), *converted, Text().Text())));
    EXPECT_EQ(ExtractedIconPixels(exe_), chosen);
    // Without this, a picture that never changed from the default could go unnoticed.
    EXPECT_NE(chosen, byDefault);
}

TEST_F(MakeExeDialogTest, AFailedBuildClosesTheDialogAndLeavesTheOldFile) {
    // Held open as a running program holds its file.
    const std::string exe = folder_.AddFile("locked.EXE", "old");
    // The handle shares reading alone, so the file can be neither written nor deleted while it is
    // held.
    FileHandle held(::CreateFileA(exe.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    // The dialog is shown directly and not from the menu, so the error of the failed build reaches
    // this test. That ShowModal throws also shows that the dialog did not stay open.
    TMakeEXEDlg dialog(host_, folder_.Path() + "\\locked.kvs", "INFO a");
    test::ModalDriver driver("Make EXE", [](HWND box) { test::PressButton(box, IDOK); });
    EXPECT_THROW(dialog.ShowModal(nullptr), KvError);
    EXPECT_TRUE(driver.Found());
    // Released after the failed build, and before the test removes its folder.
    held.Reset();
    EXPECT_EQ(test::FileContent(exe), "old");
}

// A script saved under a name ending in .EXE would become its own executable.
TEST_F(MakeExeDialogTest, NeverReplacesTheScriptFileItself) {
    // The executable's name is the script's with its ending replaced by .EXE; file names ignore
    // case, so tool.EXE is this very file.
    const std::string script = folder_.AddFile("tool.exe", "INFO keep me");
    TMakeEXEDlg dialog(host_, script, "INFO keep me");
    test::ModalDriver driver("Make EXE", [](HWND box) { test::PressButton(box, IDOK); });
    try {
        dialog.ShowModal(nullptr);
        // Reached when no error was thrown, which is a failure in itself. A caught error is asked
        // for its text, so that a build failing for another reason does not pass.
        ADD_FAILURE() << "the script was replaced";
    } catch (const KvError& error) {
        EXPECT_NE(std::string(error.what()).find("the script file itself"), std::string::npos)
            << error.what();
    }
    // Shows that the dialog did open, so the refusal came from pressing OK and not from an error
    // before it.
    EXPECT_TRUE(driver.Found());
    EXPECT_EQ(test::FileContent(script), "INFO keep me");
}

}  // namespace
}  // namespace kv
