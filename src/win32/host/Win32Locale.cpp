// Win32Host: the regional settings and the local clock.
#include <string>

#include "win32/host/ProcedureGuard.h"
#include "win32/host/Win32Host.h"

namespace kv {

namespace {

// The user's regional settings: the ones Control Panel changes and
// WM_SETTINGCHANGE announces.
constexpr LCID SettingsLocale = LOCALE_USER_DEFAULT;

std::string LocaleText(LCTYPE item, const std::string& fallback) {
    char buffer[256];
    const int length = ::GetLocaleInfoA(SettingsLocale, item, buffer, sizeof buffer);
    // The length counts the terminating NUL.
    return length > 1 ? std::string(buffer, static_cast<std::size_t>(length - 1)) : fallback;
}

char LocaleChar(LCTYPE item, char fallback) {
    const std::string text = LocaleText(item, std::string(1, fallback));
    return text.empty() ? fallback : text[0];
}

bool LocaleFlag(LCTYPE item, bool fallback) {
    return LocaleText(item, fallback ? "1" : "0") == "1";
}

LocaleSettings ReadLocaleSettings() {
    LocaleSettings s;   // the defaults stand for anything the system does not give
    s.DecimalSeparator = LocaleChar(LOCALE_SDECIMAL, s.DecimalSeparator);
    s.DateSeparator = LocaleChar(LOCALE_SDATE, s.DateSeparator);
    s.TimeSeparator = LocaleChar(LOCALE_STIME, s.TimeSeparator);
    s.ShortDateFormat = DatePatternFromSystem(LocaleText(LOCALE_SSHORTDATE, s.ShortDateFormat));
    s.LongDateFormat = DatePatternFromSystem(LocaleText(LOCALE_SLONGDATE, s.LongDateFormat));
    s.TimeAMString = LocaleText(LOCALE_S1159, s.TimeAMString);
    s.TimePMString = LocaleText(LOCALE_S2359, s.TimePMString);

    // ITIME is "1" for the 24-hour clock, ITLZERO "1" for a leading zero.
    const bool twelveHour = !LocaleFlag(LOCALE_ITIME, false);
    const bool leadingZero = LocaleFlag(LOCALE_ITLZERO, false);
    s.ShortTimeFormat = TimePattern(leadingZero, false, twelveHour);
    s.LongTimeFormat = TimePattern(leadingZero, true, twelveHour);

    for (int month = 0; month < 12; ++month) {
        const auto i = static_cast<std::size_t>(month);
        s.ShortMonthNames[i] = LocaleText(LOCALE_SABBREVMONTHNAME1 + month, s.ShortMonthNames[i]);
        s.LongMonthNames[i] = LocaleText(LOCALE_SMONTHNAME1 + month, s.LongMonthNames[i]);
    }
    // The system's first day is Monday; ours is Sunday.
    for (int day = 0; day < 7; ++day) {
        const auto i = static_cast<std::size_t>(day);
        const LCTYPE offset = static_cast<LCTYPE>((day + 6) % 7);
        s.ShortDayNames[i] = LocaleText(LOCALE_SABBREVDAYNAME1 + offset, s.ShortDayNames[i]);
        s.LongDayNames[i] = LocaleText(LOCALE_SDAYNAME1 + offset, s.LongDayNames[i]);
    }
    return s;
}

// The settings, read when first needed and again after Windows announced a
// change. Windows sends WM_SETTINGCHANGE only to top-level windows, so a
// hidden one of our own listens; the host's pumps dispatch it.
struct LocaleCache {
    LocaleSettings Settings;
    bool Current = false;
    bool Watching = false;
};

LocaleCache& Cache() {
    static LocaleCache cache;
    return cache;
}

LRESULT CALLBACK SettingsWatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedProcedure<LRESULT>(0, [&]() -> LRESULT {
        if (message == WM_SETTINGCHANGE) Cache().Current = false;
        return ::DefWindowProcA(window, message, wParam, lParam);
    });
}

void StartWatchingSettings() {
    static constexpr char ClassName[] = "TKvSettingsWatch";
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SettingsWatchProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = ClassName;
    ::RegisterClassA(&windowClass);   // fails harmlessly when already registered
    // Never shown: WS_POPUP without WS_VISIBLE, and no taskbar button.
    ::CreateWindowExA(WS_EX_TOOLWINDOW, ClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                      instance, nullptr);
}

}  // namespace

const LocaleSettings& Win32Host::Locale() {
    LocaleCache& cache = Cache();
    if (!cache.Watching) {
        // Without the window the settings are simply not read again.
        StartWatchingSettings();
        cache.Watching = true;
    }
    if (!cache.Current) {
        cache.Settings = ReadLocaleSettings();
        cache.Current = true;
    }
    return cache.Settings;
}

LocalDateTime Win32Host::Now() {
    SYSTEMTIME time;
    ::GetLocalTime(&time);
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond,
            time.wMilliseconds};
}

}  // namespace kv
