// Win32Host against the real system: the clipboard, other programs' windows,
// system information, volumes, the multimedia command interpreter and the
// locale's text comparison.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Win32TestSupport.h"
#include "engine/Errors.h"
#include "win32/host/Win32Host.h"

namespace kv {
namespace {

using test::ProbeWindow;
using test::TempFolder;
using namespace std::string_literals;

// --- clipboard ---

// The clipboard's text read without the host; "<none>" when it holds none.
std::string DirectClipboardText() {
    // A clipboard that cannot be opened gets its own answer, so it is not taken for one without
    // text.
    if (!::OpenClipboard(nullptr)) return "<not open>";
    std::string text = "<none>";
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        if (const char* locked = static_cast<const char*>(::GlobalLock(data))) {
            // Copied while the memory is locked, since the pointer may not be used after
            // unlocking. The text ends at its first zero.
            text = locked;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

// Puts data of a format of our own, and nothing else, on the clipboard.
UINT PutPrivateFormat() {
    // Registering the same name again gives the same number, so each test may call this afresh.
    const UINT format = ::RegisterClipboardFormatA("Kestovane test format");
    if (!::OpenClipboard(nullptr)) return 0;
    ::EmptyClipboard();
    // The clipboard requires movable memory. The four bytes are never filled, because only the
    // presence of the format matters.
    GlobalMemoryHandle memory(::GlobalAlloc(GMEM_MOVEABLE, 4));
    if (::SetClipboardData(format, memory.Get())) memory.Release();   // the clipboard's now
    ::CloseClipboard();
    return format;
}

// False also when the clipboard cannot be opened, so a test that expects a format to be gone can
// rest only on a clipboard that is free.
bool FormatAvailable(UINT format) {
    if (!::OpenClipboard(nullptr)) return false;
    const bool available = ::IsClipboardFormatAvailable(format) != 0;
    ::CloseClipboard();
    return available;
}

// Serves parameterized and plain tests alike; GetParam may be called only in the parameterized
// ones.
class ClipboardTest : public ::testing::TestWithParam<std::string> {
protected:
    Win32Host host;
};

TEST_P(ClipboardTest, TextRoundTrips) {
    host.SetClipboardText(GetParam());
    EXPECT_EQ(DirectClipboardText(), GetParam());
    EXPECT_EQ(host.ClipboardText(), GetParam());
}

// Covers line ends, bytes above 127 and a text of 100000 characters. The empty text must come back
// as empty text, not as a clipboard without text.
INSTANTIATE_TEST_SUITE_P(Texts, ClipboardTest,
                         ::testing::Values("abc"s, "a\r\nb\r\n"s, "8-bit \xE4\xF6\xFC\xDF"s,
                                           std::string(100000, 'x'), ""s));

TEST_F(ClipboardTest, ClearLeavesNoText) {
    host.SetClipboardText("something");
    host.ClearClipboard();
    EXPECT_EQ(host.ClipboardText(), std::nullopt);
    EXPECT_EQ(DirectClipboardText(), "<none>");
}

TEST_F(ClipboardTest, OtherFormatsAreNoText) {
    const UINT format = PutPrivateFormat();
    // Without this check, a failed preparation would leave an empty clipboard and the test would
    // pass for the wrong reason.
    ASSERT_TRUE(FormatAvailable(format));
    EXPECT_EQ(host.ClipboardText(), std::nullopt);
}

TEST_F(ClipboardTest, SetTextReplacesEveryOtherFormat) {
    const UINT format = PutPrivateFormat();
    host.SetClipboardText("only text");
    EXPECT_FALSE(FormatAvailable(format));
    EXPECT_EQ(host.ClipboardText(), "only text");
}

// Another thread holds the clipboard open for a while, with a window of its
// own: the system lets two holders without a window share it.
class ClipboardHolder {
public:
    // Returns once the thread has the clipboard or has failed to get it, so a test can check
    // Holding straight away.
    explicit ClipboardHolder(DWORD milliseconds)
        : thread_([this, milliseconds] {
              HWND owner = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr,
                                             nullptr, nullptr);
              if (::OpenClipboard(owner)) {
                  holding_ = true;
                  ::Sleep(milliseconds);
                  ::CloseClipboard();
              }
              // Set even when opening failed; otherwise the constructor would wait for ever.
              released_ = true;
              ::DestroyWindow(owner);
          }) {
        while (!holding_ && !released_) ::Sleep(1);
    }
    // Waits until the holding time has run out, so leaving the scope also means that the clipboard
    // is free again.
    ~ClipboardHolder() { thread_.join(); }
    // The thread works on this object's flags through its address, so a copy would not be
    // connected to it.
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    bool Holding() const { return holding_ && !released_; }

private:
    std::atomic<bool> holding_ = false;
    std::atomic<bool> released_ = false;
    // Declared last, because the thread starts on construction and uses both flags at once; they
    // must have their values by then.
    std::thread thread_;
};

TEST_F(ClipboardTest, WaitsBrieflyForAnotherHolder) {
    host.SetClipboardText("before");
    {
        // Short enough for the host to wait out: the text has to arrive although the clipboard is
        // taken when the call starts.
        ClipboardHolder holder(60);
        ASSERT_TRUE(holder.Holding());
        host.SetClipboardText("after");
    }
    EXPECT_EQ(DirectClipboardText(), "after");
}

TEST_F(ClipboardTest, ClipboardKeptOpenElsewhereIsAFailure) {
    host.SetClipboardText("before");
    // Has to outlast the waiting of all three calls below together. If the clipboard came free in
    // between, the later calls would succeed instead of throwing.
    ClipboardHolder holder(1500);
    ASSERT_TRUE(holder.Holding());
    EXPECT_THROW(host.SetClipboardText("lost"), KvError);
    EXPECT_THROW(host.ClipboardText(), KvError);
    EXPECT_THROW(host.ClearClipboard(), KvError);
}

// --- windows of other programs ---

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(window.Handle(), nullptr);
        ::SetWindowTextA(window.Handle(), title.c_str());
    }
    // The host passes windows as plain numbers, with 0 for none, so the system's handle is
    // converted for comparison.
    WindowHandle Handle() const { return reinterpret_cast<WindowHandle>(window.Handle()); }

    Win32Host host;
    ProbeWindow window{WS_OVERLAPPEDWINDOW, 50, 60, 300, 200};
    // The process id keeps a window of another test process from being found by this title.
    const std::string title = "Kestovane window test " + std::to_string(::GetCurrentProcessId());
};

TEST_F(WindowTest, FindsByExactTitleIgnoringCase) {
    // An empty class name leaves the class open, just as an empty title does in the search by
    // class.
    EXPECT_EQ(host.FindTopLevelWindow(title, ""), Handle());
    std::string upper = title;
    ::CharUpperA(upper.data());
    EXPECT_EQ(host.FindTopLevelWindow(upper, ""), Handle());
    EXPECT_EQ(host.FindTopLevelWindow(title.substr(0, title.size() - 1), ""), 0u)
        << "a prefix of the title is not the title";
    EXPECT_EQ(host.FindTopLevelWindow(title + " ", ""), 0u);
}

TEST_F(WindowTest, FindsByClassName) {
    EXPECT_EQ(host.FindTopLevelWindow("", "KvTestProbe"), Handle());
    EXPECT_EQ(host.FindTopLevelWindow("", "kvtestprobe"), Handle());
    EXPECT_EQ(host.FindTopLevelWindow("", "No such class here"), 0u);
}

TEST_F(WindowTest, ChildWindowsAreNotFound) {
    // No other window has this title, so any match could only be the child. The child needs no
    // cleanup, as Windows destroys it with its parent.
    const std::string childTitle = "Kestovane child " + std::to_string(::GetCurrentProcessId());
    HWND child = ::CreateWindowExA(0, "STATIC", childTitle.c_str(), WS_CHILD | WS_VISIBLE, 0, 0,
                                   50, 20, window.Handle(), nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(host.FindTopLevelWindow(childTitle, ""), 0u);
}

TEST_F(WindowTest, RectangleIsInScreenCoordinates) {
    std::optional<WindowRect> rect = host.WindowRectangle(Handle());
    ASSERT_TRUE(rect.has_value());
    RECT expected;
    ::GetWindowRect(window.Handle(), &expected);
    EXPECT_EQ((RECT{rect->Left, rect->Top, rect->Right, rect->Bottom}), expected);
    // Right and bottom are edges, not sizes: 50 + 300 = 350 and 60 + 200 = 260.
    EXPECT_EQ((RECT{rect->Left, rect->Top, rect->Right, rect->Bottom}), (RECT{50, 60, 350, 260}));
}

TEST_F(WindowTest, GoneWindowHasNoRectangle) {
    const WindowHandle handle = Handle();
    ::DestroyWindow(window.Handle());
    EXPECT_EQ(host.WindowRectangle(handle), std::nullopt);
    EXPECT_EQ(host.FindTopLevelWindow(title, ""), 0u);
}

TEST_F(WindowTest, ShowStateFollowsTheWindow) {
    struct Step {
        int show;
        int expected;
    };
    // The order matters, as each step starts from the state the last one left. Hiding the
    // maximized window must still report it as maximized, because visibility is not part of this
    // state.
    for (Step step : {Step{SW_SHOWNORMAL, ShowState::Normal}, Step{SW_MINIMIZE, ShowState::Minimized},
                      Step{SW_RESTORE, ShowState::Normal}, Step{SW_MAXIMIZE, ShowState::Maximized},
                      Step{SW_HIDE, ShowState::Maximized}, Step{SW_RESTORE, ShowState::Normal}}) {
        ::ShowWindow(window.Handle(), step.show);
        host.PumpMessages();
        EXPECT_EQ(host.WindowShowState(Handle()), step.expected) << "after show code " << step.show;
    }
}

// --- system information ---

TEST(SystemInfoTest, ReportsTheSystemsValues) {
    Win32Host host;
    SystemInfo info = host.QuerySystemInfo();
    EXPECT_EQ(info.Version, ::GetVersion());
    EXPECT_EQ(info.ScreenWidth, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(info.ScreenHeight, ::GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(info.ScreenWidth, 0);
    // Without a window this is the device context of the whole screen, from which the vertical
    // resolution is read for comparison.
    WindowDC screen(nullptr);
    EXPECT_EQ(info.PixelsPerInch, ::GetDeviceCaps(screen.Get(), LOGPIXELSY));
    EXPECT_GT(info.PixelsPerInch, 0);
    // Memory use changes from one moment to the next, so only limits are checked, not exact
    // figures.
    EXPECT_GT(info.TotalMemory, 1024u * 1024u);
    EXPECT_GT(info.AvailableMemory, 0u);
    EXPECT_LE(info.AvailableMemory, info.TotalMemory);
    EXPECT_LE(info.MemoryLoad, 100u);
}

// --- volumes ---

// The root of a drive letter the system does not have.
std::string MissingRoot() {
    const DWORD drives = ::GetLogicalDrives();
    // Bit 0 stands for A and bit 25 for Z. The search runs down from Z: if only C and Z are in
    // use, the result is "Y:\".
    for (int k = 25; k >= 0; --k)
        if (!(drives & (1u << k))) return std::string(1, static_cast<char>('A' + k)) + ":\\";
    return {};
}

TEST(VolumeTest, DriveOfTheTemporaryFolder) {
    Win32Host host;
    TempFolder folder;
    // The first three characters are the drive's root, such as "C:\", so the temporary folder must
    // lie on a drive with a letter.
    const std::string root = folder.Path().substr(0, 3);
    std::optional<VolumeSpace> space = host.QueryVolumeSpace(root);
    ASSERT_TRUE(space.has_value()) << root;
    EXPECT_GT(space->SectorsPerCluster, 0u);
    EXPECT_GT(space->BytesPerSector, 0u);
    EXPECT_GT(space->TotalClusters, 0u);
    EXPECT_LE(space->FreeClusters, space->TotalClusters);
    // A volume may have an empty label, so only the presence of an answer is checked.
    EXPECT_TRUE(host.VolumeLabel(root).has_value()) << root;
    EXPECT_EQ(host.QueryDriveType(root), DriveType::Fixed) << root;
}

TEST(VolumeTest, MissingDriveHasNoVolume) {
    Win32Host host;
    const std::string root = MissingRoot();
    ASSERT_FALSE(root.empty()) << "every drive letter is in use";
    EXPECT_EQ(host.QueryVolumeSpace(root), std::nullopt) << root;
    EXPECT_EQ(host.VolumeLabel(root), std::nullopt) << root;
    EXPECT_EQ(host.QueryDriveType(root), DriveType::Unknown) << root;
}

// --- multimedia command interpreter ---

TEST(MciTest, InvalidCommandGivesTheErrorText) {
    Win32Host host;
    // The first command has an unknown verb; the second has a valid one but names a device that
    // does not exist.
    for (const char* command : {"frobnicate the widget", "open no-such-device-here alias x"}) {
        MciReply reply = host.SendMciCommand(command);
        EXPECT_FALSE(reply.Ok) << command << ": " << reply.Text;
        EXPECT_FALSE(reply.Text.empty()) << command;
        EXPECT_LE(reply.Text.size(), 254u);
    }
}

TEST(MciTest, CommandWithReplyGivesTheReply) {
    Win32Host host;
    // Asks for a count of devices, which has an answer even on a system without any.
    MciReply reply = host.SendMciCommand("sysinfo all quantity");
    EXPECT_TRUE(reply.Ok) << reply.Text;
    // Needed before the search for other characters than digits, which an empty reply would pass
    // as well.
    ASSERT_FALSE(reply.Text.empty());
    EXPECT_EQ(reply.Text.find_first_not_of("0123456789"), std::string::npos) << reply.Text;
}

// --- the locale's comparison ---

struct CompareCase {
    std::string a, b;
    int sign;
};

void PrintTo(const CompareCase& c, std::ostream* out) {
    *out << "\"" << c.a << "\" vs \"" << c.b << "\"";
}

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, IgnoresCaseAndFollowsTheLocale) {
    Win32Host host;
    const CompareCase& c = GetParam();
    const int order = host.CompareTextIgnoringCase(c.a, c.b);
    // Reduces the result to -1, 0 or 1, since only its sign counts: 5 gives 1 - 0 = 1 and -3 gives
    // 0 - 1 = -1.
    EXPECT_EQ((order > 0) - (order < 0), c.sign) << order;
}

// In Windows-1252 the bytes E4, C4 and E9 are a and A with two dots and e with an acute accent.
// Comparing byte values would put all three after z, as E4 is 228 and z is 122, so these pairs
// show that the locale's order is used.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CompareTest,
    ::testing::Values(CompareCase{"abc", "ABC", 0}, CompareCase{"a", "B", -1},
                      CompareCase{"b", "A", 1}, CompareCase{"", "a", -1},
                      CompareCase{"abc", "abcd", -1}, CompareCase{"", "", 0},
                      // Letters with accents sort among their base letters, not after z.
                      CompareCase{"\xE4", "b", -1}, CompareCase{"\xE4", "a", 1},
                      CompareCase{"\xC4", "\xE4", 0}, CompareCase{"z", "\xE9", 1}));

}  // namespace
}  // namespace kv
