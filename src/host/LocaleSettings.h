// Regional settings and the local clock as the functions see them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kv {

// Texts are in the system's ANSI code page, like script text. The formats are
// patterns of the date-time specifier letters; a separator of '\0' writes
// nothing.
struct LocaleSettings {
    char DecimalSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "m/d/yy";
    std::string LongDateFormat = "mmmm d, yyyy";
    std::string TimeAMString = "am";
    std::string TimePMString = "pm";
    std::string ShortTimeFormat = "h:mm AMPM";
    std::string LongTimeFormat = "h:mm:ss AMPM";
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames{"January", "February", "March",     "April",
                                               "May",     "June",     "July",      "August",
                                               "September", "October", "November", "December"};
    // Sunday first.
    std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
};

struct LocalDateTime {
    int Year = 1980, Month = 1, Day = 1;
    int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

// A date format in the system's notation (d, M, y, g; literals in single
// quotes) as a pattern: letters lower-cased, the era dropped.
std::string DatePatternFromSystem(std::string_view systemFormat);

// "h" or "hh", then ":mm" or ":mm:ss", then " AMPM" on a 12-hour clock.
std::string TimePattern(bool leadingZero, bool withSeconds, bool twelveHour);

}  // namespace kv
