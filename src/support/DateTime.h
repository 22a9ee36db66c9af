// Calendar arithmetic, the packed date-time stamp and reading dates and times.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/LocaleSettings.h"

namespace kv {

int DaysInMonth(int year, int month);
// 0 for Sunday up to 6 for Saturday.
int DayOfWeek(int year, int month, int day);

// The stamp's fields as a date and time; false when they form none.
bool UnpackStamp(std::int32_t stamp, LocalDateTime& value);
// The stamp of a date and time; 0 before 1980 and from 2100 on.
std::int32_t PackStamp(const LocalDateTime& value);

// Reads two or three numbers separated by the locale's date separator, in the
// order of its short date format, as a date at midnight; two numbers are in
// the current year, years below 100 in the current century.
bool ReadDate(std::string_view text, const LocaleSettings& locale, int currentYear,
              LocalDateTime& value);

// Reads hours and minutes, optional seconds and an optional morning or
// afternoon designator (before or after the time) as the time of day of value;
// the date fields are left alone.
bool ReadTimeOfDay(std::string_view text, const LocaleSettings& locale, LocalDateTime& value);

}  // namespace kv
