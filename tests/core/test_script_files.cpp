/*
 * Checks how a script file is named, converted, loaded and saved, with a fake host in place of the
 * disk. Pure functions come first: names beside the script, device names, line ends and the step
 * from bytes to text. The store tests then pin down a save: the new text goes to the .$kv file
 * first, the old script becomes the .~kv backup, and the new text ends up under the script's name.
 * A failed first write therefore leaves the script and its backup alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "FakeHost.h"
#include "engine/Errors.h"
#include "ide/ScriptFileStore.h"
#include "ide/ScriptFileText.h"
#include "ide/ScriptFiles.h"

namespace kv {
namespace {

struct NameCase {
    std::string script;
    std::string backup, runCopy, temp;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.script); }

class ScriptFileNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ScriptFileNamesTest, PutsTheFilesBesideTheScript) {
    const NameCase& c = GetParam();
    EXPECT_EQ(BackupFileName(c.script), c.backup);
    EXPECT_EQ(RunCopyFileName(c.script), c.runCopy);
    EXPECT_EQ(SaveTempFileName(c.script), c.temp);
}

// The new extension replaces the old one unless that would name the script itself. For a.~KV the
// backup a.~kv would be the same file with case ignored, so the extension is appended, giving
// a.~KV.~kv, while the other two names replace it as usual.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFileNamesTest,
    ::testing::Values(
        NameCase{"C:\\s\\a.kvs", "C:\\s\\a.~kv", "C:\\s\\a.@kv", "C:\\s\\a.$kv"},
        NameCase{"Untitled.KVS", "Untitled.~kv", "Untitled.@kv", "Untitled.$kv"},
        // The extension is the last dot's in the file's own name.
        NameCase{"C:\\v1.2\\run", "C:\\v1.2\\run.~kv", "C:\\v1.2\\run.@kv", "C:\\v1.2\\run.$kv"},
        NameCase{"C:\\s\\a.b.kvs", "C:\\s\\a.b.~kv", "C:\\s\\a.b.@kv", "C:\\s\\a.b.$kv"},
        // A script with one of these extensions is never its own backup or copy.
        NameCase{"C:\\s\\a.~KV", "C:\\s\\a.~KV.~kv", "C:\\s\\a.@kv", "C:\\s\\a.$kv"},
        NameCase{"C:\\s\\a.@kv", "C:\\s\\a.~kv", "C:\\s\\a.@kv.@kv", "C:\\s\\a.$kv"}));

TEST(ScriptFilesTest, UntitledIsComparedCaseBlindExceptBySave) {
    EXPECT_TRUE(IsUntitled("untitled.kvs"));
    EXPECT_FALSE(IsUntitled("C:\\Untitled.KVS"));
    EXPECT_TRUE(IsExactlyUntitled("Untitled.KVS"));
    EXPECT_FALSE(IsExactlyUntitled("untitled.kvs"));
}

// A named script brings its full path as the file name, so the folder stays empty and the last
// opened file plays no part. For an untitled one the folder is cut from that file after its last
// backslash.
TEST(ScriptFilesTest, SaveAsProposesTheScriptsOwnFile) {
    struct Case {
        std::string caption, lastOpened;
        std::string fileName, folder;
    };
    const Case cases[] = {
        {"C:\\work\\d.kvs", "C:\\other\\hello.kvs", "C:\\work\\d.kvs", ""},
        // Without a file: no name, in the folder last opened from.
        {"untitled.kvs", "C:\\other\\hello.kvs", "", "C:\\other\\"},
        {"Untitled.KVS", "", "", ""},
    };
    for (const Case& c : cases) {
        const SaveAsStart start = SaveAsProposal(c.caption, c.lastOpened);
        EXPECT_EQ(start.FileName, c.fileName) << c.caption;
        EXPECT_EQ(start.Folder, c.folder) << c.caption;
    }
}

struct DeviceCase {
    std::string name;
    std::optional<std::string> device;
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.name); }

class DeviceNameTest : public ::testing::TestWithParam<DeviceCase> {};

// The name is cut at its first dot, loses trailing blanks or a colon and is compared case-blind,
// so Com7.txt.kvs and "lpt1 .kvs" are devices. A leading blank makes it another name. The answer
// is in upper case whatever the input.
TEST_P(DeviceNameTest, FindsTheDevicesTheSystemOpensForAName) {
    EXPECT_EQ(DeviceNameOf(GetParam().name), GetParam().device) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceNameTest,
    ::testing::Values(DeviceCase{"NUL", "NUL"}, DeviceCase{"C:\\s\\con.kvs", "CON"},
                      DeviceCase{"C:\\s\\Com7.txt.kvs", "COM7"}, DeviceCase{"lpt1 .kvs", "LPT1"},
                      DeviceCase{"C:/s/aux", "AUX"}, DeviceCase{"PRN:", "PRN"},
                      DeviceCase{"D:conout$", "CONOUT$"},
                      // Only the file's own name counts, and only the whole word.
                      DeviceCase{"C:\\nul\\a.kvs", std::nullopt}, DeviceCase{"nullify.kvs", std::nullopt},
                      DeviceCase{"COM0.kvs", std::nullopt}, DeviceCase{"COM10", std::nullopt},
                      DeviceCase{"C:\\s\\ con.kvs", std::nullopt}),
    [](const auto& info) {
        std::string name = std::to_string(info.index) + "_";
        // Test names may hold only letters, digits and underscores and must differ, hence the
        // index in front: C:\s\con.kvs becomes 1_C__s_con_kvs. The cast keeps negative char values
        // out of isalnum, which is undefined for them.
        for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ScriptFilesTest, QuerySaveAsksWithTheCaption) {
    EXPECT_EQ(QuerySaveQuestion("C:\\a.kvs"), "C:\\a.kvs has changed.\rSave changes?");
}

struct LineEndCase {
    std::string text, normalized;
};
void PrintTo(const LineEndCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class NormalizeLineEndsTest : public ::testing::TestWithParam<LineEndCase> {};

// A CR LF pair has to count as one line end before a lone CR or LF is looked at; otherwise text
// that already has CR LF would gain empty lines.
TEST_P(NormalizeLineEndsTest, MakesEveryLineEndCrLf) {
    EXPECT_EQ(NormalizeLineEnds(GetParam().text), GetParam().normalized);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeLineEndsTest,
    ::testing::Values(LineEndCase{"", ""}, LineEndCase{"a\r\nb\r\n", "a\r\nb\r\n"},
                      LineEndCase{"a\nb", "a\r\nb"}, LineEndCase{"a\rb\r", "a\r\nb\r\n"},
                      // LF CR is two line ends; CR CR LF a lone CR and a pair.
                      LineEndCase{"a\n\rb", "a\r\n\r\nb"}, LineEndCase{"a\r\r\nb", "a\r\n\r\nb"},
                      LineEndCase{"\xE4\xFF\t", "\xE4\xFF\t"}));

TEST(ScriptTextFromBytesTest, RefusesNulBytesNamingTheFile) {
    try {
        // The length is given because the constructor from a plain literal would stop at the NUL
        // and pass just "a".
        ScriptTextFromBytes(std::string("a\0b", 3), "C:\\bin.kvs");
        FAIL() << "no exception";
    } catch (const KvError& error) {
        EXPECT_NE(std::string(error.what()).find("C:\\bin.kvs"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("NUL"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ScriptTextFromBytes("a\nb", "x"), "a\r\nb");
}

class ScriptFileStoreTest : public ::testing::Test {
protected:
    FakeHost host;
    const std::string script = "C:\\WORK\\a.kvs";

    // Without this folder writes into it would fail, as the run copy into C:\NOWHERE does below.
    void SetUp() override { host.directories.push_back("C:\\WORK"); }

    void AddScript(const std::string& content, std::uint32_t attributes = FileAttribute::Archive) {
        host.AddFile(script, content, attributes);
        host.existingFiles.push_back(script);
    }
    std::optional<std::string> Content(const std::string& name) {
        FakeHost::FakeFile* file = host.FindFile(name);
        return file ? std::optional<std::string>(file->Content) : std::nullopt;
    }
};

// The second save replaces the backup, so v1 is gone and v2 is what can be brought back.
TEST_F(ScriptFileStoreTest, SavingTwiceKeepsThePreviousVersionAsBackup) {
    AddScript("v1\r\n");
    SaveScriptFile(host, script, "v2\r\n");
    SaveScriptFile(host, script, "v3");
    EXPECT_EQ(Content(script), "v3");
    EXPECT_EQ(Content("C:\\WORK\\a.~kv"), "v2\r\n");
    EXPECT_EQ(Content("C:\\WORK\\a.$kv"), std::nullopt);
}

TEST_F(ScriptFileStoreTest, SavingANewFileWritesTheExactBytes) {
    // These 15 bytes have 8-bit characters, a blank before a line end and no final line break;
    // saving changes none of it.
    std::string text("line\r\n\xE4\xFF \r\nlast", 15);
    SaveScriptFile(host, script, text);
    EXPECT_EQ(Content(script), text);
    EXPECT_EQ(Content("C:\\WORK\\a.~kv"), std::nullopt);
}

TEST_F(ScriptFileStoreTest, AnOldBackupThatCannotGoStillLetsTheScriptBeSaved) {
    AddScript("v1");
    // The read-only backup cannot be replaced, so the save goes on without a new one: the backup
    // stays v0, and the temporary file is still gone at the end.
    host.AddFile("C:\\WORK\\a.~kv", "v0", FileAttribute::ReadOnly);
    SaveScriptFile(host, script, "v2");
    EXPECT_EQ(Content(script), "v2");
    EXPECT_EQ(Content("C:\\WORK\\a.~kv"), "v0");
    EXPECT_EQ(Content("C:\\WORK\\a.$kv"), std::nullopt);
}

TEST_F(ScriptFileStoreTest, AReadOnlyScriptIsRefusedAndLeftAlone) {
    AddScript("v1", FileAttribute::ReadOnly);
    EXPECT_THROW(SaveScriptFile(host, script, "v2"), ScriptNotWritable);
    EXPECT_EQ(Content(script), "v1");
    EXPECT_EQ(Content("C:\\WORK\\a.~kv"), std::nullopt);
}

TEST_F(ScriptFileStoreTest, AFailedWriteLeavesTheScriptAsItWas) {
    AddScript("v1");
    // A read-only leftover under the temporary name makes the first write fail, before the script
    // or a backup is touched.
    host.AddFile("C:\\WORK\\a.$kv", "stale", FileAttribute::ReadOnly);
    EXPECT_THROW(SaveScriptFile(host, script, "v2"), KvError);
    EXPECT_EQ(Content(script), "v1");
    EXPECT_EQ(Content("C:\\WORK\\a.~kv"), std::nullopt);
}

TEST_F(ScriptFileStoreTest, DeviceNamesAreRefusedWithTheReason) {
    // The file does exist in the fake host, so the refusal comes from its name and not from a
    // missing file.
    host.AddFile("C:\\WORK\\nul.kvs", "INFO x");
    // The plus sign turns each lambda into a plain function pointer, so both have one type and fit
    // in the list.
    for (auto operation : {+[](Host& h) { LoadScriptFile(h, "C:\\WORK\\nul.kvs"); },
                           +[](Host& h) { SaveScriptFile(h, "C:\\WORK\\nul.kvs", "x"); }}) {
        try {
            operation(host);
            ADD_FAILURE() << "no exception";
        } catch (const KvError& error) {
            EXPECT_NE(std::string(error.what()).find("device NUL"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(Content("C:\\WORK\\nul.kvs"), "INFO x");
    EXPECT_EQ(Content("C:\\WORK\\nul.$kv"), std::nullopt);
}

TEST_F(ScriptFileStoreTest, LoadingConvertsLineEndsAndReportsUnreadableFiles) {
    AddScript("a\nb\r");
    EXPECT_EQ(LoadScriptFile(host, script), "a\r\nb\r\n");
    EXPECT_THROW(LoadScriptFile(host, "C:\\WORK\\missing.kvs"), KvError);
}

// The script itself was not added, so the copy needs just the given text and an existing folder.
TEST_F(ScriptFileStoreTest, RunCopyHoldsTheEditorsText) {
    EXPECT_EQ(WriteRunCopy(host, script, "INFO x\r\n"), "C:\\WORK\\a.@kv");
    EXPECT_EQ(Content("C:\\WORK\\a.@kv"), "INFO x\r\n");
    EXPECT_THROW(WriteRunCopy(host, "C:\\NOWHERE\\b.kvs", "x"), KvError);
}

}  // namespace
}  // namespace kv
