/*
 * Runs FILE and DIRECTORY lines against a fake host with its own files, directories, clock and
 * locale. Two results are checked separately: the returned code reports faulty parameters, while
 * OkFlag reports whether the operation itself worked. The fixtures build on each other, from
 * FileCommandTest with two directories and a fixed clock to SetDateTest, which adds a dated a.txt.
 * Within a test the lines share the host's state, so their order can matter.
 */
#include <cstdio>

#include "EngineFixture.h"
#include "engine/Errors.h"
#include "support/DateTime.h"

namespace kv {
namespace {

// Gives the packed 32-bit form that the fake files store. It keeps seconds in steps of two, so an
// odd second comes back one lower.
std::uint32_t StampOf(int year, int month, int day, int hour, int minute, int second) {
    return static_cast<std::uint32_t>(PackStamp({year, month, day, hour, minute, second, 0}));
}

// A stamp as "yyyy-mm-dd hh:nn:ss", so that a failure shows what was set.
std::string Written(std::uint32_t stamp) {
    LocalDateTime v;
    // A stamp that holds no date becomes a text too, so a comparison fails with a readable value
    // instead of using unset fields.
    if (!UnpackStamp(static_cast<std::int32_t>(stamp), v)) return "invalid " + std::to_string(stamp);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", v.Year, v.Month, v.Day,
                  v.Hour, v.Minute, v.Second);
    return text;
}

class FileCommandTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Relative names resolve against C:\WORK, and C:\x serves as a second place to copy and
        // move to. Several directory tests expect exactly these two entries when nothing was
        // created.
        host.directories = {"C:\\WORK", "C:\\x"};
        // The clock supplies the year for dates written without one: "3/4" becomes 2024-03-04.
        host.now = {2024, 3, 5, 14, 7, 9, 0};
    }

    std::string ContentOf(const std::string& path) {
        FakeHost::FakeFile* file = host.FindFile(path);
        // A missing file yields a marker that no test uses as content, so it cannot be mistaken
        // for an empty file.
        return file ? file->Content : "<missing>";
    }

};

TEST_F(FileCommandTest, CopyOverwritesUnlessWarnOverwrite) {
    struct Case {
        const char* Line;
        const char* Destination;   // b.txt's content afterwards
        bool Ok;
    } cases[] = {
        {"FILE COPY,a.txt,b.txt", "new", true},
        {"FILE COPY,a.txt,b.txt,WARNOVERWRITE", "old", false},
        {"file copy, a.txt, b.txt, warnoverwrite", "old", false},
        {"FILE COPY,a.txt,b.txt,WARN", "new", true},   // only the whole word protects
        {"FILE CO,a.txt,C:\\WORK\\b.txt", "new", true},
    };
    for (const Case& c : cases) {
        // A successful copy overwrites b.txt, so every row starts from fresh files; otherwise
        // "new" could be left over from the row before.
        host.files.clear();
        host.AddFile("a.txt", "new");
        host.AddFile("b.txt", "old");
        EXPECT_EQ(RunLine(c.Line, OkBefore::True), Err::None) << c.Line;
        EXPECT_EQ(ContentOf("b.txt"), c.Destination) << c.Line;
        EXPECT_EQ(Engine().OkFlag, c.Ok) << c.Line;
        EXPECT_EQ(ContentOf("a.txt"), "new") << c.Line;
    }
}

// When the host refuses an operation the script goes on: the code stays None and only OkFlag turns
// false. The last row succeeds, which shows that the flag is set anew by each line.
TEST_F(FileCommandTest, RefusedOperationsOnlyClearOkFlag) {
    host.AddFile("a.txt", "a");
    host.AddFile("locked.txt", "keep", FileAttribute::ReadOnly);
    host.AddFile("b.txt", "b");
    struct Case {
        const char* Line;
        bool Ok;
    } cases[] = {
        {"FILE COPY,missing.txt,c.txt", false},
        {"FILE COPY,a.txt,C:\\nowhere\\c.txt", false},
        {"FILE COPY,a.txt,locked.txt", false},
        {"FILE RENAME,a.txt,b.txt", false},   // the destination exists
        {"FILE RENAME,missing.txt,c.txt", false},
        {"FILE DELETE,locked.txt", false},
        {"FILE DELETE,missing.txt", false},
        {"FILE COPY,a.txt,C:\\x\\a.txt", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunLine(c.Line, OkBefore::True), Err::None) << c.Line;
        EXPECT_EQ(Engine().OkFlag, c.Ok) << c.Line;
    }
    // The refused lines must not have changed anything, neither the source nor the existing or
    // read-only destinations.
    EXPECT_EQ(ContentOf("a.txt"), "a");
    EXPECT_EQ(ContentOf("b.txt"), "b");
    EXPECT_EQ(ContentOf("locked.txt"), "keep");
    EXPECT_EQ(ContentOf("C:\\x\\a.txt"), "a");
    EXPECT_EQ(host.FindFile("c.txt"), nullptr);
}

TEST_F(FileCommandTest, RenameMovesAndDeleteRemoves) {
    host.AddFile("a.txt", "a");
    host.AddFile("gone.txt");
    // A destination in another directory makes the rename a move. Both operation words are
    // shortened here.
    EXPECT_EQ(RunLine("FILE REN,a.txt,C:\\x\\moved.txt", OkBefore::True), Err::None);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_EQ(host.FindFile("a.txt"), nullptr);
    EXPECT_EQ(ContentOf("C:\\x\\moved.txt"), "a");

    EXPECT_EQ(RunLine("FILE DEL,gone.txt", OkBefore::True), Err::None);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_EQ(host.FindFile("gone.txt"), nullptr);
}

TEST_F(FileCommandTest, ParameterErrorsTouchNoFile) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"FILE", Err::MissingParameter},
        {"FILE ,a.txt", Err::MissingParameter},
        {"FILE DELETE", Err::MissingParameter},
        {"FILE COPY,a.txt", Err::MissingParameter},
        {"FILE COPY,a.txt,,WARNOVERWRITE", Err::MissingParameter},
        {"FILE RENAME,a.txt", Err::MissingParameter},
        {"FILE MOVE", Err::MissingParameter},   // the missing file comes first
        {"FILE MOVE,a.txt,b.txt", Err::InvalidParameter},
        {"FILE E,a.txt", Err::InvalidParameter},   // E first stands inside RENAME
        {"FILE OPY,a.txt,b.txt", Err::InvalidParameter},
        // A failed call in any parameter stops the operation.
        {"FILE COPY,a.txt,b.txt,@NOPE(WARNOVERWRITE)", Err::InvalidFunction},
        {"FILE DELETE,@X()b.txt", Err::InvalidFunction},
    };
    host.AddFile("a.txt", "a");
    host.AddFile("b.txt", "b");
    for (const Case& c : cases) {
        // OkFlag starts false and must stay so, which shows that a FILE line with faulty
        // parameters does not set it. DIRECTORY behaves differently, see ErrorsLeaveOkFlagTrue.
        EXPECT_EQ(RunLine(c.Line, OkBefore::False), c.Code) << c.Line;
        EXPECT_FALSE(Engine().OkFlag) << c.Line;
        EXPECT_EQ(ContentOf("a.txt"), "a") << c.Line;
        EXPECT_EQ(ContentOf("b.txt"), "b") << c.Line;
    }
}

class SetDateTest : public FileCommandTest {
protected:
    void SetUp() override {
        FileCommandTest::SetUp();
        // The seconds are even, so the stamp holds this time exactly and an untouched file
        // compares equal.
        host.AddFile("a.txt", "", FileAttribute::Archive, StampOf(2020, 5, 17, 10, 20, 30));
    }
    // Uses the file without a null check, so a.txt must still exist when this is called.
    std::string Stamp() { return Written(host.FindFile("a.txt")->Stamp); }
};

TEST_F(SetDateTest, TimeAndDateEachReplaceTheirPart) {
    // Time and date are read independently, and a part that is left out or unreadable keeps the
    // file's own value, with OkFlag still true. A time without seconds sets them to 0. The am or
    // pm mark may stand before the time, and it needs an hour from 1 to 12, so "13:00 pm" and
    // "0:00 am" do not count. A two-digit year 99 is read as 2099, the last year before the
    // refused 2100.
    struct Case {
        const char* Parameters;   // after 'FILE SETDATE,a.txt'
        const char* Stamp;
        bool Ok;
    } cases[] = {
        {"", "2020-05-17 10:20:30", true},
        {",13:45", "2020-05-17 13:45:00", true},
        {",1:05:07 pm", "2020-05-17 13:05:06", true},   // two-second resolution
        {",12:30 AM", "2020-05-17 00:30:00", true},
        {",12:30 pm", "2020-05-17 12:30:00", true},
        {", pm 3 : 15 ", "2020-05-17 15:15:00", true},
        {",,12/24/2023", "2023-12-24 10:20:30", true},
        {",7:00,3/4", "2024-03-04 07:00:00", true},       // this year
        {",23:59:59,1/2/99", "2099-01-02 23:59:58", true},
        // Unreadable parts keep the file's own.
        {",25:00,2/30/2021", "2020-05-17 10:20:30", true},
        {",13:00 pm,1/2/2021 10:00", "2020-05-17 10:20:30", true},
        {",10:61", "2020-05-17 10:20:30", true},
        {",10", "2020-05-17 10:20:30", true},
        {",0:00 am", "2020-05-17 10:20:30", true},
        {",abc,xyz", "2020-05-17 10:20:30", true},
        // Dates the file system's stamp cannot hold are not written.
        {",,12/31/1979", "2020-05-17 10:20:30", false},
        {",,1/1/2100", "2020-05-17 10:20:30", false},
    };
    for (const Case& c : cases) {
        // Each row must start from the same stamp, since a kept part is recognised by its original
        // value.
        host.FindFile("a.txt")->Stamp = StampOf(2020, 5, 17, 10, 20, 30);
        EXPECT_EQ(RunLine(std::string("FILE SETDATE,a.txt") + c.Parameters, OkBefore::True),
                  Err::None)
            << c.Parameters;
        EXPECT_EQ(Stamp(), c.Stamp) << c.Parameters;
        EXPECT_EQ(Engine().OkFlag, c.Ok) << c.Parameters;
    }
}

TEST_F(SetDateTest, FollowsTheLocale) {
    // The format puts the day first, so 24.12.2023 is 24 December. The separators are changed as
    // well, the time's to a dash, to show that they are taken from the host.
    host.locale.ShortDateFormat = "dd.mm.yyyy";
    host.locale.DateSeparator = '.';
    host.locale.TimeSeparator = '-';
    host.locale.TimeAMString = "vorm.";
    host.locale.TimePMString = "";   // a 24-hour locale may have none
    // The locale's own mark is matched without regard to case, and PM still works although the
    // locale has no text for it.
    struct Case {
        const char* Parameters;
        const char* Stamp;
    } cases[] = {
        {",18-30,24.12.2023", "2023-12-24 18:30:00"},
        {",9-15 VORM.", "2020-05-17 09:15:00"},
        {",6-30 PM", "2020-05-17 18:30:00"},
        {",18:30,12/24/2023", "2020-05-17 10:20:30"},   // the default separators do not count
    };
    for (const Case& c : cases) {
        host.FindFile("a.txt")->Stamp = StampOf(2020, 5, 17, 10, 20, 30);
        EXPECT_EQ(RunLine(std::string("FILE SETDATE,a.txt") + c.Parameters, OkBefore::True),
                  Err::None)
            << c.Parameters;
        EXPECT_EQ(Stamp(), c.Stamp) << c.Parameters;
        EXPECT_TRUE(Engine().OkFlag) << c.Parameters;
    }
}

TEST_F(SetDateTest, FilesThatCannotBeReDated) {
    host.AddFile("locked.txt", "", FileAttribute::ReadOnly, StampOf(2020, 1, 1, 0, 0, 0));
    host.AddFile("undated.txt", "", FileAttribute::Archive, 0);   // no readable date
    // The order of the last two rows matters. A time alone cannot be applied to a file without a
    // readable date, so that row fails; once the next row has supplied a date, it would succeed.
    struct Case {
        const char* Line;
        bool Ok;
    } cases[] = {
        {"FILE SETDATE,locked.txt,10:00,1/1/2021", false},
        {"FILE SETDATE,missing.txt,10:00,1/1/2021", false},
        {"FILE SETDATE,undated.txt,10:00", false},
        {"FILE SETDATE,undated.txt,,1/1/2021", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunLine(c.Line, OkBefore::True), Err::None) << c.Line;
        EXPECT_EQ(Engine().OkFlag, c.Ok) << c.Line;
    }
    EXPECT_EQ(Written(host.FindFile("locked.txt")->Stamp), "2020-01-01 00:00:00");
    // With no old time to keep, a date alone sets midnight.
    EXPECT_EQ(host.FindFile("undated.txt")->Stamp, StampOf(2021, 1, 1, 0, 0, 0));
}

TEST_F(SetDateTest, FailedCallInTheTimeKeepsTheDate) {
    EXPECT_EQ(RunLine("FILE SETDATE,a.txt,@NOPE(1),1/1/2021", OkBefore::True),
              Err::InvalidFunction);
    // The date after the failed call is valid, yet it must not be applied either: the error stops
    // the command before the file is touched.
    EXPECT_EQ(Stamp(), "2020-05-17 10:20:30");
}

class DirectoryCommandTest : public FileCommandTest {};

TEST_F(DirectoryCommandTest, CreateMakesMissingParentsOutermostFirst) {
    EXPECT_EQ(RunLine("DIRECTORY CREATE,C:\\x\\y\\z", OkBefore::True), Err::None);
    EXPECT_TRUE(Engine().OkFlag);
    // The order of the entries is the proof: C:\x\y has to be there before C:\x\y\z can be made
    // inside it.
    EXPECT_EQ(host.directories,
              (std::vector<std::string>{"C:\\WORK", "C:\\x", "C:\\x\\y", "C:\\x\\y\\z"}));

    // Relative to the current directory.
    EXPECT_EQ(RunLine("DIR CREATE,new\\deeper", OkBefore::True), Err::None);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_TRUE(host.DirectoryExists("C:\\WORK\\new\\deeper"));
}

TEST_F(DirectoryCommandTest, CreateFailsForExistingOrBlockedPaths) {
    host.AddFile("C:\\WORK\\file");
    // The three lines fail for different reasons: the directory exists already, a file stands
    // where a parent is needed, and a bare drive names no directory to create.
    for (const char* line : {"DIRECTORY CREATE,C:\\x", "DIRECTORY CREATE,C:\\WORK\\file\\sub",
                             "DIRECTORY CREATE,C:"}) {
        EXPECT_EQ(RunLine(line, OkBefore::True), Err::None) << line;
        EXPECT_FALSE(Engine().OkFlag) << line;
    }
    // Still the two from SetUp, so no level was created before the failure.
    EXPECT_EQ(host.directories.size(), 2u);
}

// A path longer than the system takes fails at once, whatever its levels;
// one just inside the limit is still walked level by level.
TEST_F(DirectoryCommandTest, CreateRefusesAPathTheSystemCannotTake) {
    std::string longest = "C:";
    while (longest.size() + 301 <= MaxSystemPathLength) longest += "\\" + std::string(300, 'a');
    // The loop stops when another level of 301 characters no longer fits, and this last name fills
    // the rest exactly. The 1 is for the backslash: with 100 characters left, the name has 99.
    longest += "\\" + std::string(MaxSystemPathLength - longest.size() - 1, 'b');
    ASSERT_EQ(longest.size(), MaxSystemPathLength);
    const std::size_t before = host.directories.size();
    // One character more than the limit. The count below shows that not even the outer levels were
    // created.
    EXPECT_EQ(RunLine("DIRECTORY CREATE," + longest + "b", OkBefore::True), Err::None);
    EXPECT_FALSE(Engine().OkFlag);
    EXPECT_EQ(host.directories.size(), before);

    std::string deep = "C:\\";
    // This gives 3 + 2 * 65536 = 131075 characters before the final "y". Such a path must be
    // refused for its length, before its many levels are walked.
    for (int k = 0; k < 65536; ++k) deep += "x\\";
    EXPECT_EQ(RunLine("DIRECTORY CREATE," + deep + "y", OkBefore::True), Err::None);
    EXPECT_FALSE(Engine().OkFlag);
    EXPECT_EQ(host.directories.size(), before);

    // The path of exactly the allowed length comes last because it succeeds and adds directories,
    // which would upset the counts compared above.
    EXPECT_EQ(RunLine("DIRECTORY CREATE," + longest, OkBefore::True), Err::None);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_TRUE(host.DirectoryExists(longest));
}

TEST_F(DirectoryCommandTest, ChangeSetsTheDirectoryOfLaterCommands) {
    host.AddFile("C:\\x\\f.txt");
    EXPECT_EQ(RunLine("DIRECTORY CHANGE,C:\\nowhere", OkBefore::True), Err::None);
    EXPECT_FALSE(Engine().OkFlag);
    // A failed change keeps the old directory, so later relative names still mean the same files.
    EXPECT_EQ(host.currentDirectory, "C:\\WORK");

    EXPECT_EQ(RunLine("DIRECTORY CH,C:\\x", OkBefore::True), Err::None);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_EQ(host.currentDirectory, "C:\\x");
    // The relative name proves the change took effect: f.txt exists only in C:\x.
    EXPECT_EQ(RunLine("FILE DELETE,f.txt", OkBefore::True), Err::None);
    EXPECT_EQ(host.FindFile("C:\\x\\f.txt"), nullptr);
}

TEST_F(DirectoryCommandTest, DeleteOnlyEmptyDirectories) {
    host.directories.push_back("C:\\x\\sub");
    host.AddFile("C:\\x\\sub\\f.txt");
    // The same directory is deleted twice. The first attempt fails because f.txt is still inside;
    // after the file is gone, the second succeeds.
    EXPECT_EQ(RunLine("DIRECTORY DELETE,C:\\x\\sub", OkBefore::True), Err::None);
    EXPECT_FALSE(Engine().OkFlag);
    EXPECT_EQ(RunLine("FILE DELETE,C:\\x\\sub\\f.txt", OkBefore::True), Err::None);
    EXPECT_EQ(RunLine("DIRECTORY DEL,C:\\x\\sub", OkBefore::True), Err::None);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_FALSE(host.DirectoryExists("C:\\x\\sub"));
}

TEST_F(DirectoryCommandTest, ErrorsLeaveOkFlagTrue) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"DIRECTORY", Err::MissingParameter},
        {"DIRECTORY CREATE", Err::MissingParameter},
        {"DIRECTORY ,C:\\y", Err::MissingParameter},
        {"DIRECTORY MAKE,C:\\y", Err::InvalidParameter},
        {"DIRECTORY E,C:\\y", Err::InvalidParameter},   // E first stands inside CREATE
        {"DIRECTORY CREATE,@NOPE(C:\\y)", Err::InvalidFunction},
    };
    for (const Case& c : cases) {
        // OkFlag starts false and must end true, so the command sets it itself even when its
        // parameters are faulty. A script therefore cannot recognise these errors by the flag,
        // only by the code.
        EXPECT_EQ(RunLine(c.Line, OkBefore::False), c.Code) << c.Line;
        EXPECT_TRUE(Engine().OkFlag) << c.Line;
    }
    EXPECT_EQ(host.directories.size(), 2u);
}

}  // namespace
}  // namespace kv
