/*
 * Checks how check marks and the presence of a font are read from the host's numeric settings,
 * which the fake host keeps in a map under section and name.
 */
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "ide/IdeSettings.h"

namespace kv {
namespace {

TEST(IdeSettingsTest, CheckMarksCountOnlyTheLowestByte) {
    FakeHost host;
    struct Case {
        std::int32_t stored;
        bool checked;
    };
    // 0x100 is not zero but its lowest byte is, so it reads as unchecked; 0x1FF and -1 both end in
    // 0xFF.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{0x100, false}, Case{0x1FF, true}, Case{-1, true}}) {
        host.settingsNumber["Program\\DBList"] = c.stored;
        EXPECT_EQ(ReadCheckMark(host, IdeSettings::ShowListsInDebugWindow), c.checked) << c.stored;
    }
    // Nothing is stored under this name yet, and a missing setting reads as unchecked.
    EXPECT_FALSE(ReadCheckMark(host, IdeSettings::MinimizeOnRun));
    WriteCheckMark(host, IdeSettings::DebugWindowTopmost, true);
    WriteCheckMark(host, IdeSettings::MinimizeOnRun, false);
    EXPECT_EQ(host.settingsNumber["Program\\DBOnTop"], 1);
    EXPECT_EQ(host.settingsNumber["Program\\MinOnRun"], 0);
}

TEST(IdeSettingsTest, AFontIsStoredWhenItsColourIsThereAndNot999) {
    FakeHost host;
    EXPECT_FALSE(HasStoredFont(host, IdeSettings::EditorSection));
    // Colour 0 counts as stored, so the test is for presence and not for a non-zero value.
    host.settingsNumber["Sourcewin\\Color"] = 0;
    EXPECT_TRUE(HasStoredFont(host, IdeSettings::EditorSection));
    host.settingsNumber["DebugWin\\Color"] = 999;
    EXPECT_FALSE(HasStoredFont(host, IdeSettings::DebugWindowSection));
}

}  // namespace
}  // namespace kv
