// Win32Host's regional settings: read from the user's locale, and read again
// once Windows announces that they changed.
#include <gtest/gtest.h>

#include <string>

#include "win32/host/Win32Host.h"

namespace kv {
namespace {

// Asks Windows itself, so the expected values do not depend on the host being tested.
std::string SystemText(LCTYPE item) {
    char buffer[128];
    const int length = ::GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buffer, sizeof buffer);
    // The length counts the terminating zero: "." gives 2 and becomes one character. Failure (0)
    // and an empty value (1) both end as "".
    return length > 1 ? std::string(buffer, static_cast<std::size_t>(length - 1)) : "";
}

void AnnounceChange() {
    DWORD_PTR ignored;
    ::SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                          reinterpret_cast<LPARAM>("intl"), SMTO_ABORTIFHUNG, 2000, &ignored);
}

// Puts the decimal separator back however the test ends: the prefix is shared
// with the script tests.
class DecimalSeparatorRestorer {
public:
    DecimalSeparatorRestorer() : saved_(SystemText(LOCALE_SDECIMAL)) {}
    ~DecimalSeparatorRestorer() {
        ::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str());
        AnnounceChange();
    }
    const std::string& Saved() const { return saved_; }

private:
    std::string saved_;
};

TEST(Win32Locale, NamesComeFromTheUserLocaleSundayFirst) {
    Win32Host host;
    const LocaleSettings& locale = host.Locale();
    // Windows numbers the days from Monday, the array starts with Sunday: index 0 pairs with day 7
    // and index 1 with day 1.
    EXPECT_EQ(locale.LongDayNames[0], SystemText(LOCALE_SDAYNAME7));
    EXPECT_EQ(locale.ShortDayNames[1], SystemText(LOCALE_SABBREVDAYNAME1));
    EXPECT_EQ(locale.LongMonthNames[11], SystemText(LOCALE_SMONTHNAME12));
    EXPECT_EQ(locale.ShortMonthNames[0], SystemText(LOCALE_SABBREVMONTHNAME1));
    EXPECT_EQ(locale.TimePMString, SystemText(LOCALE_S2359));
}

TEST(Win32Locale, ASettingsChangeIsSeenOnceAnnounced) {
    // Built before the host, so destroyed after it, and before the separator is changed, so that
    // it saves the user's own.
    DecimalSeparatorRestorer restorer;
    ASSERT_FALSE(restorer.Saved().empty());
    Win32Host host;
    EXPECT_EQ(host.Locale().DecimalSeparator, restorer.Saved()[0]);

    ASSERT_TRUE(::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, "#"));
    EXPECT_EQ(host.Locale().DecimalSeparator, restorer.Saved()[0])
        << "the settings are kept until Windows announces a change";
    AnnounceChange();
    // The broadcast alone is not relied on: messages waiting for this thread are handled before
    // the host is asked again.
    host.PumpMessages();
    EXPECT_EQ(host.Locale().DecimalSeparator, '#');
}

}  // namespace
}  // namespace kv
