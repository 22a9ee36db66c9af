// Boxes given a text far longer than the screen: the script's INFO and WARN
// boxes, the environment's warning box and the error dialog show what fits,
// ending with "...", and draw it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModalDriver.h"
#include "Win32TestSupport.h"
#include "ide/ErrorDialogText.h"
#include "win32/host/Win32Host.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/ErrorDialogIds.h"
#include "win32/ide/ErrorDlg.h"

namespace kv::test {
namespace {

// Dark pixels in the control as it stands on the screen: its text drawn.
int DarkPixels(HWND control) {
    // A client rectangle starts at 0,0, so right and bottom are its width and height; it begins
    // zeroed, so a control that cannot be measured counts as no dark pixels.
    RECT client{};
    ::GetClientRect(control, &client);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return 0;
    HDC dc = ::GetDC(control);
    HDC memory = ::CreateCompatibleDC(dc);
    BITMAPINFO info{};
    // The negative height puts the top row first, and rows of 32-bit pixels need no padding, so
    // the loop below can walk the bits as one run of four-byte pixels.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    int dark = 0;
    const auto* pixel = static_cast<const unsigned char*>(bits);
    // A pixel is dark when its three colour bytes sum to less than 288: black gives 0 and counts,
    // a light grey of 192 gives 576 and does not. The fourth byte is no colour and is left out.
    for (int k = 0; k < width * height; ++k, pixel += 4)
        if (pixel[0] + pixel[1] + pixel[2] < 3 * 96) ++dark;
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(control, dc);
    return dark;
}

// The message box's text control: the static that is no icon.
HWND MessageText(HWND box) {
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = {};
        ::GetClassNameA(child, className, sizeof className);
        // The style test is needed because the box's icon is a Static too, and its window would
        // otherwise be taken for the text.
        if (std::string(className) == "Static" &&
            (::GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            return child;
    }
    return nullptr;
}

struct Shown {
    std::string Text;
    int Dark = 0;
    bool OnScreen = false;
};

// Runs one box from opening to closing. The driver must exist before show() is called, because
// show() comes back only once the box has closed; the button is therefore pressed last, after the
// text, pixels and place have been read from the living window.
Shown ShowAndRead(const std::string& caption, const std::function<HWND(HWND)>& field,
                  const std::function<void()>& show) {
    Shown shown;
    ModalDriver driver(caption, [&](HWND box) {
        HWND text = field(box);
        shown.Text = WindowText(text);
        shown.Dark = DarkPixels(text);
        RECT place{};
        ::GetWindowRect(box, &place);
        shown.OnScreen = place.left >= 0 && place.top >= 0 &&
                         place.right <= ::GetSystemMetrics(SM_CXSCREEN) &&
                         place.bottom <= ::GetSystemMetrics(SM_CYSCREEN);
        PressButton(box, IDOK);
    });
    show();
    EXPECT_TRUE(driver.Found()) << caption;
    return shown;
}

TEST(LongBoxTextTest, EveryBoxShowsWhatFitsOfAHundredThousandCharacters) {
    // This text can wrap at its spaces, while the next one is a single run without a place to
    // break, so both ways of cutting are met.
    std::string words;
    while (words.size() < 100'000) words += "word" + std::to_string(words.size()) + " ";
    const std::string unbroken(100'000, 'x');
    Win32Host host;
    auto fromDialog = [](int id) { return [id](HWND box) { return ::GetDlgItem(box, id); }; };
    struct Case {
        const char* What;
        std::string Caption;
        std::function<HWND(HWND)> Field;
        std::function<void()> Show;
    } cases[] = {
        {"INFO", "Long", MessageText,
         [&] { host.ShowMessageBox(words, "Long", BoxStyle::Info); }},
        {"WARN", "Long", MessageText,
         [&] { host.ShowMessageBox(unbroken, "Long", BoxStyle::Warning); }},
        {"warning", "Kestovane", MessageText, [&] { ShowWarningBox(nullptr, words); }},
        {"error dialog's line", "Script Error", fromDialog(KV_ERRORDLG_COMMAND),
         [&] { ShowErrorDialog(nullptr, {"1", words, "Invalid Command"}); }},
        {"error dialog's message", "Script Error", fromDialog(KV_ERRORDLG_ERRMSG),
         [&] { ShowErrorDialog(nullptr, {"1", "INFO", unbroken}); }},
    };
    for (const Case& c : cases) {
        const Shown shown = ShowAndRead(c.Caption, c.Field, c.Show);
        // More than ten characters means that some of the text stands before the dots; fewer than
        // 20,000 means that it was cut.
        EXPECT_GT(shown.Text.size(), 10u) << c.What;
        EXPECT_LT(shown.Text.size(), 20'000u) << c.What;
        // A text shorter than three characters keeps substr in range: an empty one gives a tail of
        // 0 and fails the comparison instead of throwing.
        const std::size_t tail = std::min<std::size_t>(3, shown.Text.size());
        EXPECT_EQ(shown.Text.substr(shown.Text.size() - tail), "...") << c.What;
        EXPECT_GT(shown.Dark, 20) << c.What;
        EXPECT_TRUE(shown.OnScreen) << c.What;
    }
}

}  // namespace
}  // namespace kv::test
