/*
 * Tables of calls and expected texts pin how the number functions read, compute and write. The
 * first four tests go through the fixture's CheckAll, where a third value of false marks a call
 * that must fail; the text beside it is then what stays unread, such as "5)" once x is refused in
 * @SUM(x,5). The last two tests call ParseReal and FormatGeneral directly, the reading and writing
 * rules on their own.
 */
#include "FunctionFixture.h"
#include "functions/NumberFormat.h"

namespace kv {
namespace {

using NumberFunctionTest = FunctionTest;

// Integers are signed 32-bit and a result outside that range fails instead of wrapping: 65536 *
// 65536 is 2^32, and -2147483648 / -1 would be one above the maximum. Hexadecimal fills all 32
// bits, so $FFFFFFFF reads as -1 and adding 1 gives 0. Division cuts toward zero, so -7 / 2 is -3
// and not -4.
TEST_F(NumberFunctionTest, IntegerArithmetic) {
    CheckAll({
        {"@SUM(2,3)", "5"},
        {"@SUM($10,1)", "17"},
        {"@SUM( 5,1)", "6"},
        {"@SUM(5 ,1)", "1)", false},            // a trailing blank is no number
        {"@SUM(,1)", "1)", false},              // nor is the empty text
        {"@SUM(x,5)", "5)", false},             // the second stays unread
        {"@SUM(2147483647,1)", "", false},
        {"@SUM(-2147483648,-1)", "", false},
        {"@SUM($FFFFFFFF,1)", "0"},
        {"@SUM(-32767,0)", "-32767"},           // a real number here, not NotANumber
        {"@DIFF(3,5)", "-2"},
        {"@DIFF(-2147483648,1)", "", false},
        {"@PROD(-4,5)", "-20"},
        {"@PROD(65536,65536)", "", false},
        {"@DIV(7,-2)", "-3"},
        {"@DIV(-7,2)", "-3"},
        {"@DIV(1,0)", "", false},
        {"@DIV(-2147483648,-1)", "", false},
        {"@SUCC(41)", "42"},
        {"@SUCC(2147483647)", "", false},
        {"@PRED(+0)", "-1"},
        {"@PRED(-2147483648)", "", false},
        {"@PRED()", "", false},
    });
}

// Results carry 15 significant digits, which is why 0.1 + 0.2 shows as 0.3 although the binary sum
// lies slightly above it. E3 has no digits before the exponent and counts as 0, so adding 1 gives
// 1.
TEST_F(NumberFunctionTest, RealArithmetic) {
    CheckAll({
        {"@FADD(0.1,0.2)", "0.3"},
        {"@FADD(1.5,1)", "2.5"},
        {"@FADD(5.,1)", "1)", false},
        {"@FADD(.5,5.E1)", "50.5"},
        {"@FADD(E3,1)", "1"},
        {"@FADD(1,1 )", "", false},
        {"@FSUB(1,3)", "-2"},
        {"@FMUL(1E200,1E200)", "", false},      // overflow
        {"@FMUL(1E-200,1E-200)", "0"},          // underflow is zero
        {"@FDIV(1,3)", "0.333333333333333"},
        {"@FDIV(2,3)", "0.666666666666667"},
        {"@FDIV(1,0)", "", false},
        {"@FDIV(0,0)", "", false},
        {"@FLN(0)", "", false},
        {"@FLN(-1)", "", false},
        {"@FLN(1)", "0"},
        {"@FEXP(1)", "2.71828182845905"},
        {"@FEXP(1000)", "", false},
        {"@FEXP(x)", "", false},
    });
}

// Only the digits after the layout's point matter; 8.3 pads nothing. Rounding works on the exact
// binary value: 0.125 is a true half and goes up, while 0.145 is stored just below one. Doubles
// near 123456789012345678 lie 16 apart, so that number is held, and written, as
// 123456789012345680. From 1E18 on the layout gives way to scientific form.
TEST_F(NumberFunctionTest, FormatLayouts) {
    CheckAll({
        {"@FORMAT(3.14159,.2)", "3.14"},
        {"@FORMAT(2,.0)", "2"},
        {"@FORMAT(-0.5,8.3)", "-0.500"},
        {"@FORMAT(1,x)", "", false},
        {"@FORMAT(1,-.2)", "", false},
        {"@FORMAT(1,1.2.3)", "", false},
        {"@FORMAT(1,)", "1.00"},                // no layout: two decimals
        {"@FORMAT(1,12)", "1.00"},              // a width alone changes nothing
        {"@FORMAT(1,.)", "1.00"},
        {"@FORMAT(1,.19)", "1.00"},             // above 18: two
        {"@FORMAT(0.1,.18)", "0.100000000000000006"},
        {"@FORMAT(2.5,.0)", "3"},               // exactly halfway: away from zero
        {"@FORMAT(-2.5,.0)", "-3"},
        {"@FORMAT(0.125,.2)", "0.13"},
        {"@FORMAT(0.145,.2)", "0.14"},          // 0.14499999... in binary
        {"@FORMAT(9.996,.2)", "10.00"},
        {"@FORMAT(-0.001,.2)", "0.00"},         // no sign on a zero
        {"@FORMAT(123456789012345678,.1)", "123456789012345680.0"},
        {"@FORMAT(1E18,.2)", "1E18"},
        {"@FORMAT(-1234567890123456789012,.2)", "-1.23456789012345677E21"},
        {"@FORMAT(x,.2)", ".2)", false},        // the layout stays unread
    });
}

// The separator applies to writing only; reading still wants a point. The inner call of the last
// row yields 2,5, which the outer @FADD refuses as a number.
TEST_F(NumberFunctionTest, TheLocaleDecimalSeparatorIsWritten) {
    host.locale.DecimalSeparator = ',';
    CheckAll({
        {"@FADD(1.5,1)", "2,5"},
        {"@FADD(1,5E-5)", "1,00005"},
        {"@FDIV(1,3E20)", "3,33333333333333E-21"},
        {"@FORMAT(3.14159,.3)", "3,142"},
        {"@FADD(@FADD(1.5,1),1)", "1)", false},   // its own result cannot be read back
    });
}

// Blanks may lead but not trail. A point needs a digit or an exponent after it, so 5. is refused
// while 5.E3 is 5000. Too large a value is refused, too small a one becomes 0.
TEST(RealReading, StrictGrammar) {
    struct Case {
        const char* Text;
        bool Valid;
        double Value;
    } cases[] = {
        {"1", true, 1},        {"  -1.5", true, -1.5}, {"+.5", true, 0.5},
        {"5.E3", true, 5000},  {"E3", true, 0},        {".E3", true, 0},
        {"1e-2", true, 0.01},  {"1E+2", true, 100},    {"007", true, 7},
        {"1e-400", true, 0},   {"0.000e999999999", true, 0},
        {"", false, 0},        {" ", false, 0},        {"+", false, 0},
        {".", false, 0},       {"5.", false, 0},       {"1 ", false, 0},
        {"1.2.3", false, 0},   {"1e", false, 0},       {"1e+", false, 0},
        {"--1", false, 0},     {"$10", false, 0},      {"1,5", false, 0},
        {"inf", false, 0},     {"nan", false, 0},      {"1e400", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -99, so a ParseReal that reports success without storing a value is
        // caught.
        double value = -99;
        EXPECT_EQ(ParseReal(c.Text, value), c.Valid) << c.Text;
        // The 0 in the refused rows is a filler; what the variable holds after a refusal is left
        // open.
        if (c.Valid) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
}

// With 15 digits, values from 1E-4 up to just below 1E15 are written in fixed form and others in
// scientific form, with the exponent judged after rounding. The row 1234567890123445 tells the
// halfway rules apart: rounding to even would end in 344, away from zero gives 345.
TEST(GeneralNumberFormat, FixedOrScientificByExponent) {
    struct Case {
        double Value;
        const char* Text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1e20, "1E20"},
        {1e-5, "1E-5"},
        {1e-4, "0.0001"},
        {0.00012345, "0.00012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {-2.5e-10, "-2.5E-10"},
        {1.5e300, "1.5E300"},
        {0.9999999999999999, "1"},                  // rounding carries into a new digit
        {1234567890123455.0, "1.23456789012346E15"},  // exact halves go away from zero
        {1234567890123445.0, "1.23456789012345E15"},
        {100, "100"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.Value, 15, '.'), c.Text) << c.Text;
}

}  // namespace
}  // namespace kv
