/*
 * Exercises the list of recently opened files and its storage in the settings. On opening a
 * script, InsertRecentFile puts the outgoing caption first, then UpdateHistory removes the file
 * now open and cuts the list to eight. Saving writes the names as numbered values, and loading
 * reads them up to the first empty one without cutting, so the limit rests on UpdateHistory there
 * too.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeHost.h"
#include "ide/RecentFiles.h"

namespace kv {
namespace {

// What the main window does to the list when it opens another script.
void OpenInTurn(RecentFileList& recent, std::string& caption, const std::string& next) {
    // The outgoing name has to go in before caption is overwritten.
    InsertRecentFile(recent, caption);
    caption = next;
    UpdateHistory(recent, caption);
}

TEST(RecentFilesTest, AfterNineOpensListsEightMostRecentFirst) {
    RecentFileList recent;
    std::string caption = "Untitled.KVS";
    // The first open inserts the untitled name, which is not listed. Ten opens therefore insert s1
    // to s9; s10 is the caption and s1 drops off the end.
    for (int i = 1; i <= 10; ++i) OpenInTurn(recent, caption, "C:\\s" + std::to_string(i) + ".kvs");
    ASSERT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent.front(), "C:\\s9.kvs");
    EXPECT_EQ(recent.back(), "C:\\s2.kvs");
    EXPECT_EQ(caption, "C:\\s10.kvs");
}

TEST(RecentFilesTest, OpeningAListedFileTakesItOutAndPutsThePreviousFirst) {
    RecentFileList recent{"C:\\a.kvs", "C:\\b.kvs", "C:\\c.kvs"};
    std::string caption = "C:\\cur.kvs";
    // Names are compared without regard to case, so this removes C:\b.kvs.
    OpenInTurn(recent, caption, "c:\\B.KVS");
    EXPECT_EQ(recent, (RecentFileList{"C:\\cur.kvs", "C:\\a.kvs", "C:\\c.kvs"}));
}

TEST(RecentFilesTest, UntitledIsNeverListedAndNamesAreNotRepeated) {
    RecentFileList recent{"C:\\a.kvs"};
    InsertRecentFile(recent, "untitled.kvs");
    InsertRecentFile(recent, "C:\\b.kvs");
    // The older entry goes and the new spelling takes the front.
    InsertRecentFile(recent, "c:\\A.kvs");
    EXPECT_EQ(recent, (RecentFileList{"c:\\A.kvs", "C:\\b.kvs"}));
}

TEST(RecentFilesTest, CancelledOpenLeavesTheListAsItWas) {
    RecentFileList recent{"C:\\a.kvs", "C:\\b.kvs"};
    InsertRecentFile(recent, "C:\\cur.kvs");
    // The caption did not change, so this takes out the very name just inserted.
    UpdateHistory(recent, "C:\\cur.kvs");
    EXPECT_EQ(recent, (RecentFileList{"C:\\a.kvs", "C:\\b.kvs"}));
}

TEST(RecentFilesTest, MenuCaptionsAreNumberedFromOne) {
    EXPECT_EQ(HistoryItemCaption(0, "C:\\a.kvs"), "&1: C:\\a.kvs");
    // The index counts from 0 and the caption from 1, so 7 shows as 8. The ampersand in the path
    // is doubled, as a menu takes a single one for an access key mark.
    EXPECT_EQ(HistoryItemCaption(7, "C:\\R&D\\b.kvs"), "&8: C:\\R&&D\\b.kvs");
}

class RecentFilesStoreTest : public ::testing::Test {
protected:
    FakeHost host;
    std::string Value(int i) { return host.settingsText["History\\History" + std::to_string(i)]; }
};

TEST_F(RecentFilesStoreTest, ReadsUpToTheFirstEmptyValue) {
    host.settingsText["History\\History0"] = "C:\\a.kvs";
    host.settingsText["History\\History1"] = "C:\\b.kvs";
    // History2 is not set, so this value lies behind a gap.
    host.settingsText["History\\History3"] = "C:\\stale.kvs";
    EXPECT_EQ(LoadRecentFiles(host), (RecentFileList{"C:\\a.kvs", "C:\\b.kvs"}));
}

TEST_F(RecentFilesStoreTest, WritesInOrderAndEmptiesLeftoverValues) {
    // Values 2 to 8 must be emptied, or loading would run on into the old names.
    for (int i = 0; i < 9; ++i) host.settingsText["History\\History" + std::to_string(i)] = "old";
    host.settingsText["History\\History10"] = "beyond a gap";
    SaveRecentFiles(host, {"C:\\a.kvs", "C:\\b.kvs"});
    EXPECT_EQ(Value(0), "C:\\a.kvs");
    EXPECT_EQ(Value(1), "C:\\b.kvs");
    for (int i = 2; i < 9; ++i) EXPECT_EQ(Value(i), "") << i;
    EXPECT_EQ(LoadRecentFiles(host), (RecentFileList{"C:\\a.kvs", "C:\\b.kvs"}));
}

TEST_F(RecentFilesStoreTest, NineNamesWrittenAtCloseComeBackAsEight) {
    RecentFileList closing;
    for (int i = 0; i < 9; ++i) closing.push_back("C:\\s" + std::to_string(i) + ".kvs");
    SaveRecentFiles(host, closing);
    RecentFileList loaded = LoadRecentFiles(host);
    EXPECT_EQ(loaded.size(), 9u);
    // The name is not in the list, so only the cut applies and the ninth entry, s8, goes.
    UpdateHistory(loaded, "Untitled.KVS");
    EXPECT_EQ(loaded, RecentFileList(closing.begin(), closing.begin() + 8));
}

}  // namespace
}  // namespace kv
