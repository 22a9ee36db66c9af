/*
 * Does calendar arithmetic, packs a date and time into 32 bits and reads both from text. The two
 * readers share one scanner, which moves past a character or word only when it matches; a failed
 * try costs just the blanks before it, so optional parts can be tried in turn. Both readers
 * collect into locals and touch the result only after the whole text is accepted, whereas
 * UnpackStamp clears its output first.
 */
#include "support/DateTime.h"

#include "support/Text.h"

namespace kv {

namespace {

constexpr int StampFirstYear = 1980;
// The first year that is not packed. Seven year bits could count up to 2107.
constexpr int StampEndYear = 2100;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The first of d, m and y in the short date format decides.
DateOrder OrderOf(const std::string& shortDateFormat) {
    for (char c : shortDateFormat) {
        switch (c) {
            case 'd': case 'D': return DateOrder::DayMonthYear;
            case 'm': case 'M': return DateOrder::MonthDayYear;
            case 'y': case 'Y': return DateOrder::YearMonthDay;
            default: break;
        }
    }
    // A format without any of these letters, the empty one included, reads as month first.
    return DateOrder::MonthDayYear;
}

class DateScanner {
public:
    explicit DateScanner(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    // Digits after optional blanks; reading stops once the value reaches 1000.
    bool Number(int& value) {
        SkipBlanks();
        const std::size_t start = pos_;
        value = 0;
        // The bound keeps value at 9999 or below, so it cannot overflow. From 20245 it takes 2024
        // and leaves the 5 for the next read.
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9' && value < 1000)
            value = value * 10 + (text_[pos_++] - '0');
        return pos_ > start;
    }
    bool Char(char c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // The word after optional blanks, A..Z case ignored; never the empty word.
    bool Word(std::string_view word) {
        SkipBlanks();
        if (word.empty() || text_.size() - pos_ < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (UpperAsciiChar(text_[pos_ + k]) != UpperAsciiChar(word[k])) return false;
        // The position moves only after a full match, so a failed AM leaves the same letters to be
        // tried as PM.
        pos_ += word.size();
        return true;
    }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// A month outside 1 to 12 has 0 days, so no day can be valid in it.
int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The month must be 1 to 12, because it indexes the table unchecked.
int DayOfWeek(int year, int month, int day) {
    // Sakamoto's method.
    static constexpr int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year. For 1 January 2024 the sum is 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and 2514 % 7
    // = 1, a Monday.
    if (month < 3) --year;
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

bool UnpackStamp(std::int32_t stamp, LocalDateTime& value) {
    // Unsigned, so that shifting a negative stamp right does not fill the year with copies of the
    // sign bit.
    const auto bits = static_cast<std::uint32_t>(stamp);
    value = {};
    // Seconds are kept in steps of two. The five bits can yield 60 or 62, which the final check
    // refuses.
    value.Second = static_cast<int>(bits & 0x1F) * 2;
    value.Minute = static_cast<int>((bits >> 5) & 0x3F);
    value.Hour = static_cast<int>((bits >> 11) & 0x1F);
    value.Day = static_cast<int>((bits >> 16) & 0x1F);
    value.Month = static_cast<int>((bits >> 21) & 0x0F);
    value.Year = StampFirstYear + static_cast<int>(bits >> 25);
    // A stamp of 0 has month 0 and day 0 and fails here, so PackStamp's result for a year out of
    // range never unpacks as a date.
    return value.Month >= 1 && value.Month <= 12 && value.Day >= 1 &&
           value.Day <= DaysInMonth(value.Year, value.Month) && value.Hour <= 23 &&
           value.Minute <= 59 && value.Second <= 59;
}

// Apart from the year, the fields must already be in range: nothing is masked, and a larger value
// would spill into its neighbour. An odd second is rounded down, so 11 is stored as 5 and comes
// back as 10.
std::int32_t PackStamp(const LocalDateTime& value) {
    if (value.Year < StampFirstYear || value.Year >= StampEndYear) return 0;
    const std::uint32_t bits = static_cast<std::uint32_t>(value.Year - StampFirstYear) << 25 |
                               static_cast<std::uint32_t>(value.Month) << 21 |
                               static_cast<std::uint32_t>(value.Day) << 16 |
                               static_cast<std::uint32_t>(value.Hour) << 11 |
                               static_cast<std::uint32_t>(value.Minute) << 5 |
                               static_cast<std::uint32_t>(value.Second / 2);
    // Years from 2044 on set the top bit (64 << 25), so their stamps are negative and do not
    // compare in date order as signed numbers.
    return static_cast<std::int32_t>(bits);
}

bool ReadDate(std::string_view text, const LocaleSettings& locale, int currentYear,
              LocalDateTime& value) {
    const char separator = locale.DateSeparator;
    const DateOrder order = OrderOf(locale.ShortDateFormat);
    DateScanner scan(text);
    int n1 = 0, n2 = 0, n3 = 0;
    if (!scan.Number(n1) || !scan.Char(separator) || !scan.Number(n2)) return false;
    int year, month, day;
    if (scan.Char(separator)) {
        if (!scan.Number(n3)) return false;
        switch (order) {
            case DateOrder::MonthDayYear: month = n1, day = n2, year = n3; break;
            case DateOrder::DayMonthYear: day = n1, month = n2, year = n3; break;
            case DateOrder::YearMonthDay: year = n1, month = n2, day = n3; break;
        }
        // With a current year of 2024, 2024 / 100 * 100 is 2000, so 99 becomes 2099 and not 1999.
        if (year < 100) year += currentYear / 100 * 100;
    } else {
        year = currentYear;
        // With no year given, year-first formats read the two numbers as month and day, like
        // month-first ones.
        if (order == DateOrder::DayMonthYear)
            day = n1, month = n2;
        else
            month = n1, day = n2;
    }
    // One more separator may follow a full date, as in 1.2.2024. with a dot. After two numbers a
    // separator already demands a third, so 1.2. has failed by now.
    scan.Char(separator);
    scan.SkipBlanks();
    if (!scan.AtEnd()) return false;
    // The month's length depends on the year found above, so 29 February without a year passes
    // only when the current year is a leap year.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    value = {};
    value.Year = year;
    value.Month = month;
    value.Day = day;
    return true;
}

namespace {

enum class DayPeriod { None, Morning, Afternoon };

// The locale's designators first, then the plain AM and PM.
DayPeriod ReadDayPeriod(DateScanner& scan, const LocaleSettings& locale) {
    if (scan.Word(locale.TimeAMString) || scan.Word("AM")) return DayPeriod::Morning;
    if (scan.Word(locale.TimePMString) || scan.Word("PM")) return DayPeriod::Afternoon;
    return DayPeriod::None;
}

}  // namespace

bool ReadTimeOfDay(std::string_view text, const LocaleSettings& locale, LocalDateTime& value) {
    DateScanner scan(text);
    DayPeriod period = ReadDayPeriod(scan, locale);
    int hour = 0, minute = 0, second = 0;
    if (!scan.Number(hour) || !scan.Char(locale.TimeSeparator) || !scan.Number(minute))
        return false;
    // A second separator makes the seconds compulsory: 10:30 passes with second 0, 10:30: fails.
    if (scan.Char(locale.TimeSeparator) && !scan.Number(second)) return false;
    // A designator in front rules out one behind. In AM 10:30 PM the PM stays unread and the end
    // check refuses the text.
    if (period == DayPeriod::None) period = ReadDayPeriod(scan, locale);
    scan.SkipBlanks();
    if (!scan.AtEnd() || minute > 59 || second > 59) return false;
    if (period == DayPeriod::None) {
        if (hour > 23) return false;
    } else {
        if (hour < 1 || hour > 12) return false;
        // 12 counts as 0 before the half-day is added: 12 AM gives 0, 12 PM gives 12 and 3 PM
        // gives 15.
        hour = hour % 12 + (period == DayPeriod::Afternoon ? 12 : 0);
    }
    value.Hour = hour;
    value.Minute = minute;
    value.Second = second;
    value.Millisecond = 0;
    return true;
}

}  // namespace kv
