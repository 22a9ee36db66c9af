#include <pthread.h>

#include <functional>
#include <set>

#include "FunctionFixture.h"
#include "engine/Errors.h"
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionTable.h"

namespace kv {
namespace {

TEST_F(FunctionTest, CallsAreRewrittenInTheLine) {
    Var('A') = "a,b";
    Var('Q') = "q\"x";
    Var('R') = "@x(1)";
    struct Case {
        const char* Text;
        const char* Value;
        std::int32_t Code;
    } cases[] = {
        {"@LEN(abc)", "3", Err::None},
        {"@len(abc)", "3", Err::None},
        {"@LEN( abc )", "4", Err::None},   // leading blank skipped, trailing kept
        {"@LEN(\"abc,d\")", "5", Err::None},
        {"@LEN(\"a\"%Q)", "3", Err::None},   // every quote goes, also the variable's
        {"@LEN(\"(x)\")", "3", Err::None},
        {"x@LEN(a,b)y", "x1b)y", Err::None},   // unread arguments stay as text
        {"@LEN((a))", "2)", Err::None},        // parentheses do not nest
        {"@SUM(2,@PROD(3,4))", "14", Err::None},
        {"@LEN(%A)", "3", Err::None},   // a value's comma is not a separator
        {"@LEN(%Z)", "0", Err::None},
        {"a@NOT(x)b", "ab", Err::None},       // empty result: nothing is left
        {"@LEN(abc", "3", Err::None},         // the call runs to the end of the line
        {"@UPPER(%R)", "@X(1)", Err::None},   // a result is not rescanned
        {"@CHR(64)X(1)", "@X(1)", Err::None},
        {"\"me@host(x)\"", "me@host(x)", Err::None},   // quoted "@" is plain text
        {"@LE(abc)", "3", Err::None},                  // a prefix at the function's position
        {"@C(65)", "A", Err::None},
        {"@ASCHR(A)", "65", Err::None},
        {"@NUL(x)", "", Err::None},
        {"@SC(A)", "A)", Err::InvalidFunction},
        {"@X(1)", "1)", Err::InvalidFunction},
        {"@LEN (x)", "x)", Err::InvalidFunction},   // the name is not trimmed
        {"@_A(1)", "1)", Err::InvalidFunction},
        {"@((1)", "1)", Err::InvalidFunction},   // "(" right after "@" is name
        {"@X(1)@LEN(ab)", "1)2", Err::InvalidFunction},
        {"@LEN", "@LEN", Err::FunctionSyntax},
        {"@LEN(", "@LEN(", Err::FunctionSyntax},   // "(" as the last character
        {"me@host.com", "me@host.com", Err::FunctionSyntax},
        {"@LEN(@X)", "3", Err::FunctionSyntax},   // inner has no "(": plain text
    };
    for (const Case& c : cases) {
        const Evaluation e = Eval(c.Text);
        EXPECT_EQ(e.Value, c.Value) << c.Text;
        EXPECT_EQ(e.Code, c.Code) << c.Text;
    }
}

TEST_F(FunctionTest, ParametersGoOnAfterACall) {
    StatementContext ctx = ContextAt("@LEN(a,b), @SUM(1,2)x, @X(1)z");
    EXPECT_EQ(NextParameter(ctx), "1b)");
    EXPECT_EQ(NextParameter(ctx), "3x");
    EXPECT_EQ(NextParameter(ctx), "1)z");
    EXPECT_EQ(Engine().ErrorCode, Err::InvalidFunction);
    EXPECT_EQ(ctx.LineText, "1b), 3x, 1)z");
    EXPECT_EQ(ctx.LineLength, static_cast<std::int32_t>(ctx.LineText.size()));
}

TEST_F(FunctionTest, ArgumentReaders) {
    // Cursor on "(", as a handler starts.
    StatementContext ctx = ContextAt("(,  x ,\"q,\"%A)tail");
    Var('A') = "v)";
    EXPECT_EQ(ArgumentOrDefault(ctx, "def"), "def");
    EXPECT_EQ(NextArgument(ctx), "x ");
    EXPECT_EQ(NextArgument(ctx), "q,v)");   // the variable's ")" does not end it
    EXPECT_EQ(CharAt(ctx, ctx.Cursor), ')');
    EXPECT_EQ(NextArgument(ctx), "");       // after ")" every read is empty
    EXPECT_EQ(ArgumentOrDefault(ctx, "d"), "d");
    EXPECT_EQ(CharAt(ctx, ctx.Cursor), ')');

    struct Case {
        const char* Text;
        std::int32_t Value;
        bool Ok;
    } integers[] = {{"()", 0, true},       {"(12)", 12, true},   {"( -5)", -5, true},
                    {"($1f)", 31, true},    {"(5 )", NotANumber, false},
                    {"(x)", NotANumber, false}, {"(-32767)", NotANumber, false}};
    for (const Case& c : integers) {
        StatementContext k = ContextAt(c.Text);
        Engine().OkFlag = !c.Ok;
        EXPECT_EQ(IntegerArgument(k), c.Value) << c.Text;
        EXPECT_EQ(Engine().OkFlag, c.Ok) << c.Text;
    }
}

// Each name's position in its packed string is checked with the other tables.
TEST(FunctionTable, EveryNameFindsItsHandler) {
    std::set<std::string_view> names;
    for (const FunctionName& entry : FunctionNames()) {
        EXPECT_NE(entry.Handler, nullptr) << entry.Name;
        EXPECT_EQ(FindFunction(entry.Name), entry.Handler) << entry.Name;
        names.insert(entry.Name);
    }
    EXPECT_EQ(names.size(), 61u);
    EXPECT_EQ(FindFunction("NOT"), FindFunction("NULL"));
}

std::string NestedLengths(std::int32_t depth) {
    std::string text;
    for (std::int32_t k = 0; k < depth; ++k) text += "@LEN(";
    text += 'x';
    text.append(static_cast<std::size_t>(depth), ')');
    return text;
}

// Runs the work on a thread with a stack as large as the programs reserve for
// the engine (the sanitizers' frames are larger than a release build's).
void OnEngineSizedStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, std::size_t{256} << 20);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// Deep nesting ends the line with a script error instead of exhausting the stack.
TEST_F(EngineTest, CallsNestedBeyondTheLimitEndTheRunWithAnError) {
    struct Case {
        std::int32_t Depth;
        std::int32_t Code;
        std::int32_t Line;
    } cases[] = {
        {6000, Err::None, 3},
        {MaxCallDepth, Err::None, 3},
        {MaxCallDepth + 1, Err::NestedTooDeeply, 2},
        {100000, Err::NestedTooDeeply, 2},
    };
    for (const Case& c : cases) {
        Var('A').clear();
        FinishCall finish{};
        OnEngineSizedStack([&] {
            finish = Run({"%A = before", "%A = " + NestedLengths(c.Depth), "%B = after"});
        });
        EXPECT_EQ(finish.Code, c.Code) << c.Depth;
        EXPECT_EQ(finish.Line, c.Line) << c.Depth;
        EXPECT_EQ(Var('A'), c.Code == Err::None ? "1" : "before") << c.Depth;
    }
}

}  // namespace
}  // namespace kv
