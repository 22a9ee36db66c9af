/*
 * Turns a pattern into text in one pass from left to right: runs of specifier letters write fields
 * of the date and time, quoted text and other characters are copied, and separators, names and
 * whole sub-formats come from the locale. FormatDateTime starts a PatternWriter at depth 0, and
 * the writer calls itself one level deeper for a locale format, appending to the same string. What
 * an m means depends on the specifier before it, and how an h is written depends on the pattern
 * behind it.
 */
#include "functions/DateTimeFormat.h"

#include <algorithm>

#include "engine/Readers.h"
#include "support/DateTime.h"

namespace kv {

namespace {

// The formats that c, ddddd, dddddd, t and tt insert are patterns themselves;
// an insertion inside an insertion writes nothing.
constexpr int MaxPatternDepth = 2;

// Only text is upper-cased, so word must be passed in upper case. The size subtraction is
// unsigned, so at must not lie beyond the end of text.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (UpperAsciiChar(text[at + i]) != word[i]) return false;
    return true;
}

// Holds references only, so the value, the locale and the output string must outlive the writer.
class PatternWriter {
public:
    PatternWriter(const LocalDateTime& value, const LocaleSettings& locale, std::string& out)
        : value_(value), locale_(locale), out_(out) {}

    void Write(std::string_view pattern, int depth) {
        if (depth >= MaxPatternDepth) return;
        // Local to each call: an h in the outer pattern does not turn an m at the start of an
        // inserted format into minutes.
        char lastSpecifier = ' ';
        std::size_t i = 0;
        while (i < pattern.size()) {
            const char starter = pattern[i++];
            // A run of the same character, written the same way, is one specifier.
            std::size_t count = 1;
            auto takeRun = [&] {
                while (i < pattern.size() && pattern[i] == starter) ++i, ++count;
            };
            switch (UpperAsciiChar(starter)) {
                case 'Y':
                    takeRun();
                    // For the year 2007, y and yy write "07", while yyy and longer runs write
                    // "2007".
                    if (count <= 2)
                        Number(value_.Year % 100, 2);
                    else
                        Number(value_.Year, 4);
                    lastSpecifier = 'Y';
                    break;
                case 'M':
                    takeRun();
                    // In "hh:mm" the colon leaves lastSpecifier at H, so mm means minutes. Setting
                    // it to N afterwards makes a further mm the month again. A run of three or
                    // more is a month name even behind an h.
                    if (count <= 2 && lastSpecifier == 'H') {
                        Number(value_.Minute, static_cast<int>(count));
                        lastSpecifier = 'N';
                        break;
                    }
                    // The month counts from 1 and the name lists from 0. The index is not checked
                    // here, so Month must be 1 to 12.
                    if (count <= 2)
                        Number(value_.Month, static_cast<int>(count));
                    else if (count == 3)
                        out_ += locale_.ShortMonthNames[static_cast<std::size_t>(value_.Month - 1)];
                    else
                        out_ += locale_.LongMonthNames[static_cast<std::size_t>(value_.Month - 1)];
                    lastSpecifier = 'M';
                    break;
                case 'D':
                    takeRun();
                    switch (count) {
                        case 1: case 2: Number(value_.Day, static_cast<int>(count)); break;
                        case 3: out_ += locale_.ShortDayNames[WeekDay()]; break;
                        case 4: out_ += locale_.LongDayNames[WeekDay()]; break;
                        case 5: Write(locale_.ShortDateFormat, depth + 1); break;
                        default: Write(locale_.LongDateFormat, depth + 1); break;
                    }
                    lastSpecifier = 'D';
                    break;
                case 'H': {
                    takeRun();
                    int hour = value_.Hour;
                    // With "h ampm" hour 0 becomes 12, 12 stays 12 and 13 becomes 1. The index i
                    // already stands behind the h run, so the look-ahead does not stop at this h
                    // itself.
                    if (TwelveHourClock(pattern, i)) hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
                    Number(hour, static_cast<int>(std::min<std::size_t>(count, 2)));
                    lastSpecifier = 'H';
                    break;
                }
                case 'N':
                    takeRun();
                    Number(value_.Minute, static_cast<int>(std::min<std::size_t>(count, 2)));
                    lastSpecifier = 'N';
                    break;
                case 'S':
                    takeRun();
                    Number(value_.Second, static_cast<int>(std::min<std::size_t>(count, 2)));
                    lastSpecifier = 'S';
                    break;
                case 'T':
                    takeRun();
                    Write(count == 1 ? locale_.ShortTimeFormat : locale_.LongTimeFormat, depth + 1);
                    lastSpecifier = 'T';
                    break;
                case 'C':
                    takeRun();
                    Write(locale_.ShortDateFormat, depth + 1);
                    // At exactly 00:00:00 only the date is written, without the blank.
                    if (value_.Hour != 0 || value_.Minute != 0 || value_.Second != 0) {
                        out_ += ' ';
                        Write(locale_.LongTimeFormat, depth + 1);
                    }
                    lastSpecifier = 'C';
                    break;
                case 'A':
                    // An a that is plain text leaves lastSpecifier alone, so it does not separate
                    // an h from its m.
                    if (DayPeriod(pattern, i)) lastSpecifier = 'A';
                    break;
                case '/':
                    if (locale_.DateSeparator != '\0') out_ += locale_.DateSeparator;
                    break;
                case ':':
                    if (locale_.TimeSeparator != '\0') out_ += locale_.TimeSeparator;
                    break;
                case '\'':
                case '"': {
                    const std::size_t close = pattern.find(starter, i);
                    // An unclosed quote takes the rest of the pattern. The other kind of quote
                    // inside the text is copied like any character.
                    const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
                    out_.append(pattern.substr(i, end - i));
                    i = close == std::string_view::npos ? end : end + 1;
                    break;
                }
                default:
                    // lastSpecifier stays as it is, so "h.mm" still writes minutes.
                    out_ += starter;
                    break;
            }
        }
    }

private:
    void Number(int value, int minDigits) {
        const std::string digits = std::to_string(value);
        // The width is a minimum: 7 with two digits gives "07", but 12 with one digit stays "12".
        if (static_cast<int>(digits.size()) < minDigits)
            out_.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
        out_ += digits;
    }

    std::size_t WeekDay() const {
        // The result indexes both day-name lists directly, so they must start with the weekday
        // that DayOfWeek numbers 0.
        return static_cast<std::size_t>(DayOfWeek(value_.Year, value_.Month, value_.Day));
    }

    // An h is on the 12-hour clock when an a stands later, outside quotes,
    // before the next h.
    static bool TwelveHourClock(std::string_view pattern, std::size_t from) {
        char quote = '\0';
        for (std::size_t i = from; i < pattern.size(); ++i) {
            const char c = pattern[i];
            // Tested before the quote state, so an h inside quotes ends the search too.
            if (c == 'h' || c == 'H') return false;
            if (quote != '\0') {
                if (c == quote) quote = '\0';
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == 'a' || c == 'A') {
                return true;
            }
        }
        return false;
    }

    // The a at pattern[next - 1]: am/pm, a/p or ampm, or else itself. True
    // when it was a day-period specifier (next then stands behind it).
    bool DayPeriod(std::string_view pattern, std::size_t& next) {
        const std::size_t at = next - 1;
        const bool afternoon = value_.Hour >= 12;
        if (StartsWithNoCase(pattern, at, "AM/PM")) {
            // The letters are copied from the pattern and keep its case: at 15:00 "am/pm" gives
            // "pm" and "AM/PM" gives "PM". Noon counts as afternoon, hour 0 as morning.
            out_.append(pattern.substr(afternoon ? at + 3 : at, 2));
            next = at + 5;
        } else if (StartsWithNoCase(pattern, at, "A/P")) {
            out_ += pattern[afternoon ? at + 2 : at];
            next = at + 3;
        } else if (StartsWithNoCase(pattern, at, "AMPM")) {
            // Here the text is the locale's, whatever the case of the pattern.
            out_ += afternoon ? locale_.TimePMString : locale_.TimeAMString;
            next = at + 4;
        } else {
            out_ += pattern[at];
            return false;
        }
        return true;
    }

    const LocalDateTime& value_;
    const LocaleSettings& locale_;
    std::string& out_;
};

}  // namespace

std::string FormatDateTime(std::string_view pattern, const LocalDateTime& value,
                           const LocaleSettings& locale) {
    std::string out;
    PatternWriter(value, locale, out).Write(pattern, 0);
    return out;
}

}  // namespace kv
