#include "EngineFixture.h"
#include "engine/Utilities.h"

namespace kv {
namespace {

TEST(TextToNumber, Conversions) {
    struct Case {
        const char* Text;
        std::int32_t Value;
    } cases[] = {
        {"", 0},           {"12", 12},        {"+12", 12},        {"  12", 12},
        {"-5", -5},        {"$1F", 31},       {"$1f", 31},        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},             {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},           {"12a", NotANumber}, {"12 ", NotANumber},
        {"abc", NotANumber}, {"-$5", NotANumber}, {"2147483648", NotANumber},
        {"-2147483649", NotANumber},          {"$", NotANumber},   {"-", NotANumber},
        {"   ", NotANumber}, {"$123456789", NotANumber},          {"99999999999999999999", NotANumber},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToNumber(c.Text), c.Value) << "'" << c.Text << "'";
    EXPECT_EQ(TextToNumber(std::string("1\0", 2)), NotANumber);
}

TEST(NumberToText, Decimal) {
    EXPECT_EQ(NumberToText(0), "0");
    EXPECT_EQ(NumberToText(-42), "-42");
    EXPECT_EQ(NumberToText(INT32_MIN), "-2147483648");
}

TEST(TextUpToNul, Cuts) {
    EXPECT_EQ(TextUpToNul(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(TextUpToNul("abc"), "abc");
}

TEST_F(EngineTest, ResolveFileNameUsesDefaultDirectoryOnce) {
    host.settingsText["Program\\DefaultDir"] = "C:\\Scripts";
    EXPECT_EQ(ResolveFileName("DEFAULT.INI"), "C:\\Scripts\\DEFAULT.INI");
    host.settingsText["Program\\DefaultDir"] = "D:\\Other";
    EXPECT_EQ(ResolveFileName("x.txt"), "C:\\Scripts\\x.txt");   // kept from the first read
    host.existingFiles = {"here.txt"};
    EXPECT_EQ(ResolveFileName("here.txt"), "C:\\WORK\\here.txt");
}

TEST_F(EngineTest, ShellRunOutcomes) {
    host.exitCode = 3;
    EXPECT_EQ(ShellRun("open", "prog", "", true, 5, ""), 3);
    EXPECT_EQ(ShellRun("open", "prog", "", false, 5, ""), 0);
    EXPECT_EQ(host.closedProcesses.size(), 2u);
    EXPECT_EQ(Engine().RunningProcess, 0u);

    host.exitCode.reset();
    EXPECT_EQ(ShellRun("open", "prog", "", true, 5, ""), -1);
    host.shellCreatesProcess = false;   // handed to a program that was already running
    EXPECT_EQ(ShellRun("open", "doc", "", true, 5, ""), -1);
    host.shellSucceeds = false;
    EXPECT_EQ(ShellRun("open", "none", "", false, 5, ""), -1);
}

TEST_F(EngineTest, ShellRunKeepsProcessWhileWaiting) {
    host.processRunsForMs = 300;
    ProcessHandle seen = 0;
    host.onPump = [&] { seen = Engine().RunningProcess; };
    ShellRun("open", "prog", "", true, 5, "");
    EXPECT_NE(seen, 0u);
    EXPECT_EQ(Engine().RunningProcess, 0u);
}

TEST_F(EngineTest, ShortFileNameFallsBack) {
    host.shortNames["C:\\Long Name.txt"] = std::string("C:\\LONGNA~1.TXT\0junk", 20);
    host.shortNames["C:\\deep"] = std::string(130, 'x');
    EXPECT_EQ(ShortFileName("C:\\Long Name.txt"), "C:\\LONGNA~1.TXT");
    EXPECT_EQ(ShortFileName("C:\\missing"), "C:\\missing");
    EXPECT_EQ(ShortFileName("C:\\deep"), "C:\\deep");
}

TEST_F(EngineTest, DelayPumpsUntilTimePassed) {
    Delay(0);
    EXPECT_EQ(host.pumpCalls, 1);
    host.msPerPump = 10;
    Delay(100);
    EXPECT_EQ(host.pumpCalls, 11);
}

TEST(ParseAttributeLetters, MaskAndFields) {
    struct Case {
        const char* Letters;
        std::uint16_t Mask;
        bool Name, Size, Time;
    } cases[] = {
        {"", 0, true, false, false},    {"ZT", 0, false, true, true},
        {"fz", 0, true, true, false},   {"RH", 3, true, false, false},
        {"ADSV", 60, true, false, false}, {"xyz!", 0, false, true, false},
    };
    for (const Case& c : cases) {
        StatementContext ctx;
        EXPECT_EQ(ParseAttributeLetters(ctx, c.Letters), c.Mask) << c.Letters;
        EXPECT_EQ(ctx.AttributeMask, c.Mask);
        EXPECT_EQ(ctx.WantName, c.Name) << c.Letters;
        EXPECT_EQ(ctx.WantSize, c.Size) << c.Letters;
        EXPECT_EQ(ctx.WantTime, c.Time) << c.Letters;
    }
}

TEST_F(EngineTest, FormatDirEntryFields) {
    StatementContext ctx;
    ctx.Search = {0x5A3C4C21u, 1200, 32, "README.TXT"};
    ParseAttributeLetters(ctx, "FZT");
    EXPECT_EQ(FormatDirEntry(ctx), "README.TXT|1200|" + NumberToText(0x5A3C4C21));
    ParseAttributeLetters(ctx, "T");
    EXPECT_EQ(FormatDirEntry(ctx), NumberToText(0x5A3C4C21));
    ParseAttributeLetters(ctx, "R");
    EXPECT_EQ(FormatDirEntry(ctx), "");
    ParseAttributeLetters(ctx, "AF");
    Engine().ShortFileNames = true;
    EXPECT_EQ(FormatDirEntry(ctx), "README.TXT");   // already an 8.3 name
    ctx.Search.Name = "Read me first.txt";
    ctx.Search.ShortName = "README~1.TXT";
    EXPECT_EQ(FormatDirEntry(ctx), "README~1.TXT");
    Engine().ShortFileNames = false;
    EXPECT_EQ(FormatDirEntry(ctx), "Read me first.txt");
}

TEST_F(EngineTest, WarningAndQuestionBoxesUseApplicationTitle) {
    host.boxAnswers = {BoxButton::Ok, BoxButton::No};
    ShowWarning("w");
    EXPECT_FALSE(AskYesNo("q"));
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].Caption, "Kestovane");
    EXPECT_EQ(host.boxes[0].Style, BoxStyle::Warning);
    EXPECT_EQ(host.boxes[1].Style, BoxStyle::YesNoQuestion);
}

}  // namespace
}  // namespace kv
