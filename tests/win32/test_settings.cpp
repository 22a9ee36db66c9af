// The settings store against the real registry, and placements on real windows.
#include <gtest/gtest.h>

#include "Win32TestSupport.h"
#include "win32/host/Win32Host.h"
#include "win32/host/SettingsStore.h"
#include "win32/ui/WindowPlacement.h"

namespace kv {
namespace {

using test::ProbeWindow;

// A section of the tests' own, removed before and after each test.
constexpr const char* Section = "KvTestSection";

// Each test starts and ends without the section, because the fixture removes it on both sides of
// the body; the removal in front also clears what an aborted run left behind. Tests write through
// the store and look at the raw registry, or the other way round with StoreRaw, so a reader and a
// writer that share a mistake cannot hide it from the checks of value types.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveSection(); }
    void TearDown() override { RemoveSection(); }

    // Joined without a separator, so a backslash between root and section has to come from
    // SettingsRootKey itself.
    static std::string KeyPath() { return SettingsRootKey + Section; }
    // Deletes the section with its subkeys, such as the Inner key one test creates. The result is
    // ignored because the section is often missing already.
    static void RemoveSection() { ::RegDeleteTreeA(HKEY_CURRENT_USER, KeyPath().c_str()); }
    // Stores a value of any type, bypassing the store.
    static void StoreRaw(const char* name, DWORD type, const void* data, DWORD size) {
        RegistryKeyHandle key;
        // Creates the key or opens an existing one. A failed ASSERT leaves only this helper, which
        // therefore has to return void; the calling test goes on with the failure recorded.
        ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath().c_str(), 0, nullptr, 0,
                                    KEY_SET_VALUE, nullptr, key.Receive(), nullptr),
                  ERROR_SUCCESS);
        ::RegSetValueExA(key.Get(), name, 0, type, static_cast<const BYTE*>(data), size);
    }
    // The stored value's type, REG_NONE when it is missing.
    static DWORD StoredType(const char* name) {
        DWORD type = REG_NONE;
        // With no type filter and null data pointers the call reports just the type, so a value of
        // any size will do.
        if (::RegGetValueA(HKEY_CURRENT_USER, KeyPath().c_str(), name, RRF_RT_ANY, &type,
                           nullptr, nullptr) != ERROR_SUCCESS)
            return REG_NONE;
        return type;
    }
};

// Covers both ways a value can be missing: first the whole key is absent, then the key exists
// without that value.
TEST_F(SettingsTest, MissingKeyOrValueGivesTheDefault) {
    EXPECT_EQ(ReadSettingText(Section, "Name", "fallback"), "fallback");
    EXPECT_EQ(ReadSettingNumber(Section, "Size", 42), 42);
    // Stays null when the open fails as expected, so there is nothing to close.
    HKEY key = nullptr;
    EXPECT_NE(::RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath().c_str(), 0, KEY_READ, &key),
              ERROR_SUCCESS)
        << "reading created the key";

    // Creates the key through an unrelated value, so the next two reads get past opening the key
    // and fail on the value.
    WriteSettingNumber(Section, "Other", 1);
    EXPECT_EQ(ReadSettingText(Section, "Name", "fallback"), "fallback");
    EXPECT_EQ(ReadSettingNumber(Section, "Size", -7), -7);
}

TEST_F(SettingsTest, TextsAndNumbersRoundTripWithTheirTypes) {
    // The two bytes above 0x7F show that text outside ASCII comes back byte for byte.
    WriteSettingText(Section, "Text", "C:\\Scripts \xE4\xF6");
    WriteSettingText(Section, "Empty", "");
    WriteSettingNumber(Section, "Number", -123456);
    EXPECT_EQ(ReadSettingText(Section, "Text", "x"), "C:\\Scripts \xE4\xF6");
    // The default "x" tells a stored empty text from a missing value.
    EXPECT_EQ(ReadSettingText(Section, "Empty", "x"), "");
    EXPECT_EQ(ReadSettingNumber(Section, "Number", 0), -123456);
    EXPECT_EQ(StoredType("Text"), static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(StoredType("Number"), static_cast<DWORD>(REG_DWORD));
}

// The number is signed: -5 is stored as the DWORD 0xFFFFFFFB and must read as "-5", not
// "4294967291".
TEST_F(SettingsTest, NumberReadAsTextGivesItsDecimalText) {
    WriteSettingNumber(Section, "Positive", 42);
    WriteSettingNumber(Section, "Negative", -5);
    EXPECT_EQ(ReadSettingText(Section, "Positive", "x"), "42");
    EXPECT_EQ(ReadSettingText(Section, "Negative", "x"), "-5");
}

TEST_F(SettingsTest, OtherTypesGiveTheDefault) {
    WriteSettingText(Section, "Text", "12");
    EXPECT_EQ(ReadSettingNumber(Section, "Text", 99), 99) << "a text is not a number";
    // These four bytes would be the number 1 as a DWORD, and the size fits too, so only the
    // value's type can cause the default.
    const char binary[4] = {1, 0, 0, 0};
    StoreRaw("Binary", REG_BINARY, binary, sizeof binary);
    EXPECT_EQ(ReadSettingNumber(Section, "Binary", 99), 99);
    EXPECT_EQ(ReadSettingText(Section, "Binary", "x"), "x");
    // Here the type is right and the size is wrong: two bytes must not be widened into the number
    // 1.
    const char shortNumber[2] = {1, 0};
    StoreRaw("Short", REG_DWORD, shortNumber, sizeof shortNumber);
    EXPECT_EQ(ReadSettingNumber(Section, "Short", 99), 99) << "a DWORD needs four bytes";
}

TEST_F(SettingsTest, TextEndsAtItsFirstNulAndLongTextsArriveWhole) {
    // The array holds 13 bytes: "before", the inner NUL, "after" and the closing NUL. All of them
    // are stored, so the cut happens while reading.
    const char withNul[] = "before\0after";
    StoreRaw("Nul", REG_SZ, withNul, sizeof withNul);
    EXPECT_EQ(ReadSettingText(Section, "Nul", "x"), "before");
    // Longer than the 255 characters a fixed buffer would hold (a deep recent file).
    std::string path = "C:\\" + std::string(300, 'd') + "\\script.kvs";
    // 3 + 300 + 11 = 314 characters in all.
    WriteSettingText(Section, "Long", path);
    EXPECT_EQ(ReadSettingText(Section, "Long", "x"), path);
}

// Neither Section nor Inner exists yet, so a single write has to create both levels.
TEST_F(SettingsTest, WritingCreatesNestedKeys) {
    std::string nested = std::string(Section) + "\\Inner";
    WriteSettingText(nested, "Value", "v");
    EXPECT_EQ(ReadSettingText(nested, "Value", "x"), "v");
}

// Values cross over between the host's methods and the free functions, which shows that both use
// the same place and the same conversions, including number to text.
TEST_F(SettingsTest, HostForwardsToTheStore) {
    Win32Host host;
    host.WriteSettingText(Section, "Text", "via host");
    host.WriteSettingNumber(Section, "Number", 17);
    EXPECT_EQ(ReadSettingText(Section, "Text", "x"), "via host");
    EXPECT_EQ(host.ReadSettingNumber(Section, "Number", 0), 17);
    EXPECT_EQ(host.ReadSettingText(Section, "Number", "x"), "17");
}

// --- fonts ---

TEST_F(SettingsTest, FontDefaultsWhenNothingIsStored) {
    FontDescription font = LoadFont(Section);
    EXPECT_EQ(font.Name, "MS Sans Serif");
    EXPECT_EQ(font.Size, 10);
    EXPECT_EQ(font.Color, 0);
    EXPECT_FALSE(font.Bold || font.Italic || font.Underline || font.StrikeOut);
}

TEST_F(SettingsTest, FontRoundTrip) {
    FontDescription saved;
    saved.Name = "Courier New";
    saved.Size = 12;
    // As a signed 32-bit number this is -2147483643, so the round trip also shows that the top bit
    // survives.
    saved.Color = static_cast<std::int32_t>(0x80000005);  // a system colour constant
    saved.Italic = true;
    saved.StrikeOut = true;
    SaveFont(Section, saved);
    EXPECT_EQ(StoredType("Name"), static_cast<DWORD>(REG_SZ));
    // Italic is 2 and strike-out is 8, which together give 10.
    EXPECT_EQ(ReadSettingNumber(Section, "Style", -1), 10);

    FontDescription loaded = LoadFont(Section);
    EXPECT_EQ(loaded.Name, saved.Name);
    EXPECT_EQ(loaded.Size, 12);
    EXPECT_EQ(loaded.Color, saved.Color);
    EXPECT_FALSE(loaded.Bold);
    EXPECT_TRUE(loaded.Italic);
    EXPECT_FALSE(loaded.Underline);
    EXPECT_TRUE(loaded.StrikeOut);
}

// Bold is 1, italic 2, underline 4 and strike-out 8, so 5 means bold and underlined. Higher bits
// are ignored on loading: 16 | 2 is plain italic, and -1, with every bit set, turns on all four.
TEST_F(SettingsTest, FontStyleBits) {
    struct Case {
        std::int32_t Style;
        bool Bold, Italic, Underline, StrikeOut;
    };
    for (Case c : {Case{5, true, false, true, false}, Case{15, true, true, true, true},
                   Case{16 | 2, false, true, false, false}, Case{-1, true, true, true, true}}) {
        WriteSettingNumber(Section, "Style", c.Style);
        FontDescription font = LoadFont(Section);
        EXPECT_EQ(font.Bold, c.Bold) << c.Style;
        EXPECT_EQ(font.Italic, c.Italic) << c.Style;
        EXPECT_EQ(font.Underline, c.Underline) << c.Style;
        EXPECT_EQ(font.StrikeOut, c.StrikeOut) << c.Style;
        // Saving replaces the Style value just loaded: 18 becomes 2 and -1 becomes 15. The next
        // pass overwrites it again, so the cases do not affect each other.
        SaveFont(Section, font);
        EXPECT_EQ(ReadSettingNumber(Section, "Style", -1), c.Style & 15)
            << "only the four style bits are written back";
    }
}

// The full 300 characters are in the registry, and ReadSettingText returns long texts whole, so
// the limit belongs to LoadFont.
TEST_F(SettingsTest, FontNameIsCutTo255Characters) {
    WriteSettingText(Section, "Name", std::string(300, 'F'));
    EXPECT_EQ(LoadFont(Section).Name, std::string(255, 'F'));
}

// --- placements ---

constexpr RECT Designed{50, 60, 350, 260};  // the probe window's own place and size

// The window's current outer rectangle in screen coordinates; for a maximized window that is the
// maximized one. It stays all zero if the call fails.
RECT WindowRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

// The rectangle the window returns to when restored, available even while it is maximized. Unless
// the window has WS_EX_TOOLWINDOW these are workspace coordinates, which equal screen coordinates
// as long as no taskbar takes the top or left edge of the primary monitor.
RECT NormalRect(HWND window) {
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement fails unless the length is set beforehand.
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    return placement.rcNormalPosition;
}

// Adds a fresh window to the clean section, since the framework builds a new fixture for each
// test. The window starts hidden at Designed; tests that need it visible call Show first.
class PlacementTest : public SettingsTest {
protected:
    // Top comes before left, the reverse of the usual x, y order. State is 0 for normal, 1 for
    // minimized and 2 for maximized.
    void Store(std::int32_t state, std::int32_t top, std::int32_t left, std::int32_t width,
               std::int32_t height) {
        WriteSettingNumber(Section, "State", state);
        WriteSettingNumber(Section, "Top", top);
        WriteSettingNumber(Section, "Left", left);
        WriteSettingNumber(Section, "Width", width);
        WriteSettingNumber(Section, "Height", height);
    }
    void Show() { ::ShowWindow(probe.Handle(), SW_SHOWNORMAL); }
    HWND Window() const { return probe.Handle(); }

    ProbeWindow probe;
};

// A false result means that no placement was applied.
TEST_F(PlacementTest, NothingStoredChangesNothing) {
    Show();
    EXPECT_FALSE(LoadPlacement(Section, Window(), true));
    EXPECT_EQ(WindowRect(Window()), Designed);
}

TEST_F(PlacementTest, TopBeyondTheScreenIgnoresTheWholePlacement) {
    Show();
    int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // The state asks for maximized, so the checks below would notice if the state were applied in
    // spite of the bad top. The first rejected top is the screen height itself; one pixel less is
    // accepted.
    Store(2, screenHeight, 10, 400, 300);
    EXPECT_FALSE(LoadPlacement(Section, Window(), true));
    EXPECT_FALSE(::IsZoomed(Window()));
    EXPECT_EQ(WindowRect(Window()), Designed);
    Store(0, screenHeight - 1, 10, 400, 300);
    EXPECT_TRUE(LoadPlacement(Section, Window(), true));
    EXPECT_EQ(WindowRect(Window()).top, screenHeight - 1);
}

TEST_F(PlacementTest, NormalPlacementWithAndWithoutSize) {
    struct Case {
        bool WithSize;
        std::int32_t Left, Width, Height;
        RECT Expected;
    };
    // The first left position that counts as off screen.
    int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    // The stored top is 30 in each row. With size, the right edge is 40 + 350 = 390 and the bottom
    // 30 + 250 = 280; without it the window keeps 300 by 200 and ends at 340, 230. Width and
    // height are judged separately and must exceed 100, so 100 by 101 gives 300 by 101. A left off
    // screen is dropped alone and 50 stays, unlike a bad top, while a negative left is accepted.
    for (Case c : {Case{true, 40, 350, 250, {40, 30, 390, 280}},
                   Case{false, 40, 350, 250, {40, 30, 340, 230}},
                   Case{true, 40, 100, 101, {40, 30, 340, 131}},  // width of 100 ignored
                   Case{true, 40, 350, 100, {40, 30, 390, 230}},  // height of 100 ignored
                   Case{true, screenWidth, 350, 250, {50, 30, 400, 280}},  // left off screen
                   Case{true, -20, 350, 250, {-20, 30, 330, 280}}}) {
        ::SetWindowPos(Window(), nullptr, 50, 60, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        // The window has just been put back to its designed rectangle, so a value that is ignored
        // shows up as 50, 300 or 200 and not as a leftover of the previous row.
        Store(0, 30, c.Left, c.Width, c.Height);
        EXPECT_TRUE(LoadPlacement(Section, Window(), c.WithSize));
        EXPECT_EQ(WindowRect(Window()), c.Expected)
            << "with size " << c.WithSize << ", left " << c.Left << ", " << c.Width << " by "
            << c.Height;
    }
}

TEST_F(PlacementTest, MaximizedIsRestoredAtTheDesignedPosition) {
    Show();
    Store(2, 30, 40, 350, 250);
    EXPECT_TRUE(LoadPlacement(Section, Window(), true));
    EXPECT_TRUE(::IsZoomed(Window()));
    // The stored 40, 30 and 350 by 250 are not used: restoring the window brings back its own
    // rectangle.
    EXPECT_EQ(NormalRect(Window()), Designed);
}

TEST_F(PlacementTest, OnlyTheLowestByteOfTheStateCounts) {
    Show();
    // 0x102 & 0xFF is 2, maximized. Taken whole, 258 would be an unknown state and count as
    // normal.
    Store(0x102, 30, 40, 350, 250);
    EXPECT_TRUE(LoadPlacement(Section, Window(), true));
    EXPECT_TRUE(::IsZoomed(Window()));
}

// The result is true although the window does not change: the placement was found and understood,
// but a window should not come up minimized.
TEST_F(PlacementTest, MinimizedIsNotRestoredAndKeepsTheDesignedPosition) {
    Show();
    Store(1, 30, 40, 350, 250);
    EXPECT_TRUE(LoadPlacement(Section, Window(), true));
    EXPECT_FALSE(::IsIconic(Window()));
    EXPECT_EQ(WindowRect(Window()), Designed);
}

// The window is maximized first, so counting as normal has to include leaving that state before
// the stored rectangle is applied.
TEST_F(PlacementTest, UnknownStateCountsAsNormal) {
    Show();
    ::ShowWindow(Window(), SW_MAXIMIZE);
    Store(7, 30, 40, 350, 250);
    EXPECT_TRUE(LoadPlacement(Section, Window(), true));
    EXPECT_FALSE(::IsZoomed(Window()));
    EXPECT_EQ(WindowRect(Window()), (RECT{40, 30, 390, 280}));
}

// Show is not called, so LoadPlacement has to set the maximized state without making the window
// visible.
TEST_F(PlacementTest, HiddenWindowStaysHiddenAndShowsMaximized) {
    Store(2, 30, 40, 350, 250);
    EXPECT_TRUE(LoadPlacement(Section, Window(), true));
    EXPECT_FALSE(::IsWindowVisible(Window()));
    EXPECT_TRUE(::IsZoomed(Window()));

    // It must look like a window the system itself maximized.
    ProbeWindow reference;
    ::ShowWindow(reference.Handle(), SW_SHOWMAXIMIZED);
    ::ShowWindow(Window(), SW_SHOW);
    EXPECT_TRUE(::IsZoomed(Window()));
    // The maximized rectangle depends on the monitor and its work area, so it is compared with a
    // second window and not with fixed numbers.
    EXPECT_EQ(WindowRect(Window()), WindowRect(reference.Handle()));
    ::ShowWindow(Window(), SW_RESTORE);
    // The restore rectangle must have survived maximizing while hidden.
    EXPECT_EQ(WindowRect(Window()), Designed);
}

TEST_F(PlacementTest, HiddenMaximizedWindowReturnsToNormalHidden) {
    ProbeWindow designedMaximized(WS_OVERLAPPEDWINDOW | WS_MAXIMIZE);
    HWND window = designedMaximized.Handle();
    // Without this precondition the later check that the window is not maximized could pass
    // without LoadPlacement doing anything.
    ASSERT_TRUE(::IsZoomed(window));
    Store(0, 30, 40, 350, 250);
    EXPECT_TRUE(LoadPlacement(Section, window, true));
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_FALSE(::IsZoomed(window));
    EXPECT_EQ(WindowRect(window), (RECT{40, 30, 390, 280}));
}

// Reads use -1 as the default, so -1 means that the value was never written.
TEST_F(PlacementTest, SaveWritesPositionOnlyInTheNormalState) {
    Show();
    SavePlacement(Section, Window(), false);
    EXPECT_EQ(ReadSettingNumber(Section, "State", -1), 0);
    EXPECT_EQ(ReadSettingNumber(Section, "Top", -1), 60);
    EXPECT_EQ(ReadSettingNumber(Section, "Left", -1), 50);
    EXPECT_EQ(ReadSettingNumber(Section, "Width", -1), -1) << "size written without size";

    SavePlacement(Section, Window(), true);
    // The designed rectangle gives 350 - 50 = 300 and 260 - 60 = 200.
    EXPECT_EQ(ReadSettingNumber(Section, "Width", -1), 300);
    EXPECT_EQ(ReadSettingNumber(Section, "Height", -1), 200);

    struct Case {
        int ShowCommand;
        std::int32_t State;
    };
    for (Case c : {Case{SW_MAXIMIZE, 2}, Case{SW_MINIMIZE, 1}}) {
        ::ShowWindow(Window(), c.ShowCommand);
        ::SetWindowPos(Window(), nullptr, 5, 6, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
        // The window has just been moved to 5, 6 while maximized or minimized. A save that took
        // its current position would store top 6 and left 5 in place of 60 and 50.
        SavePlacement(Section, Window(), true);
        EXPECT_EQ(ReadSettingNumber(Section, "State", -1), c.State);
        EXPECT_EQ(ReadSettingNumber(Section, "Top", -1), 60) << "kept from the normal state";
        EXPECT_EQ(ReadSettingNumber(Section, "Left", -1), 50);
        ::ShowWindow(Window(), SW_RESTORE);
    }
}

TEST_F(PlacementTest, SavedPlacementComesBack) {
    Show();
    ::SetWindowPos(Window(), nullptr, 120, 140, 420, 330, SWP_NOZORDER | SWP_NOACTIVATE);
    // The window goes back to its designed rectangle after this save, so the final match can only
    // come from the stored values: 120 + 420 = 540 and 140 + 330 = 470.
    SavePlacement(Section, Window(), true);
    ::SetWindowPos(Window(), nullptr, 50, 60, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(LoadPlacement(Section, Window(), true));
    EXPECT_EQ(WindowRect(Window()), (RECT{120, 140, 540, 470}));
}

}  // namespace
}  // namespace kv
