#include <gtest/gtest.h>

#include <string>

#include "support/PathEntries.h"

namespace kv {
namespace {

const std::string Folder = "C:\\Users\\ann\\Programs\\Kestovane";

struct PathCase {
    std::string path;
    std::string added;    // WithPathEntry(path, Folder)
    std::string removed;  // WithoutPathEntry(path, Folder)
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.path); }

class PathEntriesTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathEntriesTest, AddsAndRemovesOnlyTheFolder) {
    const PathCase& c = GetParam();
    EXPECT_EQ(WithPathEntry(c.path, Folder), c.added);
    EXPECT_EQ(WithoutPathEntry(c.path, Folder), c.removed);
    EXPECT_TRUE(HasPathEntry(c.added, Folder));
    EXPECT_FALSE(HasPathEntry(c.removed, Folder));
    // An install and an uninstall give back every character of the value.
    if (!HasPathEntry(c.path, Folder)) {
        EXPECT_EQ(WithoutPathEntry(c.added, Folder), c.path);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathEntriesTest,
    ::testing::Values(
        PathCase{"", Folder, ""},
        PathCase{"C:\\bin", "C:\\bin;" + Folder, "C:\\bin"},
        // A separator at the end is not doubled, and stays last.
        PathCase{"C:\\bin;", "C:\\bin;" + Folder + ";", "C:\\bin;"},
        PathCase{";", ";" + Folder + ";", ";"},
        // Present already, in another case, quoted or with a trailing
        // backslash: left as it is, and removed in each of those forms.
        PathCase{"c:\\users\\ANN\\programs\\kestovane;C:\\bin", "c:\\users\\ANN\\programs\\kestovane;C:\\bin",
                 "C:\\bin"},
        PathCase{"C:\\bin;\"" + Folder + "\"", "C:\\bin;\"" + Folder + "\"", "C:\\bin"},
        PathCase{Folder + "\\;%SystemRoot%;" + Folder, Folder + "\\;%SystemRoot%;" + Folder, "%SystemRoot%"},
        // Empty entries and unexpanded variables of others stay as they were.
        PathCase{"%USERPROFILE%\\bin;;D:\\tools", "%USERPROFILE%\\bin;;D:\\tools;" + Folder,
                 "%USERPROFILE%\\bin;;D:\\tools"},
        // A folder whose name only begins with ours is another folder.
        PathCase{Folder + "2;" + Folder + "\\bin", Folder + "2;" + Folder + "\\bin;" + Folder,
                 Folder + "2;" + Folder + "\\bin"}));

TEST(LongPathTest, KeepsAPathFarLongerThanAnInstallerStringWhole) {
    std::string path;
    for (int i = 0; i < 400; ++i) path += "D:\\tools\\package" + std::to_string(i) + ";";
    path += "D:\\last";
    ASSERT_GT(path.size(), 4 * 1024u);
    std::string added = WithPathEntry(path, Folder);
    EXPECT_EQ(added, path + ";" + Folder);
    EXPECT_EQ(WithoutPathEntry(added, Folder), path);
}

}  // namespace
}  // namespace kv
