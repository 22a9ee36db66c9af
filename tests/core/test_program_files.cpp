/*
 * Checks that BesideProgram swaps the program's own file name for another and keeps everything
 * before it, whether that ends in a backslash, a slash or a drive colon, or is empty.
 */
#include <gtest/gtest.h>

#include "ide/HelpTopics.h"
#include "ide/ProgramFiles.h"

namespace kv {
namespace {

TEST(BesideProgramTest, TakesTheProgramsFolder) {
    EXPECT_EQ(BesideProgram("C:\\Program Files\\Kestovane\\Kestovane.exe", HelpFileName),
              "C:\\Program Files\\Kestovane\\Kestov.hlp");
    EXPECT_EQ(BesideProgram("Z:/build/bin/Kestovane.exe", "KVRUN.EXE"), "Z:/build/bin/KVRUN.EXE");
    EXPECT_EQ(BesideProgram("C:Kestovane.exe", "KVRUN.EXE"), "C:KVRUN.EXE");
    EXPECT_EQ(BesideProgram("Kestovane.exe", "KVRUN.EXE"), "KVRUN.EXE");
}

}  // namespace
}  // namespace kv
