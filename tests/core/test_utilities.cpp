/*
 * Checks the engine's helpers for converting numbers and text, resolving file names, starting
 * programs, waiting, listing directories and showing message boxes. The conversion tests call the
 * functions directly with tables of input. Tests built on EngineTest prepare fields of the fake
 * host, call the function and then read the host's records or the Engine() state. Several of them
 * change the host between calls, so the order of statements inside a test matters.
 */
#include "EngineFixture.h"
#include "engine/Utilities.h"

namespace kv {
namespace {

// Decimal text must fit a signed 32-bit value, while hex after $ is taken as a bit pattern:
// $FFFFFFFF gives -1 but 2147483648 gives NotANumber. Empty text is 0, yet blanks alone are
// NotANumber. Leading blanks are accepted, trailing ones are not.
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
    // The explicit length keeps the NUL as a second character; passed as a plain literal, the text
    // would end at the 1 and convert.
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
    // A file that exists under the working directory wins over the default directory, which only
    // serves names not found there.
    host.existingFiles = {"here.txt"};
    EXPECT_EQ(ResolveFileName("here.txt"), "C:\\WORK\\here.txt");
}

TEST_F(EngineTest, ShellRunOutcomes) {
    host.exitCode = 3;
    EXPECT_EQ(ShellRun({.Verb = "open", .File = "prog"}, true), 3);
    EXPECT_EQ(ShellRun({.Verb = "open", .File = "prog"}, false), 0);
    // Both runs must give their process handle back, the one that was not waited for as well.
    EXPECT_EQ(host.closedProcesses.size(), 2u);
    EXPECT_EQ(Engine().RunningProcess, 0u);

    // A waited run without an exit code, one without a process of its own, and a failed start all
    // give the same -1.
    host.exitCode.reset();
    EXPECT_EQ(ShellRun({.Verb = "open", .File = "prog"}, true), -1);
    host.shellCreatesProcess = false;   // handed to a program that was already running
    EXPECT_EQ(ShellRun({.Verb = "open", .File = "doc"}, true), -1);
    host.shellSucceeds = false;
    EXPECT_EQ(ShellRun({.Verb = "open", .File = "none"}, false), -1);
}

TEST_F(EngineTest, ShellRunKeepsProcessWhileWaiting) {
    host.processRunsForMs = 300;
    ProcessHandle seen = 0;
    // RunningProcess is set only during the wait, so it has to be sampled from inside the message
    // pump.
    host.onPump = [&] { seen = Engine().RunningProcess; };
    ShellRun({.Verb = "open", .File = "prog"}, true);
    EXPECT_NE(seen, 0u);
    EXPECT_EQ(Engine().RunningProcess, 0u);
}

TEST_F(EngineTest, ShortFileNameFallsBack) {
    // The length 20 is 15 characters of path, the NUL and 4 of junk; the result must stop at the
    // NUL.
    host.shortNames["C:\\Long Name.txt"] = std::string("C:\\LONGNA~1.TXT\0junk", 20);
    // At 130 characters this short name is not accepted, and the caller gets the long name back.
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
    // 100 ms at 10 ms a pump makes 10 calls, plus the one from Delay(0).
    EXPECT_EQ(host.pumpCalls, 11);
}

TEST(ParseAttributeLetters, MaskAndFields) {
    struct Case {
        const char* Letters;
        std::uint16_t Mask;
        bool Name, Size, Time;
    } cases[] = {
        {"", 0, true, false, false},
        {"ZT", 0, false, true, true},
        {"fz", 0, true, true, false},
        {"RH", FileAttribute::ReadOnly | FileAttribute::Hidden, true, false, false},
        {"ADSV",
         FileAttribute::Archive | FileAttribute::Directory | FileAttribute::System |
             FileAttribute::Volume,
         true, false, false},
        {"xyz!", 0, false, true, false},
    };
    // The name is wanted if F is given or if neither Z nor T is. So "ZT" drops it, "fz" keeps it,
    // and "RH" keeps it while setting two mask bits. Unknown letters such as x are skipped.
    for (const Case& c : cases) {
        const DirListing listing = ParseAttributeLetters(c.Letters);
        EXPECT_EQ(listing.AttributeMask, c.Mask) << c.Letters;
        EXPECT_EQ(listing.WantName, c.Name) << c.Letters;
        EXPECT_EQ(listing.WantSize, c.Size) << c.Letters;
        EXPECT_EQ(listing.WantTime, c.Time) << c.Letters;
    }
}

TEST_F(EngineTest, FormatDirEntryFields) {
    DirEntry entry{.Name = "README.TXT",
                   .Attributes = FileAttribute::Archive,
                   .Size = 1200,
                   .Time = 0x5A3C4C21u};
    EXPECT_EQ(FormatDirEntry(ParseAttributeLetters("FZT"), entry),
              "README.TXT|1200|" + NumberToText(0x5A3C4C21));
    EXPECT_EQ(FormatDirEntry(ParseAttributeLetters("T"), entry), NumberToText(0x5A3C4C21));
    // The entry has only the Archive attribute, so a mask asking for ReadOnly filters it out and
    // the text is empty.
    EXPECT_EQ(FormatDirEntry(ParseAttributeLetters("R"), entry), "");
    const DirListing names = ParseAttributeLetters("AF");
    // The flag is read when an entry is formatted, not when the letters are parsed: the same
    // listing gives both kinds of name below.
    Engine().ShortFileNames = true;
    EXPECT_EQ(FormatDirEntry(names, entry), "README.TXT");   // already an 8.3 name
    entry.Name = "Read me first.txt";
    entry.ShortName = "README~1.TXT";
    EXPECT_EQ(FormatDirEntry(names, entry), "README~1.TXT");
    Engine().ShortFileNames = false;
    EXPECT_EQ(FormatDirEntry(names, entry), "Read me first.txt");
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
