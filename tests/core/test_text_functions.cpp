#include "FunctionFixture.h"
#include "engine/Errors.h"

namespace kv {
namespace {

using TextFunctionTest = FunctionTest;

TEST_F(TextFunctionTest, CharactersAndCodes) {
    CheckAll({
        {"@ASC(A)", "65"},
        {"@ASC(\xE9t\xE9)", "233"},     // codes above 127 are not negative
        {"@ASC()", "0"},
        {"@CHR(65)", "A"},
        {"@CHR(321)", "A"},             // low 8 bits
        {"@CHR($E9)", "\xE9"},
        {"@CHR(x)", "\x01", false},     // the low bits of NotANumber
        {"@CR(ab)", "ab\r"},
        {"@TAB()", "\t"},
        {"@UPPER(ab\xE9-z)", "AB\xE9-Z"},
    });
    const Evaluation nul = Eval("@CHR()");
    EXPECT_EQ(nul.Value, std::string(1, '\0'));
}

TEST_F(TextFunctionTest, LengthsAndPositions) {
    CheckAll({
        {"@LEN()", "0"},
        {"@LEN(a b)", "3"},
        {"@POS(b,ABC)", "2"},
        {"@POS(BC,abcbc)", "2"},
        {"@POS(,ABC)", "0"},
        {"@POS(x,ABC)", "0"},
        {"@POS(abcd,abc)", "0"},
    });
}

TEST_F(TextFunctionTest, Substrings) {
    CheckAll({
        {"@SUBSTR(abcdef,2,4)", "bcd"},
        {"@SUBSTR(abcdef,4,2)", ""},
        {"@SUBSTR(abcdef,0,2)", "abc"},     // the count counts from the given start
        {"@SUBSTR(abcdef,-5,2)", "abcdef"},
        {"@SUBSTR(abcdef,5,99)", "ef"},
        {"@SUBSTR(abcdef,7,9)", ""},
        {"@SUBSTR(abcdef,3,3)", "c"},
        {"@SUBSTR(abcdef)", "a"},           // 0 and 0: one character from the start
        {"@SUBSTR(abcdef,-2147483648,2147483647)", "abcdef"},
        {"@SUBSTR(abcdef,x,2)", "abcdef2)", false, Err::InvalidArgument},   // "to" unread
        {"@SUBSTR(abcdef,2,y)", "abcdef", false, Err::InvalidArgument},
    });
}

TEST_F(TextFunctionTest, ComparisonsAndTruth) {
    CheckAll({
        {"@EQUAL(abc,ABC)", "1"},
        {"@EQUAL(abc,abd)", ""},
        {"@EQUAL(abc,abc )", ""},
        {"@EQUAL(,)", "1"},
        {"@EQUAL(\xE9,\xC9)", ""},          // only a to z ignore case
        {"@GREATER(10,9)", "1"},            // numbers compare numerically
        {"@GREATER(10,9x)", ""},            // texts by character code
        {"@GREATER(b,A)", "1"},
        {"@GREATER(E3,5)", ""},             // E3 is the number 0
        {"@GREATER(-1.5,-2)", "1"},
        {"@GREATER(abc,ab)", "1"},          // the longer is greater
        {"@GREATER(ab,abc)", ""},
        {"@GREATER(ABC,abc)", ""},
        {"@GREATER(\xE9,z)", "1"},          // codes compare unsigned
        {"@GREATER(1)", "", true, Err::MissingArgument},
        {"@NOT()", "1"},
        {"@NOT(0)", ""},
        {"@NULL()", "1"},
        {"@ZERO()", "1"},
        {"@ZERO(0)", "1"},
        {"@ZERO($0)", "1"},
        {"@ZERO(7)", ""},
        {"@ZERO(abc)", "", false},
    });
}

TEST_F(TextFunctionTest, OkReportsTheFlagAfterItsArgument) {
    CheckAll({
        {"@OK()", "1"},
        {"@OK(@SUM(1,x))", "", false},
        {"@OK(@SUM(1,2))", "1"},
    });
    // The flag survives from earlier calls in the line.
    EXPECT_EQ(Eval("@DIV(1,0)@OK()").Value, "");
}

TEST_F(TextFunctionTest, KeyTexts) {
    CheckAll({
        {"@KEY(F5)", "\xE8"},
        {"@KEY(f1)", "\xE4"},
        {"@KEY(F12)", "\xEF"},
        {"@KEY(F123)", "\xEF"},         // only two characters are the number
        {"@KEY(home)", "\xF0"},
        {"@KEY(END)", "\xF1"},
        {"@KEY(RIGHT)", "\xF5"},
        {"@KEY(DEL)", "\xF9"},
        {"@KEY(PG)", "\xF6"},           // a fragment: the slot it first occurs in
        {"@KEY(XYZ)", "\xF0"},
        {"@KEY()", "\xF0"},
        {"@KEY(F13)", " ", true, Err::InvalidArgument},
        {"@KEY(FX)", " ", true, Err::InvalidArgument},
        {"@ALT(x)", "\xFEx\xFF"},
        {"@CTRL(%Z)", "\xFC\xFD"},
        {"@SHIFT(@KEY(F1)a)", "\xFA\xE4" "a\xFB"},
    });
}

}  // namespace
}  // namespace kv
