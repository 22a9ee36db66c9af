// The real input box, answered from a second thread the way a user would:
// type into the field, press OK or Cancel, or close the box.
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "Win32TestSupport.h"
#include "win32/dialogs/Win32DialogHost.h"
#include "win32/ui/InputBox.h"
#include "win32/ui/InputBoxIds.h"

namespace kv {
namespace {

using test::ModalDriver;

// Runs the modal input box on the test's own thread while a ModalDriver finds it by its caption
// and answers it from a second thread. The driver is set up first, since RunInputBox returns only
// when the box has been answered. Text is sent as single WM_CHAR messages because these obey the
// edit field's limit and replace its selection, while WM_SETTEXT would go past the limit. The last
// test shows no box and checks only that the host calls through InputBoxCall.
void Type(HWND control, const std::string& text) {
    for (char c : text) ::SendMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 0);
}

// Carries what the callback reads on the driver's thread back to the test, which checks it once
// the box is gone.
struct SeenBox {
    std::string Prompt, Value;
    // 99 is neither of the expected positions, 0 and 3, so a selection that was not read cannot
    // pass.
    DWORD SelectionStart = 99, SelectionEnd = 99;
    LRESULT Limit = 0;
    WORD DefaultId = 0;
    HWND Focus = nullptr, Field = nullptr, Active = nullptr, Box = nullptr;
    RECT Frame{};
};

TEST(InputBoxTest, ShowsTheRequestAndGivesTheTypedText) {
    SeenBox seen;
    // Taken here because the callback runs on another thread, and the focus has to be asked of the
    // thread that owns the box.
    const DWORD mainThread = ::GetCurrentThreadId();
    std::optional<std::string> answer;
    {
        ModalDriver driver("Setup", [&](HWND box) {
            seen.Field = ::GetDlgItem(box, KV_INPUTBOX_VALUE);
            seen.Prompt = test::WindowText(::GetDlgItem(box, KV_INPUTBOX_PROMPT));
            seen.Value = test::WindowText(seen.Field);
            ::SendMessageA(seen.Field, EM_GETSEL, reinterpret_cast<WPARAM>(&seen.SelectionStart),
                           reinterpret_cast<LPARAM>(&seen.SelectionEnd));
            seen.Limit = ::SendMessageA(seen.Field, EM_GETLIMITTEXT, 0, 0);
            // The low word is the button's id; the high word holds a flag saying that there is a
            // default button, and has to be cut off.
            seen.DefaultId = LOWORD(::SendMessageA(box, DM_GETDEFID, 0, 0));
            GUITHREADINFO info{};
            // GetGUIThreadInfo fails unless the size is filled in.
            info.cbSize = sizeof info;
            ::GetGUIThreadInfo(mainThread, &info);
            seen.Focus = info.hwndFocus;
            seen.Active = info.hwndActive;
            seen.Box = box;
            ::GetWindowRect(box, &seen.Frame);
            Type(seen.Field, "Ann");   // replaces the selected default
            test::PressButton(box, IDOK);
        });
        answer = RunInputBox({nullptr, "Setup", "Name", "Bob"});
        EXPECT_TRUE(driver.Found());
    }
    EXPECT_EQ(answer, std::optional<std::string>("Ann"));
    EXPECT_EQ(seen.Prompt, "Name");
    EXPECT_EQ(seen.Value, "Bob");
    EXPECT_EQ(seen.SelectionStart, 0u);
    // "Bob" has three characters, so 0 to 3 selects all of it, and the first typed letter replaces
    // it.
    EXPECT_EQ(seen.SelectionEnd, 3u);
    EXPECT_EQ(seen.Limit, 255);
    EXPECT_EQ(seen.DefaultId, IDOK);
    EXPECT_EQ(seen.Focus, seen.Field);
    EXPECT_EQ(seen.Active, seen.Box);
    // Halving drops a fraction, hence the tolerance of 1: a box from 361 to 662 on a screen 1024
    // wide gives 1023 / 2 = 511 against 512.
    const int centreX = (seen.Frame.left + seen.Frame.right) / 2;
    const int centreY = (seen.Frame.top + seen.Frame.bottom) / 2;
    EXPECT_NEAR(centreX, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1) << seen.Frame;
    EXPECT_NEAR(centreY, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1) << seen.Frame;
}

TEST(InputBoxTest, TypingStopsAt255Characters) {
    std::optional<std::string> answer;
    {
        ModalDriver driver("Long", [](HWND box) {
            // 300 characters are sent, and the field has to refuse the last 45.
            Type(::GetDlgItem(box, KV_INPUTBOX_VALUE), std::string(300, 'x'));
            test::PressButton(box, IDOK);
        });
        answer = RunInputBox({nullptr, "Long", "Text", ""});
    }
    EXPECT_EQ(answer, std::optional<std::string>(std::string(255, 'x')));
}

// The limit is on typing: a longer default comes back whole when accepted.
TEST(InputBoxTest, LongTextsAreTakenWhole) {
    const std::string longDefault(100000, 'd');
    std::optional<std::string> answer;
    {
        ModalDriver driver("Huge", [](HWND box) { test::PressButton(box, IDOK); });
        answer = RunInputBox({nullptr, "Huge", std::string(100000, 'p'), longDefault});
    }
    EXPECT_EQ(answer, std::optional<std::string>(longDefault));
}

TEST(InputBoxTest, CancelAndCloseGiveNothing) {
    for (bool close : {false, true}) {
        // Starts with a value, so that an empty result can only come from the call.
        std::optional<std::string> answer = "unset";
        {
            ModalDriver driver("Quit", [close](HWND box) {
                // Changes the field first, to show that neither the typed text nor the default
                // "Bob" is handed back.
                Type(::GetDlgItem(box, KV_INPUTBOX_VALUE), "typed");
                if (close)
                    ::PostMessageA(box, WM_CLOSE, 0, 0);
                else
                    test::PressButton(box, IDCANCEL);
            });
            answer = RunInputBox({nullptr, "Quit", "Sure?", "Bob"});
        }
        EXPECT_EQ(answer, std::nullopt) << (close ? "closed" : "cancelled");
    }
}

// The host hands @INPUT's request to the replaceable call.
TEST(InputBoxTest, HostGoesThroughTheReplaceableCall) {
    // Static, so that the lambda can reach it without a capture.
    static InputBoxRequest received;
    InputBoxFunction saved = InputBoxCall;
    InputBoxCall = [](const InputBoxRequest& request) -> std::optional<std::string> {
        received = request;
        return "answer";
    };
    Win32DialogHost host;
    EXPECT_EQ(host.ShowInputBox("Caption", "Prompt", "Default"),
              std::optional<std::string>("answer"));
    // The variable outlives this test, so whatever calls through it later would get "answer"
    // without a box.
    InputBoxCall = saved;
    EXPECT_EQ(received.Caption, "Caption");
    EXPECT_EQ(received.Prompt, "Prompt");
    EXPECT_EQ(received.DefaultText, "Default");
}

}  // namespace
}  // namespace kv
