#include <gtest/gtest.h>

#include <string>

#include "FakeHost.h"
#include "engine/Errors.h"
#include "ide/BuiltExecutable.h"
#include "ide/MakeExe.h"
#include "ide/Scramble.h"
#include "support/Crc32.h"

namespace kv {
namespace {

// A launcher of the right size whose every byte but the two before the icon
// image is distinct from its neighbours, so that any stray write shows.
std::string FakeLauncher() {
    std::string launcher(LauncherSize, '\0');
    for (std::size_t i = 0; i < launcher.size(); ++i) launcher[i] = static_cast<char>(i % 251 + 1);
    launcher[0] = 'M';
    launcher[1] = 'Z';
    launcher[LauncherIconOffset - 2] = launcher[LauncherIconOffset - 1] = '\0';
    return launcher;
}

// A 766-byte icon file of the launcher's form; its image bytes are 0xA5.
std::string IconFile() {
    std::string icon(IconFileSize, '\xA5');
    const unsigned char head[] = {0, 0, 1, 0, 1, 0, 32, 32, 16, 0, 1, 0, 4, 0,
                                  0xE8, 2, 0, 0, 22, 0, 0, 0,
                                  40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0, 1, 0, 4, 0};
    icon.replace(0, sizeof head, reinterpret_cast<const char*>(head), sizeof head);
    return icon;
}

std::string Unscrambled(std::string bytes) {
    Scramble(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return bytes;
}

std::string ChecksumBytes(std::uint32_t crc) {
    std::string bytes;
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>(crc >> (8 * k) & 0xFF);
    return bytes;
}

TEST(ScrambleTest, RestoresOnTheSecondPassAndStartsAgainEachCall) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += static_cast<char>(i * 7);
    for (std::size_t n : {0u, 1u, 2u, 97u, 1000u}) {
        std::string once = Unscrambled(text.substr(0, n));
        if (n > 0) {
            EXPECT_EQ(once[0], text[0]) << n;
        }
        if (n > 1) {
            EXPECT_NE(once.substr(1), text.substr(1, n - 1)) << n;
        }
        EXPECT_EQ(Unscrambled(once), text.substr(0, n)) << n;
    }
    // The same bytes give the same result whatever was scrambled before, and
    // a shorter block is the start of a longer one.
    std::string zeros(96, '\0');
    EXPECT_EQ(Unscrambled(zeros), Unscrambled(zeros));
    EXPECT_EQ(Unscrambled(std::string(200, '\0')).substr(0, 96), Unscrambled(zeros));
}

TEST(BuiltExecutableTest, LaysOutLauncherReservedBlockAndText) {
    const std::string launcher = FakeLauncher();
    const std::string empty = BuildExecutableImage(launcher, {}, {});
    ASSERT_EQ(empty.size(), 9313u);
    EXPECT_EQ(empty.substr(0, LauncherSize), launcher);
    EXPECT_EQ(empty[9216], '\0');
    // Zeros, the tag and the CRC-32 of the empty text, which is 0.
    EXPECT_EQ(Unscrambled(empty.substr(9216, 96)), std::string(88, '\0') + "CRC1" +
                                                       std::string(4, '\0'));
    EXPECT_EQ(empty[9312], '\0');

    const std::string ten = "INFO ab\r\nX";
    const std::string built = BuildExecutableImage(launcher, {}, ten);
    ASSERT_EQ(built.size(), 9323u);
    EXPECT_EQ(built[9312], 'I');
    EXPECT_EQ(Unscrambled(built.substr(9312)), ten + '\0');
    // The reserved block is scrambled apart from the text, and differs from
    // the empty script's in the checksum alone.
    EXPECT_EQ(built.substr(9216, 92), empty.substr(9216, 92));
    EXPECT_EQ(Unscrambled(built.substr(9216, 96)).substr(92), ChecksumBytes(Crc32(ten)));
}

TEST(BuiltExecutableTest, AnIconChangesExactlyItsImageAndTheTwoBytesBefore) {
    const std::string launcher = FakeLauncher();
    const std::string icon = IconFile();
    const std::string plain = BuildExecutableImage(launcher, {}, "INFO x");
    const std::string withIcon = BuildExecutableImage(launcher, icon, "INFO x");
    ASSERT_EQ(withIcon.size(), plain.size());
    std::size_t first = std::string::npos, last = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != withIcon[i]) {
            first = std::min(first, i);
            last = i;
        }
    EXPECT_EQ(first, 8372u);   // 8370 and 8371 stay zero: the icon file's are zero too
    EXPECT_EQ(last, 9115u);
    EXPECT_EQ(withIcon.substr(8370, 746), icon.substr(20));
    // Each build starts from the launcher's own image.
    EXPECT_EQ(BuildExecutableImage(launcher, {}, "INFO x"), plain);
}

TEST(BuiltExecutableTest, TakesOnlyIconFilesOfTheLaunchersForm) {
    EXPECT_TRUE(IsLauncherIconFile(IconFile()));
    struct Broken {
        const char* what;
        std::size_t at;
        char value;
    };
    for (Broken b : {Broken{"two images", 4, 2}, Broken{"not an icon", 2, 2},
                     Broken{"48 pixels wide", 6, 48}, Broken{"image elsewhere", 18, 38},
                     Broken{"image offset above 64K", 20, 1}, Broken{"8 bits", 36, 8},
                     Broken{"no bitmap header", 22, 12}}) {
        std::string icon = IconFile();
        icon[b.at] = b.value;
        EXPECT_FALSE(IsLauncherIconFile(icon)) << b.what;
    }
    EXPECT_FALSE(IsLauncherIconFile(IconFile().substr(1)));
    EXPECT_FALSE(IsLauncherIconFile(IconFile() + '\0'));
}

TEST(BuiltExecutableTest, ReadsTheScriptBackAndRefusesBrokenFiles) {
    const std::string launcher = FakeLauncher();
    const std::string text = "INFO \xE4\xFF\r\n\r\nEND";
    const std::string built = BuildExecutableImage(launcher, IconFile(), text);

    std::string read;
    EXPECT_EQ(ReadBuiltImage(built, read), BuiltImageRead::Built);
    EXPECT_EQ(read, text);
    // Another launcher (an update) still reads it: only the layout counts.
    std::string updated = built;
    updated[500] ^= 0x55;
    EXPECT_EQ(ReadBuiltImage(updated, read), BuiltImageRead::Built);
    EXPECT_EQ(ReadBuiltImage(BuildExecutableImage(launcher, {}, {}), read), BuiltImageRead::Built);
    EXPECT_EQ(read, "");

    struct Case {
        const char* what;
        std::string bytes;
        BuiltImageRead expected;
    };
    std::string reserved = built;
    reserved[9250] ^= 1;
    std::string innerNul = built;
    innerNul[9314] = static_cast<char>(Unscrambled(built.substr(9312, 3))[2] ^ innerNul[9314]);
    for (const Case& c : {
             Case{"a script", "INFO hello\r\n", BuiltImageRead::Script},
             Case{"an empty file", "", BuiltImageRead::Script},
             Case{"no text at all", built.substr(0, 9312), BuiltImageRead::TooShort},
             Case{"the launcher alone", launcher, BuiltImageRead::TooShort},
             Case{"a truncated text", built.substr(0, built.size() - 1),
                  BuiltImageRead::TextDamaged},
             Case{"bytes appended", built + "x", BuiltImageRead::TextDamaged},
             Case{"a NUL inside the text", innerNul, BuiltImageRead::TextDamaged},
             Case{"a damaged reserved block", reserved, BuiltImageRead::NotBuilt},
             Case{"another program", launcher + std::string(200, '\0'), BuiltImageRead::NotBuilt},
         }) {
        read = "untouched";
        EXPECT_EQ(ReadBuiltImage(c.bytes, read), c.expected) << c.what;
        if (c.expected != BuiltImageRead::Script) {
            EXPECT_EQ(read, "untouched") << c.what;
            EXPECT_NE(BuiltImageProblem(c.expected), "") << c.what;
        }
    }
}

TEST(Crc32Test, GivesTheStandardValues) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    EXPECT_EQ(Crc32(std::string(3, '\0')), 0xFF41D912u);
}

// A build whose reserved block is the scrambled zeros, as they were before
// the checksum was kept.
std::string OlderBuild(const std::string& built) {
    std::string older = built;
    older.replace(LauncherSize, ReservedBlockSize, Unscrambled(std::string(ReservedBlockSize, '\0')));
    return older;
}

TEST(BuiltExecutableTest, AChangedTextIsRefusedByItsChecksum) {
    const std::string text = "DIRECTORY CREATE,madeA\r\nINFO done";
    const std::string built = BuildExecutableImage(FakeLauncher(), {}, text);
    std::string read;
    // Every single bit of the text: 'A' to 'C' is one of them.
    for (std::size_t at = ScriptTextOffset; at + 1 < built.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = built;
            damaged[at] = static_cast<char>(damaged[at] ^ 1 << bit);
            read = "untouched";
            const BuiltImageRead result = ReadBuiltImage(damaged, read);
            // A bit that makes a NUL is caught as the text's end first.
            if (result != BuiltImageRead::TextDamaged) {
                ASSERT_EQ(result, BuiltImageRead::ChecksumMismatch) << at << " bit " << bit;
            }
            ASSERT_EQ(read, "untouched") << at << " bit " << bit;
        }
    // And every bit of the checksum.
    for (std::size_t at = LauncherSize + ChecksumOffset; at < ScriptTextOffset; ++at) {
        std::string damaged = built;
        damaged[at] ^= 0x10;
        EXPECT_EQ(ReadBuiltImage(damaged, read), BuiltImageRead::ChecksumMismatch) << at;
    }
    EXPECT_NE(BuiltImageProblem(BuiltImageRead::ChecksumMismatch).find("damaged"),
              std::string::npos);
}

TEST(BuiltExecutableTest, AnOlderBuildWithoutAChecksumIsStillRead) {
    const std::string text = "INFO from an older build";
    const std::string older = OlderBuild(BuildExecutableImage(FakeLauncher(), {}, text));
    std::string read;
    EXPECT_EQ(ReadBuiltImage(older, read), BuiltImageRead::Built);
    EXPECT_EQ(read, text);
    // A reserved block that is neither: a tag of another kind, or zeros broken
    // before the tag.
    struct Case {
        const char* what;
        std::size_t at;
    };
    const std::string built = BuildExecutableImage(FakeLauncher(), {}, text);
    for (Case c : {Case{"the tag", ChecksumTagOffset + 1}, Case{"the zeros", 1},
                   Case{"the zeros' last", ChecksumTagOffset - 1}}) {
        std::string damaged = built;
        damaged[LauncherSize + c.at] ^= 0x01;
        EXPECT_EQ(ReadBuiltImage(damaged, read), BuiltImageRead::NotBuilt) << c.what;
    }
}

TEST(MakeExeNamesTest, TheExecutableTakesTheScriptsNameAndPlace) {
    EXPECT_EQ(ExeFileNameFor("C:\\Scripts\\backup.kvs"), "C:\\Scripts\\backup.EXE");
    EXPECT_EQ(ExeFileNameFor("Untitled.KVS"), "Untitled.EXE");
    EXPECT_EQ(ExeFileNameFor("C:\\v1.2\\run"), "C:\\v1.2\\run.EXE");
    EXPECT_EQ(ExeDisplayName("C:\\Scripts\\backup.EXE"), "backup.EXE");
    EXPECT_EQ(ExeDisplayName("D:run.EXE"), "run.EXE");
    EXPECT_EQ(ExeDisplayName("Untitled.EXE"), "Untitled.EXE");
}

class MakeExecutableTest : public ::testing::Test {
protected:
    FakeHost host;
    const std::string launcher = FakeLauncher();
    const std::string exe = "C:\\WORK\\a.EXE";
    const std::string icon = "C:\\WORK\\a.ico";
    const std::string script = "C:\\WORK\\a.kvs";

    void SetUp() override { host.directories.push_back("C:\\WORK"); }

    std::optional<std::string> Content(const std::string& name) {
        FakeHost::FakeFile* file = host.FindFile(name);
        return file ? std::optional<std::string>(file->Content) : std::nullopt;
    }
    void ExpectNoLeftovers() {
        EXPECT_EQ(Content(exe + ".$ex"), std::nullopt);
        EXPECT_EQ(Content(exe + ".~ex"), std::nullopt);
    }
};

TEST_F(MakeExecutableTest, WritesTheImageAndReplacesAnOldOne) {
    host.AddFile(icon, IconFile());
    host.AddFile(exe, "old");
    MakeExecutable(host, launcher, exe, script, icon, "INFO x");
    EXPECT_EQ(Content(exe), BuildExecutableImage(launcher, IconFile(), "INFO x"));
    MakeExecutable(host, launcher, exe, script, "", "INFO y");
    EXPECT_EQ(Content(exe), BuildExecutableImage(launcher, {}, "INFO y"));
    ExpectNoLeftovers();
}

TEST_F(MakeExecutableTest, AFailureLeavesTheOldFileAsItWas) {
    host.AddFile(exe, "old");
    // The icon file is read again at the build: gone, or no longer of the form.
    EXPECT_THROW(MakeExecutable(host, launcher, exe, script, icon, "INFO x"), KvError);
    host.AddFile(icon, IconFile() + "more");
    try {
        MakeExecutable(host, launcher, exe, script, icon, "INFO x");
        ADD_FAILURE() << "an icon file of another form was taken";
    } catch (const KvError& error) {
        EXPECT_NE(std::string(error.what()).find(IconRejectedText), std::string::npos);
    }
    EXPECT_EQ(Content(exe), "old");
    // A temporary file that cannot be written.
    host.AddFile(exe + ".$ex", "stale", FileAttribute::ReadOnly);
    EXPECT_THROW(MakeExecutable(host, launcher, exe, script, "", "INFO x"), KvError);
    EXPECT_EQ(Content(exe), "old");
    host.FindFile(exe + ".$ex")->Attributes = FileAttribute::Archive;
    host.RemoveFile(exe + ".$ex");
    ExpectNoLeftovers();
}

TEST_F(MakeExecutableTest, AReadOnlyExecutableIsRefused) {
    host.AddFile(exe, "old", FileAttribute::ReadOnly);
    EXPECT_THROW(MakeExecutable(host, launcher, exe, script, "", "INFO x"), KvError);
    EXPECT_EQ(Content(exe), "old");
    ExpectNoLeftovers();
    EXPECT_THROW(MakeExecutable(host, launcher, "C:\\NOWHERE\\b.EXE", script, "", "x"), KvError);
}

TEST_F(MakeExecutableTest, NeverReplacesItsOwnScriptOrIcon) {
    host.AddFile(icon, IconFile());
    // A script that happens to be named like an executable, under other spellings.
    const std::string namedExe = "C:\\WORK\\tool.exe";
    host.AddFile(namedExe, "INFO keep me");
    host.AddFile(script, "INFO keep me");
    struct Case {
        const char* what;
        std::string script, exe, kept, reason;
    };
    for (const Case& c : {Case{"the script", namedExe, "C:\\WORK\\TOOL.EXE", namedExe, "script"},
                          Case{"the script, relative", namedExe, ".\\tool.Exe", namedExe, "script"},
                          Case{"the icon", script, "c:/work/A.ICO", icon, "icon"}}) {
        const std::string before = *Content(c.kept);
        try {
            MakeExecutable(host, launcher, c.exe, c.script, icon, "INFO keep me");
            ADD_FAILURE() << c.what << " was replaced";
        } catch (const KvError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason + " file itself"), std::string::npos)
                << c.what << ": " << error.what();
        }
        EXPECT_EQ(Content(c.kept), before) << c.what;
        EXPECT_EQ(Content(c.exe + ".$ex"), std::nullopt) << c.what;
    }
    // Its own name elsewhere is fine.
    MakeExecutable(host, launcher, "C:\\WORK\\tool.EXE.exe", namedExe, "", "INFO x");
    EXPECT_EQ(Content(namedExe), "INFO keep me");
}

}  // namespace
}  // namespace kv
