/*
 * Evaluates path-splitting functions and @FILE as they would stand in a script line and compares
 * the resulting text with what is expected. CheckAll takes tables that pair an expression with its
 * result, and the files and directories come from a fake host filled beforehand. FileFunctionTest
 * lays out the same two directories and three files before each of its tests; single tests then
 * replace that content or change engine settings before they evaluate anything.
 */
#include "FunctionFixture.h"
#include "engine/Errors.h"

namespace kv {
namespace {

using FileNameFunctionTest = FunctionTest;

// A colon separates like a backslash. @NAME runs from the last separator to the first dot after
// it, so a.b.c gives a, and a name without a dot gives nothing. @EXT starts after the last dot and
// is cut to three characters, so HTML gives HTM.
TEST_F(FileNameFunctionTest, PartsOfAPath) {
    CheckAll({
        {"@NAME(C:\\DIR\\REPORT.TXT)", "REPORT"},
        {"@NAME(C:\\DIR\\REPORT)", ""},
        {"@NAME(a.b.c)", "a"},
        {"@NAME(C:\\DIR.X\\FILE)", ""},
        {"@NAME(C:a.txt)", "a"},
        {"@NAME(C:\\DIR\\.profile)", ""},
        {"@NAME()", ""},
        {"@EXT(C:\\DIR\\PAGE.HTML)", "HTM"},
        {"@EXT(C:\\DIR.X\\FILE)", ""},
        {"@EXT(a.b.c)", "c"},
        {"@EXT(name.)", ""},
        {"@EXT(D:x.ps)", "ps"},
        {"@PATH(C:\\DIR\\FILE.TXT)", "C:\\DIR\\"},
        {"@PATH(FILE.TXT)", ""},
        {"@PATH(C:FILE.TXT)", "C:"},
        {"@PATH(\\\\server\\share\\f)", "\\\\server\\share\\"},
    });
}

TEST_F(FileNameFunctionTest, ShortNames) {
    // Both a path without an entry here and one whose short form is too long come back unchanged.
    host.shortNames["C:\\Program Files\\App"] = "C:\\PROGRA~1\\APP";
    host.shortNames["C:\\Long"] = std::string(128, 'x');   // does not fit 127 characters
    CheckAll({
        {"@SHORTNAME(C:\\Program Files\\App)", "C:\\PROGRA~1\\APP"},
        {"@SHORTNAME(C:\\Missing Folder)", "C:\\Missing Folder"},
        {"@SHORTNAME(C:\\Long)", "C:\\Long"},
    });
}

class FileFunctionTest : public FunctionTest {
protected:
    void SetUp() override {
        FunctionTest::SetUp();
        host.directories = {"C:\\WORK", "C:\\WORK\\sub"};
        // 0x58656AE0 is 1483041504 in decimal, the number the T field shows; Z shows the 1200
        // characters of content. README.TXT has to be added before hidden.txt, because *.txt is
        // meant to find it first.
        host.AddFile("README.TXT", std::string(1200, 'r'), FileAttribute::Archive, 0x5865'6AE0);
        host.AddFile("hidden.txt", "h", FileAttribute::Hidden | FileAttribute::Archive, 7);
        host.AddFile("setup.sys", "s", FileAttribute::System, 8);
        host.FindFile("README.TXT")->ShortName = "README~1.TXT";
    }
};

TEST_F(FileFunctionTest, FirstMatchingEntry) {
    CheckAll({
        {"@FILE(C:\\WORK\\*)", "README.TXT"},   // the directory before it is passed over
        {"@FILE(C:\\WORK\\*.TXT)", "README.TXT"},
        {"@FILE(*.txt,FZT)", "README.TXT|1200|1483041504"},
        {"@FILE(*.txt,ZT)", "1200|1483041504"},
        {"@FILE(*.txt,H)", ""},   // only the first match is looked at, and it is not hidden
        {"@FILE(hid*,)", ""},
        {"@FILE(hid*,H)", "hidden.txt"},
        {"@FILE(*.sys)", ""},
        {"@FILE(*.sys,S)", "setup.sys"},
        {"@FILE(*.none)", ""},
        {"@FILE()", ""},
    });
}

TEST_F(FileFunctionTest, DirectoriesOnlyWithD) {
    // The directory entry is listed ahead of b.txt, so without D it is passed over and with D it
    // is the answer.
    host.directories = {"C:\\WORK", "C:\\WORK\\a.dir"};
    host.files.clear();
    host.AddFile("b.txt");
    CheckAll({{"@FILE(*.*)", "b.txt"}, {"@FILE(*.*,D)", "a.dir"}});
    // The first entry is a file: with D the answer is empty even though a
    // directory follows.
    host.directories = {"C:\\WORK"};
    // Added as a file entry with the directory attribute, c.dir comes after b.txt; in
    // host.directories it would be listed before it.
    host.AddFile("c.dir", "", FileAttribute::Directory);
    CheckAll({{"@FILE(*.*,D)", ""}});
}

TEST_F(FileFunctionTest, ShortNamesAndSeparatorFromTheEngine) {
    Engine().ShortFileNames = true;
    Engine().FieldSeparator = ',';
    CheckAll({{"@FILE(*.TXT,FZ)", "README~1.TXT,1200"}});
}

TEST_F(FileFunctionTest, OkFlagIsLeftAlone) {
    // Starting from false shows that a search without a match does not raise the flag.
    Engine().OkFlag = false;
    StatementContext ctx = ContextAt("@FILE(*.none)");
    EXPECT_EQ(NextParameter(ctx), "");
    EXPECT_FALSE(Engine().OkFlag);
}

}  // namespace
}  // namespace kv
