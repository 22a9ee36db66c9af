// Lines run from their worked-out forms must do exactly what reading their
// text does, and always from the text the engine holds now.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Extensions.h"
#include "engine/Lifecycle.h"
#include "engine/RunOutcome.h"

namespace kv {
namespace {

class LineFormsTest : public EngineTest {
protected:
    void TearDown() override {
        SetDebug(false);
        InstallLanguage();
        EngineTest::TearDown();
    }

    struct End {
        std::string A;
        bool Ok;
        std::int32_t Code;
        bool operator==(const End&) const = default;
    };

    // Runs the lines from a fresh start with %B = 5 and OkFlag set.
    End RunFresh(const std::vector<std::string>& lines) {
        PrepareRun("");
        Var('B') = "5";
        const FinishCall finish = Run(lines);
        return {Var('A'), Engine().OkFlag, finish.Code};
    }
};

TEST_F(LineFormsTest, ARunSeesTheLinesAsTheyAreNow) {
    // The same line numbers and lengths, other texts: nothing worked out for
    // the first run may serve the second.
    struct Case {
        std::vector<std::string> first, second;
        std::string firstA, secondA;
    };
    const Case cases[] = {
        {{"%A = one"}, {"%A = two"}, "one", "two"},
        {{"%A = %B"}, {"%A = %C"}, "5", ""},
        {{"%A = @SUCC(1)"}, {"%A = @PRED(1)"}, "2", "0"},
        {{"IF %B", "%A = in", "END"}, {"IF %C", "%A = in", "END"}, "in", ""},
        {{"%A = 0", "REPEAT", "%A = @SUCC(%A)", "UNTIL @EQUAL(%A,3)"},
         {"%A = 0", "REPEAT", "%A = @SUCC(%A)", "UNTIL @EQUAL(%A,5)"}, "3", "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunFresh(c.first).A, c.firstA) << c.first.back();
        EXPECT_EQ(RunFresh(c.second).A, c.secondA) << c.second.back();
    }
}

TEST_F(LineFormsTest, ContinueRunsTheEditedText) {
    // As the environment steps: each step takes a fresh copy of the editor's lines.
    SetDebug(true);
    std::vector<std::string> lines = {"%A = 0", "REPEAT", "%A = @SUCC(%A)", "UNTIL @EQUAL(%A,100)", "%B = after"};
    PrepareRun("");
    RunGuarded(lines);   // %A = 0
    // REPEAT, then the loop's two lines twice: paused before the third @SUCC.
    for (int step = 0; step < 5; ++step) RunGuarded(lines);
    EXPECT_EQ(Var('A'), "2");
    EXPECT_EQ(Engine().CurrentLine, 2);
    // The loop's lines, each run already, are edited while it is paused.
    lines[2] = "%A = @PRED(%A)";
    lines[3] = "UNTIL @EQUAL(%A,1)";
    RunGuarded(lines);
    EXPECT_EQ(Var('A'), "1");
    RunGuarded(lines);
    EXPECT_EQ(Engine().CurrentLine, 4) << "the edited UNTIL ends the loop";
}

TEST_F(LineFormsTest, CallsRunFromTheirFormsAsFromTheLine) {
    // The same lines run twice: with the pure functions the forms call, and
    // with none, so that every call is read from the line.
    const std::vector<std::string> lines = {
        "%A = @SUCC(%B)x",       "%A = @SUCC( 7)",        "%A = @SUCC(7 )",
        "%a = @succ(%b)",        "%A = @SUCC(2147483647)", "%A = @PRED(-2147483648)",
        "%A = @SUCC(x)",         "%A = @SUCC()",          "%A = @SUCC($7FFFFFFE)",
        "%A = @SUCC(-5)",        "%A = @SUCC(+5)",        "%A = @SUCC(5",
        "%A = @SUCC(5))",        "%A = @SUCC(%B),more",   "%A = @SUCC(%B%B)",
        "%A = @SUCC(\"5\")",     "%A=@SUCC(1)",           "%A == @SUCC(1)",
        "%A = @SUM(1,%B)",       "%A = @SUM(x,2)",        "%A = @SUM(2,x)",
        "%A = @DIFF(1, 2)",      "%A = @PROD(65536,65536)", "%A = @DIV(7,0)",
        "%A = @DIV(-7,2)",       "%A = @SUM(1)",          "%A = @SUM(1,2,3)",
        "%A = @EQUAL(abc,ABC)",  "%A = @EQUAL(%B, 5)",    "%A = @EQUAL(,)",
        "%A = @EQUAL(a,b)tail",  "%A = @EQUAL(%B,%Z)",    "%A = @EQUAL(5,%B)%B",
        "%A = %B@SUCC(1)",       "%A = @SUCC(1)@SUCC(2)", "%A = @SUCC (1)",
    };
    const std::vector<std::vector<std::string>> conditions = {
        {"IF @EQUAL(%B,5)", "%A = yes", "END"},
        {"IF @EQUAL(%B,6) ", "%A = yes", "END"},
        {"IF @SUCC(-1)", "%A = yes", "END"},
        {"IF @SUCC(x) ", "%A = yes", "END"},
        {"%A = 0", "REPEAT", "%A = @SUCC(%A)", "UNTIL @EQUAL(%A,4)tail"},
        {"%A = 0", "REPEAT", "%A = @SUCC(%A)", "UNTIL @EQUAL(%A,%B)"},
    };
    std::vector<std::vector<std::string>> scripts;
    for (const std::string& line : lines) scripts.push_back({line});
    scripts.insert(scripts.end(), conditions.begin(), conditions.end());

    std::vector<End> fromForms;
    for (const auto& script : scripts) fromForms.push_back(RunFresh(script));

    EngineExtensions withoutPure = Extensions();
    withoutPure.FindPureFunction = nullptr;
    InstallExtensions(withoutPure);
    for (std::size_t k = 0; k < scripts.size(); ++k) {
        const End fromLine = RunFresh(scripts[k]);
        EXPECT_EQ(fromForms[k], fromLine)
            << scripts[k].front() << ": forms gave [" << fromForms[k].A << "] ok " << fromForms[k].Ok
            << " code " << fromForms[k].Code << ", the line [" << fromLine.A << "] ok " << fromLine.Ok
            << " code " << fromLine.Code;
    }
}

}  // namespace
}  // namespace kv
