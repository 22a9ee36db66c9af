/*
 * Checks how @DATETIME formats and reads dates by evaluating real call texts against a fake host
 * with a fixed clock and locale. Stamp builds the packed number that the function gives and
 * accepts as a date. CheckAll compares value, OkFlag and error code for each call, and a case that
 * names only a value expects a true flag and code 0. Locale changes are made on the host before
 * the calls that depend on them. The last test checks, without the evaluator, how system formats
 * become patterns.
 */
#include "FunctionFixture.h"
#include "engine/Errors.h"
#include "engine/Utilities.h"

namespace kv {
namespace {

// The packed stamp of a date and time, field by field.
std::string Stamp(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // Fields are packed from the top: year since 1980, month, day, hour, minute, and seconds
    // halved into five bits. Second 9 is stored as 4 and reads back as 8. No field is checked,
    // which lets InvalidValues build impossible dates: month 13 and hour 24 still fit their bits.
    const std::uint32_t bits = static_cast<std::uint32_t>(year - 1980) << 25 |
                               static_cast<std::uint32_t>(month) << 21 |
                               static_cast<std::uint32_t>(day) << 16 |
                               static_cast<std::uint32_t>(hour) << 11 |
                               static_cast<std::uint32_t>(minute) << 5 |
                               static_cast<std::uint32_t>(second / 2);
    // From 2044 on the year reaches the top bit, so the signed text is negative. For 2050 the year
    // field is 70, which is above 63.
    return NumberToText(static_cast<std::int32_t>(bits));
}

class DateFunctionTest : public FunctionTest {
protected:
    void SetUp() override {
        FunctionTest::SetUp();
        // The odd second tells the clock from a stamp: "now" formats as 14:07:09, while the same
        // time read from %T gives 14:07:08.
        host.now = {2024, 3, 5, 14, 7, 9, 500};   // a Tuesday afternoon
        Var('T') = Stamp(2024, 3, 5, 14, 7, 9);
        // Five past midnight, for the case where hour 0 must show as 12 in 12-hour form.
        Var('M') = Stamp(2024, 3, 5, 0, 5, 0);
        // Double quotes in an argument's own text would be removed.
        Var('Q') = "\"dd\" 'mm' dd";
        Var('O') = "dd 'ss";
    }
};

// The meaning of a letter depends on its neighbours. An m is minutes when the last specifier
// before it was an hour, and quoted text in between does not change that, but "yy" does. An hour
// looks ahead for an am/pm mark up to the next hour: in "h h a" the first gives 14 and the second
// 2.
TEST_F(DateFunctionTest, PatternSpecifiers) {
    CheckAll({
        {"@DATETIME(yyyy-mm-dd,3/5/2024)", "2024-03-05"},
        {"@DATETIME(d/m/yy,3/5/2024)", "5/3/24"},
        {"@DATETIME(YY YYY,3/5/2024)", "24 2024"},
        {"@DATETIME(ddd dddd,3/5/2024)", "Tue Tuesday"},
        {"@DATETIME(mmm MMMM mmmmm,3/5/2024)", "Mar March March"},
        {"@DATETIME(ddddd,3/5/2024)", "3/5/24"},
        {"@DATETIME(dddddd,3/5/2024)", "March 5, 2024"},
        {"@DATETIME(dD,3/5/2024)", "55"},          // a run must be written the same way
        {"@DATETIME(c,3/5/2024)", "3/5/24"},       // midnight: no time
        {"@DATETIME(c,%T)", "3/5/24 2:07:08 pm"},
        {"@DATETIME(hh:mm:ss,%T)", "14:07:08"},    // m after h is minutes
        {"@DATETIME(h:n:s,%T)", "14:7:8"},
        {"@DATETIME(hhh nnn sss,%T)", "14 07 08"},
        {"@DATETIME(h'm'm,%T)", "14m7"},           // quoted letters do not count
        {"@DATETIME(h yy m,%T)", "14 24 3"},
        {"@DATETIME(hh:mm am/pm,%T)", "02:07 pm"},
        {"@DATETIME(HH:MM AM/PM,%T)", "02:07 PM"},
        {"@DATETIME(h a/p,%T)", "2 p"},
        {"@DATETIME(h A/P,%M)", "12 A"},
        {"@DATETIME(h ampm,%T)", "2 pm"},
        {"@DATETIME(h x a,%T)", "2 x a"},          // any later a makes it 12-hour
        {"@DATETIME(h 'a',%T)", "14 a"},
        {"@DATETIME(h h a,%T)", "14 2 a"},         // only up to the next h
        {"@DATETIME(t|tt,%T)", "2:07 pm|2:07:08 pm"},
        {"@DATETIME(%Q,3/5/2024)", "dd mm 05"},     // the pattern's own quotes
        {"@DATETIME(%O,3/5/2024)", "05 ss"},         // an open quote runs to the end
        // Double quotes written in the pattern itself give their text too, commas and all.
        {"@DATETIME(\"day\" d,3/5/2024)", "day 5"},
        {"@DATETIME(d \"of\" mmmm,3/5/2024)", "5 of March"},
        {"@DATETIME(\"at, %A\" h,%T)", "at, %A 14"},
        {"@DATETIME(yyyy,\"3/5/2024\")", "2024"},   // the date's quotes still go
        {"@DATETIME(\"Today is\" dddd\", \"d mmmm,%T)", "Today is Tuesday, 5 March"},
        {"@DATETIME(yyyy,1/1/500)", "0500"},
        {"@DATETIME(b-x*q,3/5/2024)", "b-x*q"},
    });
}

// A format inserted by ddddd or tt may itself hold such a specifier, which here would insert
// itself for ever. The inner one writes nothing instead: ddddd becomes "d ddddd", giving the day
// and the blank, "5 ".
TEST_F(DateFunctionTest, InsertedFormatsNestOneLevel) {
    host.locale.ShortDateFormat = "d ddddd";
    host.locale.LongTimeFormat = "c";
    CheckAll({
        {"@DATETIME(ddddd,%T)", "5 "},
        {"@DATETIME(tt,%T)", " "},   // c's date and time both write nothing
    });
}

// An empty pattern asks for the stamp and an empty date means the host's clock. A missing or
// two-digit year is completed from that clock too, so 99 becomes 2099. Dates outside 1980 to 2099
// give "0" as their stamp and raise no error.
TEST_F(DateFunctionTest, ValuesAndStamps) {
    CheckAll({
        {"@DATETIME(yyyy-mm-dd hh:nn:ss,)", "2024-03-05 14:07:09"},   // now
        {"@DATETIME(,)", Stamp(2024, 3, 5, 14, 7, 9)},
        {"@DATETIME(,3/5/2024)", Stamp(2024, 3, 5)},
        {"@DATETIME(,3/5)", Stamp(2024, 3, 5)},                      // this year
        {"@DATETIME(,3/5/24)", Stamp(2024, 3, 5)},
        {"@DATETIME(,3/5/99)", Stamp(2099, 3, 5)},                   // this century
        {"@DATETIME(, 3 / 5 / 2024 / )", Stamp(2024, 3, 5)},
        {"@DATETIME(,2/29/2024)", Stamp(2024, 2, 29)},
        {"@DATETIME(,12/31/2099)", Stamp(2099, 12, 31)},
        {"@DATETIME(,1/1/2100)", "0"},
        {"@DATETIME(,12/31/1979)", "0"},
        {"@DATETIME(yyyy,@DATETIME(,7/4/2050))", "2050"},           // a negative stamp
        {"@DATETIME(dd.mm.yyyy hh:nn:ss,%T)", "05.03.2024 14:07:08"},
        {"@DATETIME(,%T)", Stamp(2024, 3, 5, 14, 7, 8)},
    });
}

// A bad date gives an empty value and an error code, yet OkFlag stays true. A stamp's fields are
// checked as well: 0 unpacks to month 0, and 30 February packs without trouble but is no date. In
// the last case the code of the earlier unknown function is kept.
TEST_F(DateFunctionTest, InvalidValues) {
    CheckAll({
        {"@DATETIME(yyyy,0)", "", true, Err::InvalidArgument},            // month 0
        {"@DATETIME(yyyy,x)", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy," + Stamp(2024, 2, 30) + ")", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy," + Stamp(2024, 13, 1) + ")", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy," + Stamp(2024, 1, 1, 24) + ")", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy," + Stamp(2024, 1, 1, 0, 60) + ")", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy,2/30/2024)", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy,13/1/2024)", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy,3/5/2024 10:00)", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy,3/x/2024)", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy,3/)", "", true, Err::InvalidArgument},
        {"@DATETIME(yyyy,3/5/12345)", "", true, Err::InvalidArgument},
        {"@X(1)@DATETIME(yyyy,)", "1)", true, Err::InvalidFunction},    // an earlier error
    });
}

TEST_F(DateFunctionTest, TheLocaleDecidesOrderSeparatorsAndNames) {
    LocaleSettings& locale = host.locale;
    locale.DateSeparator = '.';
    locale.TimeSeparator = '-';
    // The order of day, month and year in this format decides how a typed date is read, so
    // 5.3.2024 is now 5 March.
    locale.ShortDateFormat = "dd/mm/yyyy";
    locale.TimeAMString = "vorm.";
    locale.TimePMString = "nachm.";
    locale.ShortTimeFormat = "hh:mm";
    // Both name tables count from zero: index 2 is March here and Tuesday below, so the week
    // starts with Sunday.
    locale.LongMonthNames[2] = "M\xE4rz";
    locale.ShortDayNames[2] = "Di";
    // In "t ampm" the hour stays 14: the mark after t does not reach into the inserted "hh:mm".
    // The slashes and the colon in patterns and formats come out as the locale's separators.
    CheckAll({
        {"@DATETIME(yyyy-mm-dd,5.3.2024)", "2024-03-05"},   // day first
        {"@DATETIME(yyyy-mm-dd,5.3)", "2024-03-05"},
        {"@DATETIME(ddddd,5.3.2024)", "05.03.2024"},
        {"@DATETIME(ddd d. mmmm,5.3.2024)", "Di 5. M\xE4rz"},
        {"@DATETIME(t ampm,%T)", "14-07 nachm."},
        {"@DATETIME(yyyy,3/5/2024)", "", true, Err::InvalidArgument},   // not a stamp either
    });
    // Changed between two rounds of calls: the settings must be read at each evaluation, and a
    // copy kept from the first round would fail the second.
    locale.DateSeparator = '-';
    locale.ShortDateFormat = "yyyy-MM-dd";
    CheckAll({
        {"@DATETIME(d m yyyy,2024-3-5)", "5 3 2024"},       // year first
        {"@DATETIME(d m yyyy,3-5)", "5 3 2024"},            // then month, day
    });
}

// Upper-case M becomes m, because case does not tell month from minute in these patterns. The era
// mark goes together with the blank after it, and text in single quotes is copied as it is.
TEST(SystemFormats, BecomePatterns) {
    struct Case {
        const char* System;
        const char* Pattern;
    } cases[] = {
        {"M/d/yyyy", "m/d/yyyy"},
        {"dddd, MMMM d, yyyy", "dddd, mmmm d, yyyy"},
        {"dd 'de' MMMM 'De' yyyy", "dd 'de' mmmm 'De' yyyy"},   // quoted text stays
        {"gg yyyy/M/d", "yyyy/m/d"},                            // no eras
        {"yyyy'G'M", "yyyy'G'm"},
    };
    for (const Case& c : cases) EXPECT_EQ(DatePatternFromSystem(c.System), c.Pattern) << c.System;
    EXPECT_EQ(TimePattern(false, false, true), "h:mm AMPM");
    EXPECT_EQ(TimePattern(true, true, false), "hh:mm:ss");
}

}  // namespace
}  // namespace kv
