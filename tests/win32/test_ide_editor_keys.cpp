// The editor under real keys in a Wine desktop, through the environment's own
// message filter: Shift+F10 and the Menu key open the pop-up menu alone, and
// typed Unicode is taken in the code page or refused with a note.
#include "IdeTestSupport.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "win32/ide/MessageFilter.h"

namespace kv {
namespace {

INPUT Key(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A character typed as an input method or an on-screen keyboard types it.
std::vector<INPUT> Typed(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (wchar_t unit : text)
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = unit;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    return inputs;
}

// One key at a time, as a person's fingers go.
void Send(std::vector<INPUT> inputs) {
    for (INPUT& input : inputs) {
        ::SendInput(1, &input, sizeof(INPUT));
        ::Sleep(150);
    }
    ::Sleep(250);
}

BOOL CALLBACK FindShownMenu(HWND window, LPARAM found) {
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == ::GetCurrentProcessId() && std::string(className) == "#32768" && ::IsWindowVisible(window)) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

// A click on the desktop's corner, which ends any menu.
void ClickOutside() {
    INPUT click[3] = {};
    for (INPUT& one : click) one.type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(3, click, sizeof(INPUT));
    ::Sleep(400);
}

// A pop-up menu of this process is on the screen.
bool PopupShown() {
    bool found = false;
    ::EnumWindows(FindShownMenu, reinterpret_cast<LPARAM>(&found));
    return found;
}

class EditorKeysInADesktopTest : public test::IdeTest {
protected:
    // Modal loops (a pop-up menu's) see the filter too, as at start-up.
    static inline EditorKeysInADesktopTest* current = nullptr;
    static LRESULT CALLBACK ModalLoopFilter(int code, WPARAM wParam, LPARAM lParam) {
        if (code >= 0 && current && FilterEnvironmentMessage(current->Main(), *reinterpret_cast<MSG*>(lParam)))
            return TRUE;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    void SetUp() override {
        IdeTest::SetUp();
        current = this;
        hook_ = ::SetWindowsHookExA(WH_MSGFILTER, ModalLoopFilter, nullptr, ::GetCurrentThreadId());
        Command(IDM_NEW);
        Text().SetText("INFO one");
        ::SetForegroundWindow(Editor().Handle());
        ::SetFocus(Text().Handle());
        Pump();
        ASSERT_EQ(::GetForegroundWindow(), Editor().Handle());
    }
    void TearDown() override {
        ::UnhookWindowsHookEx(hook_);
        current = nullptr;
        IdeTest::TearDown();
    }
    // The environment's message loop, while keys come from another thread
    // (a pop-up menu has a loop of its own that the test's thread sits in).
    void Pump() { test::FlushEvents(5, [this](MSG& message) { return FilterEnvironmentMessage(Main(), message); }); }
    void WhileKeysCome(const std::function<void()>& keys) {
        std::atomic<bool> done = false;
        std::thread sender([&] {
            keys();
            done = true;
        });
        while (!done) Pump();
        sender.join();
        Pump();
    }
    bool FileMenuHighlighted() {
        return (::GetMenuState(Main().Menu(), 0, MF_BYPOSITION) & MF_HILITE) != 0;
    }
    HHOOK hook_ = nullptr;
};

TEST_F(EditorKeysInADesktopTest, ShiftF10AndTheMenuKeyOpenThePopupAloneAndEscapeClosesIt) {
    struct Way {
        const char* Name;
        std::vector<INPUT> Keys;
    } ways[] = {
        {"Shift+F10, Shift released first",
         {Key(VK_SHIFT, false), Key(VK_F10, false), Key(VK_SHIFT, true), Key(VK_F10, true)}},
        {"Shift+F10", {Key(VK_SHIFT, false), Key(VK_F10, false), Key(VK_F10, true), Key(VK_SHIFT, true)}},
        {"the Menu key", {Key(VK_APPS, false), Key(VK_APPS, true)}},
    };
    for (const Way& way : ways) {
        bool shown = false, fileHighlighted = true, shownAfterEscape = true, highlightedAfterEscape = true;
        WhileKeysCome([&] {
            Send(way.Keys);
            shown = PopupShown();
            fileHighlighted = FileMenuHighlighted();
            Send({Key(VK_ESCAPE, false), Key(VK_ESCAPE, true)});
            shownAfterEscape = PopupShown();
            highlightedAfterEscape = FileMenuHighlighted();
            // Whatever is still open goes, so that the next way starts clean.
            for (int i = 0; i < 3 && (PopupShown() || FileMenuHighlighted()); ++i)
                Send({Key(VK_ESCAPE, false), Key(VK_ESCAPE, true)});
            if (PopupShown() || FileMenuHighlighted()) ClickOutside();
        });
        EXPECT_TRUE(shown) << way.Name;
        EXPECT_FALSE(fileHighlighted) << way.Name;
        EXPECT_FALSE(shownAfterEscape) << way.Name;
        EXPECT_FALSE(highlightedAfterEscape) << way.Name;
        EXPECT_EQ(Text().Text(), "INFO one") << way.Name;
    }
}

TEST_F(EditorKeysInADesktopTest, TypedTextOutsideTheCodePageIsRefusedWithANoteAndWesternTextTypes) {
    if (::GetACP() != 1252) GTEST_SKIP() << "code page " << ::GetACP();
    Text().SetText("");
    WhileKeysCome([] {
        const std::vector<INPUT> keys = Typed(L"INFO \u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440! \u4F60\u597D");
        ::SendInput(static_cast<UINT>(keys.size()), const_cast<INPUT*>(keys.data()), sizeof(INPUT));
        ::Sleep(500);
    });
    // What the code page holds is typed; nothing became "?".
    EXPECT_EQ(Text().Text(), "INFO , ! ");
    EXPECT_EQ(WideStatus(0), L"\"\u597D\" is not in code page 1252");
    WhileKeysCome([] {
        const std::vector<INPUT> keys = Typed(L"\u00E9\u00FC\u00DF\u20AC?");
        ::SendInput(static_cast<UINT>(keys.size()), const_cast<INPUT*>(keys.data()), sizeof(INPUT));
        ::Sleep(500);
    });
    EXPECT_EQ(Text().Text(), "INFO , ! \xE9\xFC\xDF\x80?");
    EXPECT_EQ(Status(0), "  Line: 1  Col: 15");
}

}  // namespace
}  // namespace kv
