/*
 * These tests cover how the engine takes a statement's text apart and stores the pieces.
 * Parameters are read one after another from a StatementContext, whose position moves on with each
 * read, so the order of calls matters. Failures show up in Engine().ErrorCode, which the tests set
 * back by hand where an earlier code would blur the next check. The last test runs whole script
 * lines to compare two ways of assigning the same value.
 */
#include "EngineFixture.h"
#include "engine/Errors.h"

namespace kv {
namespace {

// Reads every parameter of a text the way a handler would.
std::vector<std::string> ReadAll(const std::string& text, int count) {
    // One context serves all the reads, so each call goes on where the one before stopped. Reading
    // past the end yields empty strings, which lets a row ask for more parameters than its text
    // holds.
    StatementContext ctx = ContextAt(text);
    std::vector<std::string> values;
    for (int k = 0; k < count; ++k) values.push_back(NextParameter(ctx));
    return values;
}

using Strings = std::vector<std::string>;

// %C holds "no" so that a second evaluation of %B would show. Variable names are one character
// long: %AB is the value of A followed by a plain B. Quotes are taken out after insertion, so in
// "t"%Q the quote inside Q's value goes too, whereas x%Qy keeps it because its own text has none.
TEST_F(EngineTest, NextParameterSplitsAndEvaluates) {
    Var('A') = "x,y";
    Var('B') = "%C";
    Var('C') = "no";
    Var('Q') = "q\"q";
    struct Case {
        const char* Text;
        Strings Expected;
    } cases[] = {
        {"%A, z", {"x,y", "z"}},                         // inserted text is not split
        {"%B", {"%C", ""}},                              // nor evaluated again
        {"100%", {"100%", ""}},
        {"50% off, %0", {"50% off", "%0"}},
        {"a\"b\"c", {"abc", ""}},
        {"say \"hi there\"", {"say hi there", ""}},
        {"\"Hello, world\", next", {"Hello, world", "next"}},
        {"a,,b", {"a", "", "b"}},
        {"a,   ,b", {"a", "", "b"}},
        {"  lead, trail  ", {"lead", "trail  "}},
        {" ", {" ", ""}},
        {"\"open, never closed", {"open, never closed", ""}},
        {"\"%A\"", {"%A", ""}},                          // quoted stretch is plain text
        {"x%Qy, \"z\"", {"xq\"qy", "z"}},
        {"\"t\"%Q", {"tqq", ""}},                        // all quotes go once any is seen
        {"%AB", {"x,yB", ""}},
        {"%a", {"x,y", ""}},
        {"%Z%Z|", {"|", ""}},                             // empty values vanish
    };
    // The length of the expected list sets how many reads are made; a closing "" in a row
    // therefore checks a read beyond the last parameter.
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.Text, static_cast<int>(c.Expected.size())), c.Expected) << c.Text;
}

// The same context is read three times: the empty text before the comma, then x, then past the
// end. An empty parameter takes the default without raising an error; only the required read sets
// the code.
TEST_F(EngineTest, ParameterDefaultsAndRequired) {
    StatementContext ctx = ContextAt(",x");
    EXPECT_EQ(ParameterOrDefault(ctx, "def"), "def");
    EXPECT_EQ(Engine().ErrorCode, Err::None);
    EXPECT_EQ(RequiredParameter(ctx), "x");
    EXPECT_EQ(Engine().ErrorCode, Err::None);
    EXPECT_EQ(RequiredParameter(ctx), "");
    EXPECT_EQ(Engine().ErrorCode, Err::MissingParameter);
}

// Targets are 1 to 9 and capital A to Z, though a lower-case letter is fine for reading. The
// characters : @ and [ sit directly beside those ranges in ASCII and catch a bound that is off by
// one.
TEST_F(EngineTest, AssignVariableTargets) {
    struct Case {
        const char* Target;
        std::int32_t Code;
    } cases[] = {{"%1", Err::None},
                 {"%9", Err::None},
                 {"%A", Err::None},
                 {"%Z", Err::None},
                 {"%ZZ", Err::None},
                 {"%0", Err::InvalidVariable},
                 {"%a", Err::InvalidVariable},
                 {"%", Err::InvalidVariable},
                 {"%:", Err::InvalidVariable},
                 {"%@", Err::InvalidVariable},
                 {"%[", Err::InvalidVariable}};
    for (const Case& c : cases) {
        // A code left by a refused target would let the following refusals pass without being
        // tested.
        Engine().ErrorCode = Err::None;
        AssignVariable(c.Target, "v");
        EXPECT_EQ(Engine().ErrorCode, c.Code) << c.Target;
    }
    EXPECT_EQ(Var('Z'), "v");
    // The last row of the table left InvalidVariable behind, the very code expected next.
    Engine().ErrorCode = Err::None;
    AssignVariable("EDIT1", "v");   // no dialog showing: the value has nowhere to go
    EXPECT_EQ(Engine().ErrorCode, Err::InvalidVariable);
    Dialog().DialogShowing = true;
    AssignVariable("EDIT1", "v");   // no such control
    EXPECT_EQ(Engine().ErrorCode, Err::InvalidVariable);
}

// Pieces and targets are paired by position. An empty target uses up its piece, so in %A;;%C the b
// is dropped and c still reaches %C. A separator inside closed quotes does not split, but an
// unclosed quote protects nothing.
TEST_F(EngineTest, SplitIntoVariablesRules) {
    struct Case {
        const char* Text;
        const char* Targets;
        Strings Expected;   // %A, %B, %C afterwards
    } cases[] = {
        {"a|b|c", "%A;%B", {"a", "b", "-"}},
        {"a", "%A;%B", {"a", "-", "-"}},
        {"a||c", "%A;%B;%C", {"a", "", "c"}},
        {"\"x|y\"|z", "%A;%B", {"x|y", "z", "-"}},
        {"   a", "%A", {"a", "-", "-"}},
        {"a|b|c", "%A;;%C", {"a", "-", "c"}},
        {"\"x|y|z", "%A;%B", {"x", "y", "-"}},
        {"", "%A", {"-", "-", "-"}},
    };
    for (const Case& c : cases) {
        // The dash tells a variable that was never assigned from one that was given an empty
        // piece: "a" leaves %B at "-", "a||c" makes it empty.
        Var('A') = Var('B') = Var('C') = "-";
        SplitIntoVariables(c.Text, c.Targets, '|');
        EXPECT_EQ((Strings{Var('A'), Var('B'), Var('C')}), c.Expected) << c.Text;
    }
}

// The result is a position counted from 1 in the packed names, compared without regard to case.
// FILENAME, STYLE, FIELDSEP and REGBUF take 8 + 5 + 8 + 6 = 27 characters, so SLEEP starts at 28.
// Not found is 0 without an error; an empty keyword is -1 with one.
TEST_F(EngineTest, FindSubKeywordByPosition) {
    const std::string packed = "FILENAMESTYLEFIELDSEPREGBUFSLEEPTIME";
    EXPECT_EQ(FindSubKeyword("sleep", packed), 28);
    EXPECT_EQ(FindSubKeyword("TIME", packed), 33);
    EXPECT_EQ(FindSubKeyword("nothing", packed), 0);
    EXPECT_EQ(Engine().ErrorCode, Err::None);
    EXPECT_EQ(FindSubKeyword("", packed), -1);
    EXPECT_EQ(Engine().ErrorCode, Err::MissingParameter);
}

// Slots 1 to 4 take the numbers; slot 0 is not looked at here.
TEST_F(EngineTest, ReadFourNumbersMapsInvalidToMinusOne) {
    StatementContext ctx = ContextAt("10, x, , 40");
    FourNumbers numbers{};
    ReadFourNumbers(ctx, numbers);
    EXPECT_EQ(numbers[1], 10);
    EXPECT_EQ(numbers[2], -1);
    EXPECT_EQ(numbers[3], 0);
    EXPECT_EQ(numbers[4], 40);
    // A written -32767 ends up as -1 just like unreadable text, although @SUM accepts it as a
    // number.
    StatementContext literal = ContextAt("-32767");
    ReadFourNumbers(literal, numbers);
    EXPECT_EQ(numbers[1], -1);
}

// The nines show that with an error already pending the slots are not written at all, not even
// with 0 or -1.
TEST_F(EngineTest, ReadFourNumbersStopsAtError) {
    StatementContext ctx = ContextAt("1,2,3,4");
    FourNumbers numbers{0, 9, 9, 9, 9};
    Engine().ErrorCode = Err::InvalidFunction;
    ReadFourNumbers(ctx, numbers);
    EXPECT_EQ(numbers[1], 9);
}

// A value that starts with the target's own text is appended in place; it
// must give what the same value gives assigned to another variable. In the
// values, $ stands for the target's reference and ~ for it in lower case.
TEST_F(EngineTest, AppendingToItselfGivesWhatAnyAssignmentGives) {
    const std::vector<std::string> values = {
        "$%B",  "~%B",       "  $%B",        "$",         "$\"q,r\"%B",    "$,%B",     "$\"",
        "$%Z",  "$@LEN(%B)", "$%C%A%D",      "$ \"x\" y", "$%Q",           "$%B, rest",
        "$\"@LEN(x)\"",     "x$",
    };
    // Builds the same statement for either target: "$%B" becomes "%A = %A%B" or "%D = %D%B". Each
    // call sets the variables again because the previous run changed its target.
    auto runWith = [&](char target, const std::string& value) {
        Var('A') = "a\"b,c";
        // This value looks like a reference itself, so evaluating inserted text a second time
        // would alter the result.
        Var('B') = "%B@";
        Var('C') = "c";
        Var('Q') = "\"";
        // D must equal A at the start, otherwise $ would stand for different texts in the two
        // runs.
        Var('D') = Var('A');
        std::string line = std::string("%") + target + " = ";
        for (char c : value) {
            if (c == '$') line += std::string("%") + target;
            else if (c == '~') line += std::string("%") + static_cast<char>(target - 'A' + 'a');
            else line += c;
        }
        EXPECT_EQ(Run({line}).Code, Err::None) << line;
        return Var(target);
    };
    // The two runs are compared with each other, so no row needs a written-out result.
    for (const std::string& value : values) EXPECT_EQ(runWith('A', value), runWith('D', value)) << value;
}

}  // namespace
}  // namespace kv
