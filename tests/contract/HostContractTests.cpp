// What every host must do, as the portable code relies on it. The same tests
// run against the fake host and against Win32Host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "HostContract.h"
#include "support/Text.h"

namespace kv::contract {
namespace {

using namespace std::string_literals;

// GoogleTest makes a new fixture for each test, so each test gets its own world from MakeHostWorld
// and reaches the host through it. Tests arrange things through the host itself where they can and
// turn to the world for the rest.
class HostContract : public ::testing::Test {
protected:
    // The members are initialised in the order of their declaration, whatever the order written
    // here: the world has to exist before Subject() and Folder() are called on it.
    HostContract() : world(MakeHostWorld()), host(world->Subject()), folder(world->Folder()) {}

    // The name may hold further parts, as in "sub\\file.txt"; it is joined on as it stands.
    std::string Path(const std::string& name) const { return folder + "\\" + name; }

    // The names FindFiles visits, "." and ".." left out.
    std::set<std::string> Found(const std::string& pattern) {
        // A set makes the comparison independent of the order in which a host lists a folder.
        // Names compare with their case, so a host must return them as they were written.
        std::set<std::string> names;
        host.FindFiles(pattern, [&](const DirEntry& entry) {
            if (entry.Name != "." && entry.Name != "..") names.insert(entry.Name);
            // True asks for the next entry; false would end the search at the first one.
            return true;
        });
        return names;
    }

    // Keep this declared before the two members below: both are taken from it, and being destroyed
    // last it outlives the reference.
    std::unique_ptr<HostWorld> world;
    Host& host;
    const std::string folder;
};

// --- files and directories ---

TEST_F(HostContract, FileBytesAreKeptExactly) {
    const std::string file = Path("bytes.bin");
    // The s suffix keeps the zero byte; a plain literal would end after "a". The ten bytes hold a
    // lone CR, a lone LF and a CR LF pair, so a host that translates line ends as text mode does
    // changes at least one of them.
    const std::string bytes = "a\0b\rc\nd\r\n\xFF"s;
    ASSERT_TRUE(host.WriteFileBytes(file, bytes));
    EXPECT_EQ(host.ReadFileBytes(file), bytes);
    // One byte over ten: without truncation the file would read "z" followed by nine old bytes.
    ASSERT_TRUE(host.WriteFileBytes(file, "z"));
    EXPECT_EQ(host.ReadFileBytes(file), "z") << "overwriting truncates";
    EXPECT_EQ(host.ReadFileBytes(Path("absent.txt")), std::nullopt);
    EXPECT_EQ(host.ReadFileBytes(folder), std::nullopt) << "a folder is no file";
    // Writing creates the file but not a missing folder above it.
    EXPECT_FALSE(host.WriteFileBytes(Path("absent\\file.txt"), "x"));
}

TEST_F(HostContract, OnlyFilesExistAsFiles) {
    ASSERT_TRUE(host.WriteFileBytes(Path("here.txt"), "x"));
    ASSERT_TRUE(host.MakeDirectory(Path("sub")));
    EXPECT_TRUE(host.FileExists(Path("here.txt")));
    EXPECT_FALSE(host.FileExists(Path("sub")));
    EXPECT_FALSE(host.FileExists(Path("absent.txt")));
}

TEST_F(HostContract, CopyMoveAndRemove) {
    ASSERT_TRUE(host.WriteFileBytes(Path("source.txt"), "new"));
    ASSERT_TRUE(host.WriteFileBytes(Path("target.txt"), "old"));

    // The last argument true forbids replacing: the copy reports failure and the target must still
    // read "old". With false the same copy overwrites it.
    EXPECT_FALSE(host.CopyFileTo(Path("source.txt"), Path("target.txt"), true));
    EXPECT_EQ(host.ReadFileBytes(Path("target.txt")), "old");
    EXPECT_TRUE(host.CopyFileTo(Path("source.txt"), Path("target.txt"), false));
    EXPECT_EQ(host.ReadFileBytes(Path("target.txt")), "new");
    EXPECT_FALSE(host.CopyFileTo(Path("absent.txt"), Path("copy.txt"), false));
    EXPECT_FALSE(host.CopyFileTo(Path("source.txt"), Path("absent\\copy.txt"), false));

    // Both files hold "new" by now, so only the result tells that the move was refused. The source
    // has to survive it, as the next move takes it to a free name.
    EXPECT_FALSE(host.MoveFileTo(Path("source.txt"), Path("target.txt")))
        << "a move does not replace a file";
    EXPECT_TRUE(host.MoveFileTo(Path("source.txt"), Path("moved.txt")));
    EXPECT_EQ(host.ReadFileBytes(Path("moved.txt")), "new");
    EXPECT_EQ(host.ReadFileBytes(Path("source.txt")), std::nullopt);

    EXPECT_TRUE(host.RemoveFile(Path("moved.txt")));
    // Removing a file that is already gone counts as a failure, not as done.
    EXPECT_FALSE(host.RemoveFile(Path("moved.txt")));
}

TEST_F(HostContract, SameFileKnowsAFileByAnyOfItsSpellings) {
    ASSERT_TRUE(host.MakeDirectory(Path("sub")));
    ASSERT_TRUE(host.WriteFileBytes(Path("sub\\Script.kvs"), "x"));
    ASSERT_TRUE(host.WriteFileBytes(Path("sub\\Script.exe"), "x"));
    const std::string file = Path("sub\\Script.kvs");
    ASSERT_TRUE(host.ChangeDirectory(folder));
    std::string slashed = file;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    for (const std::string& name : {file, UpperAscii(file), "sub\\script.KVS"s,
                                    ".\\sub\\Script.kvs"s, Path("sub\\.\\Script.kvs"), slashed})
        EXPECT_TRUE(host.SameFile(file, name)) << name;
    for (const std::string& name : {Path("sub\\Script.exe"), Path("sub"), Path("absent.kvs")})
        EXPECT_FALSE(host.SameFile(file, name)) << name;
    EXPECT_FALSE(host.SameFile(Path("absent.kvs"), Path("absent.kvs"))) << "neither exists";
}

TEST_F(HostContract, DirectoriesAndTheCurrentOne) {
    EXPECT_TRUE(host.MakeDirectory(Path("sub")));
    EXPECT_FALSE(host.MakeDirectory(Path("sub"))) << "it exists";
    EXPECT_FALSE(host.MakeDirectory(Path("absent\\sub"))) << "no missing parents";
    ASSERT_TRUE(host.WriteFileBytes(Path("sub\\file.txt"), "x"));
    EXPECT_FALSE(host.RemoveEmptyDirectory(Path("sub"))) << "it holds a file";

    ASSERT_TRUE(host.ChangeDirectory(Path("sub")));
    // The case is ignored because a host may report the path in another spelling than the one it
    // was given.
    EXPECT_TRUE(EqualsIgnoringAsciiCase(host.CurrentDirectory(), Path("sub")))
        << host.CurrentDirectory();
    EXPECT_TRUE(EqualsIgnoringAsciiCase(host.FullPathName("file.txt"), Path("sub\\file.txt")))
        << host.FullPathName("file.txt");
    EXPECT_EQ(host.ReadFileBytes("file.txt"), "x") << "relative to the current directory";
    EXPECT_FALSE(host.ChangeDirectory(Path("absent")));
    // Windows does not remove a folder that is a process's current directory, so the test steps
    // out of "sub" before deleting it.
    ASSERT_TRUE(host.ChangeDirectory(folder));

    ASSERT_TRUE(host.RemoveFile(Path("sub\\file.txt")));
    EXPECT_TRUE(host.RemoveEmptyDirectory(Path("sub")));
    EXPECT_FALSE(host.RemoveEmptyDirectory(Path("sub")));
}

TEST_F(HostContract, FindFilesMatchesWildcardsIgnoringCase) {
    // Each file gets five bytes, which the size check at the end relies on. The upper-case
    // extension of the third tells whether matching ignores case.
    for (const char* name : {"alpha.txt", "beta.log", "Gamma.TXT"})
        ASSERT_TRUE(host.WriteFileBytes(Path(name), "12345"));
    ASSERT_TRUE(host.MakeDirectory(Path("delta.dir")));

    EXPECT_EQ(Found(Path("*.txt")), (std::set<std::string>{"alpha.txt", "Gamma.TXT"}));
    // The question mark stands for the single "e", and the capitals of the pattern still match the
    // lower-case name.
    EXPECT_EQ(Found(Path("B?TA.*")), (std::set<std::string>{"beta.log"}));
    EXPECT_EQ(Found(Path("*")),
              (std::set<std::string>{"alpha.txt", "beta.log", "Gamma.TXT", "delta.dir"}));
    EXPECT_EQ(Found(Path("*.none")), std::set<std::string>{});
    // Found drops these two names, so they are collected by hand. The vector also demands that
    // each comes once and in this order.
    std::vector<std::string> own;
    host.FindFiles(Path("*"), [&](const DirEntry& entry) {
        if (entry.Name == "." || entry.Name == "..") own.push_back(entry.Name);
        return true;
    });
    EXPECT_EQ(own, (std::vector<std::string>{".", ".."})) << "a folder lists itself and its parent";
    // A missing folder gives no visits; it is not an error that throws.
    EXPECT_EQ(Found(Path("absent\\*")), std::set<std::string>{});

    std::vector<DirEntry> entries;
    // The comma expression stores the entry and then yields true to go on. The folder is searched
    // for first, so it is entries[0] and the file is entries[1].
    host.FindFiles(Path("*.dir"), [&](const DirEntry& e) { return entries.push_back(e), true; });
    host.FindFiles(Path("alpha.txt"), [&](const DirEntry& e) { return entries.push_back(e), true; });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].Attributes & FileAttribute::Directory, 0u);
    EXPECT_EQ(entries[1].Attributes & FileAttribute::Directory, 0u);
    EXPECT_EQ(entries[1].Size, 5u);
}

TEST_F(HostContract, FindFilesStopsWhenTheVisitorSaysSoOrThrows) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) ASSERT_TRUE(host.WriteFileBytes(Path(name), ""));
    int visits = 0;
    // The visitor counts and answers false at once, so three matching files give one visit.
    host.FindFiles(Path("*.txt"), [&](const DirEntry&) { return ++visits, false; });
    EXPECT_EQ(visits, 1);
    // The visitor's exception has to travel through FindFiles to the caller. The search after it
    // shows that the host can still list all three files.
    EXPECT_THROW(host.FindFiles(Path("*.txt"),
                                [](const DirEntry&) -> bool { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(Found(Path("*.txt")).size(), 3u) << "searching again after a throw";
}

TEST_F(HostContract, FileStampsRoundTrip) {
    const std::string file = Path("stamped.txt");
    ASSERT_TRUE(host.WriteFileBytes(file, "x"));
    // 2003-04-05 06:07:08, local: a stamp holds even seconds only.
    constexpr std::uint32_t stamp = (23u << 25) | (4u << 21) | (5u << 16) | (6u << 11) |
                                    (7u << 5) | (8u / 2);
    // The stamp has the DOS layout, date in the high word and time in the low one: years since
    // 1980 (23) from bit 25, then month, day, hour and minute, and seconds halved (8 becomes 4) in
    // the lowest bits. That makes 0x2E8530E4, which has to come back unchanged.
    ASSERT_TRUE(host.SetFileStamp(file, stamp));
    EXPECT_EQ(host.WritableFileStamp(file), stamp);
    EXPECT_FALSE(host.SetFileStamp(Path("absent.txt"), stamp));
    EXPECT_EQ(host.WritableFileStamp(Path("absent.txt")), std::nullopt);
}

// The read-only attribute is what the system says, also where the system
// would let this user open the file for writing (an administrator, say).
TEST_F(HostContract, FileAttributesTellFilesFromFoldersAndReadOnlyOnes) {
    const std::string file = Path("plain.txt");
    ASSERT_TRUE(host.WriteFileBytes(file, "x"));
    ASSERT_TRUE(host.FileAttributes(file).has_value());
    EXPECT_EQ(*host.FileAttributes(file) & (FileAttribute::ReadOnly | FileAttribute::Directory), 0u);
    world->MarkReadOnly(file);
    ASSERT_TRUE(host.FileAttributes(file).has_value());
    EXPECT_NE(*host.FileAttributes(file) & FileAttribute::ReadOnly, 0u);
    ASSERT_TRUE(host.FileAttributes(folder).has_value());
    EXPECT_NE(*host.FileAttributes(folder) & FileAttribute::Directory, 0u);
    EXPECT_EQ(host.FileAttributes(Path("absent.txt")), std::nullopt);
}

TEST_F(HostContract, DriveDirectoryNamesDrivesOnly) {
    ASSERT_TRUE(host.ChangeDirectory(folder));
    // Folder() is a full path, so its first character is taken as the drive letter. With that
    // folder current, the drive's directory and the current directory must be the same text.
    const char drive = UpperAsciiChar(folder[0]);
    EXPECT_EQ(host.DriveDirectory(drive), host.CurrentDirectory());
    EXPECT_EQ(host.DriveDirectory(world->MissingDrive()), std::nullopt);
    // The script's "@" for the current drive is its own rule, not a drive.
    EXPECT_EQ(host.DriveDirectory('@'), std::nullopt);
}

TEST_F(HostContract, EnvironmentVariables) {
    world->SetEnvironment("KV_CONTRACT_VALUE", "some value");
    // A variable set to nothing and a variable that is not set are different answers: an empty
    // string here, nullopt for the removed one.
    world->SetEnvironment("KV_CONTRACT_EMPTY", "");
    world->SetEnvironment("KV_CONTRACT_UNSET", std::nullopt);
    EXPECT_EQ(host.EnvironmentVariable("KV_CONTRACT_VALUE"), "some value");
    EXPECT_EQ(host.EnvironmentVariable("kv_contract_value"), "some value") << "names ignore case";
    EXPECT_EQ(host.EnvironmentVariable("KV_CONTRACT_EMPTY"), "");
    EXPECT_EQ(host.EnvironmentVariable("KV_CONTRACT_UNSET"), std::nullopt);
}

// --- INI files ---

TEST_F(HostContract, IniStringsWholeOrTheDefault) {
    const std::string ini = Path("contract.ini");
    // With 300 characters the value is longer than a 256-byte buffer, so a host that reads into
    // one of that size and stops there fails.
    const std::string longValue(300, 'v');
    host.WriteIniString(ini, "Section", "Key", "value");
    host.WriteIniString(ini, "Section", "Long", longValue);
    EXPECT_EQ(host.ReadIniString(ini, "Section", "Key", "dflt"), "value");
    EXPECT_EQ(host.ReadIniString(ini, "SECTION", "key", "dflt"), "value") << "names ignore case";
    EXPECT_EQ(host.ReadIniString(ini, "Section", "Long", ""), longValue) << "no cut";
    EXPECT_EQ(host.ReadIniString(ini, "Section", "Absent", "dflt"), "dflt");
    // The default must come back whole too, even when it is as long as this one.
    EXPECT_EQ(host.ReadIniString(ini, "Absent", "Key", longValue), longValue);
    EXPECT_EQ(host.ReadIniString(Path("absent.ini"), "Section", "Key", "dflt"), "dflt");
    host.WriteIniString(ini, "Section", "Key", "again");
    EXPECT_EQ(host.ReadIniString(ini, "Section", "Key", "dflt"), "again");
}

// --- registry ---

class RegistryContract : public HostContract {
protected:
    // GoogleTest calls this after a failed assertion as well, while the world still exists. The
    // results are ignored because a test may have deleted some of the keys itself or never made
    // them.
    void TearDown() override {
        // Leaves first: a key with sub-keys cannot be deleted.
        host.DeleteRegistryKey(RegistryRootKey::CurrentUser, scratch + "\\Sub\\Leaf");
        host.DeleteRegistryKey(RegistryRootKey::CurrentUser, scratch + "\\Sub");
        host.DeleteRegistryKey(RegistryRootKey::CurrentUser, scratch);
    }

    // Asks for index 0, 1, 2 and so on until the host has no name to give. A name too long for the
    // buffer of 64 also gives nullopt and would end the list early, so test names must stay below
    // that, the closing zero included.
    std::set<std::string> Enumerated(RegistryKey key, bool subKeys) {
        std::set<std::string> names;
        for (std::uint32_t index = 0;; ++index) {
            std::optional<std::string> name = subKeys ? host.RegistrySubKeyName(key, index, 64)
                                                      : host.RegistryValueName(key, index, 64);
            if (!name) return names;
            names.insert(*name);
        }
    }

    // Initialised after the base class, so the world is there. It is asked once, so that the test
    // and TearDown work on the same key.
    const std::string scratch = world->ScratchKey();
};

TEST_F(RegistryContract, ValuesKeepTypeAndBytes) {
    RegistryKey key = host.CreateRegistryKey(RegistryRootKey::CurrentUser, scratch);
    ASSERT_NE(key, 0u);
    // Data holds the raw bytes: the text counts its closing zero, four bytes in all, and the other
    // two carry zeros in the middle or at the start, which a host treating them as C strings would
    // lose.
    const std::vector<std::pair<std::string, RegistryValue>> values = {
        {"Text", {RegistryType::String, "abc\0"s}},
        {"Number", {RegistryType::Number, "\x01\x02\x00\x80"s}},
        {"Bytes", {RegistryType::Binary, "\x00\xFF\x10"s}},
    };
    for (const auto& [name, value] : values) EXPECT_TRUE(host.WriteRegistryValue(key, name, value));
    // Reading starts only when all three are written, so a write that disturbs an earlier value
    // shows.
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name);
        std::optional<RegistryValue> read = host.ReadRegistryValue(key, name, 256);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Type, value.Type);
        EXPECT_EQ(read->Data, value.Data);
        EXPECT_EQ(host.RegistryValueType(key, name), value.Type);
    }
    // "Text" takes four bytes with its zero. A buffer of three gives nothing at all rather than a
    // cut value.
    EXPECT_EQ(host.ReadRegistryValue(key, "Text", 3), std::nullopt) << "larger than the buffer";
    EXPECT_TRUE(host.ReadRegistryValue(key, "Text", 4).has_value()) << "just fits";
    EXPECT_EQ(host.ReadRegistryValue(key, "Absent", 256), std::nullopt);
    EXPECT_EQ(host.RegistryValueType(key, "Absent"), std::nullopt);
    EXPECT_EQ(Enumerated(key, false), (std::set<std::string>{"Text", "Number", "Bytes"}));
    host.CloseRegistryKey(key);
}

TEST_F(RegistryContract, KeysAreCreatedWithTheirParentsAndDeletedLeafFirst) {
    // Opening does not create: the key is absent, and 0 is the handle for failure.
    EXPECT_EQ(host.OpenRegistryKey(RegistryRootKey::CurrentUser, scratch, false), 0u);
    // One call has to make the scratch key, "Sub" and "Leaf"; the checks below find "Sub" although
    // nothing created it by itself.
    RegistryKey leaf = host.CreateRegistryKey(RegistryRootKey::CurrentUser, scratch + "\\Sub\\Leaf");
    ASSERT_NE(leaf, 0u);
    host.CloseRegistryKey(leaf);

    RegistryKey top = host.OpenRegistryKey(RegistryRootKey::CurrentUser, scratch, false);
    ASSERT_NE(top, 0u);
    EXPECT_EQ(Enumerated(top, true), std::set<std::string>{"Sub"});
    // The size counts the closing zero: "Sub" needs 4, so 3 fails.
    EXPECT_EQ(host.RegistrySubKeyName(top, 0, 3), std::nullopt) << "does not fit the buffer";
    EXPECT_EQ(host.RegistrySubKeyName(top, 0, 4), "Sub");
    host.CloseRegistryKey(top);

    // The refusal must leave "Leaf" in place, since the next line expects to delete it.
    EXPECT_FALSE(host.DeleteRegistryKey(RegistryRootKey::CurrentUser, scratch + "\\Sub"))
        << "it has a sub-key";
    EXPECT_TRUE(host.DeleteRegistryKey(RegistryRootKey::CurrentUser, scratch + "\\Sub\\Leaf"));
    EXPECT_TRUE(host.DeleteRegistryKey(RegistryRootKey::CurrentUser, scratch + "\\Sub"));
    EXPECT_EQ(host.OpenRegistryKey(RegistryRootKey::CurrentUser, scratch + "\\Sub", false), 0u);
}

// --- clipboard ---

TEST_F(HostContract, ClipboardText) {
    host.SetClipboardText("first line\r\nsecond");
    EXPECT_EQ(host.ClipboardText(), "first line\r\nsecond");
    // Empty text is still text: it reads back as "", while a cleared clipboard reads as nullopt.
    host.SetClipboardText("");
    EXPECT_EQ(host.ClipboardText(), "");
    host.ClearClipboard();
    EXPECT_EQ(host.ClipboardText(), std::nullopt);
}

// --- windows of other programs ---

TEST_F(HostContract, TopLevelWindowsByTitleOrClass) {
    const std::string title = "Kestovane contract window";
    world->OpenWindow(title, {10, 20, 310, 220});
    WindowHandle byTitle = host.FindTopLevelWindow("KESTOVANE contract WINDOW", "");
    ASSERT_NE(byTitle, 0u) << "the title's case is ignored";
    // An empty title or class leaves that condition out. Looking by class alone must give the same
    // handle, which needs no other window of this class to be found first.
    EXPECT_EQ(host.FindTopLevelWindow("", world->WindowClass()), byTitle);
    EXPECT_EQ(host.FindTopLevelWindow("Kestovane contract", ""), 0u) << "the whole title";
    std::optional<WindowRect> rect = host.WindowRectangle(byTitle);
    ASSERT_TRUE(rect.has_value());
    // A WindowRect holds edges, not sizes: this window is 300 wide and 200 high.
    EXPECT_EQ((std::vector<int>{rect->Left, rect->Top, rect->Right, rect->Bottom}),
              (std::vector<int>{10, 20, 310, 220}));
    EXPECT_EQ(host.WindowShowState(byTitle), ShowState::Normal);
}

TEST_F(HostContract, ShowStatesAndPlace) {
    world->OpenWindow("Kestovane contract shown", {10, 20, 310, 220});
    const WindowHandle window = host.FindTopLevelWindow("Kestovane contract shown", "");
    ASSERT_NE(window, 0u);
    // Each step starts from the state the one before it left, so their order matters. The last one
    // leaves the window normal, as the move below needs.
    const std::pair<WindowShow, int> steps[] = {
        {WindowShow::Maximized, ShowState::Maximized}, {WindowShow::Minimized, ShowState::Minimized},
        {WindowShow::Restore, ShowState::Maximized},   // back to where it was minimized from
        {WindowShow::Restore, ShowState::Normal},      {WindowShow::Minimized, ShowState::Minimized},
        {WindowShow::Normal, ShowState::Normal},
    };
    for (auto [show, state] : steps) {
        host.ShowWindowAs(window, show);
        EXPECT_EQ(host.WindowShowState(window), state) << "after show " << static_cast<int>(show);
    }
    // Here the last two numbers are width and height: 30 + 200 and 40 + 100 give the edges 230 and
    // 140.
    host.MoveWindowTo(window, {30, 40, 200, 100});
    std::optional<WindowRect> rect = host.WindowRectangle(window);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ((std::vector<int>{rect->Left, rect->Top, rect->Right, rect->Bottom}),
              (std::vector<int>{30, 40, 230, 140}));
}

TEST_F(HostContract, CloseMessageEndsTheWindow) {
    world->OpenWindow("Kestovane contract closed", {10, 20, 310, 220});
    const WindowHandle window = host.FindTopLevelWindow("Kestovane contract closed", "");
    ASSERT_NE(window, 0u);
    // 0x0010 is WM_CLOSE. The window has to be gone when the call returns, as the next lines look
    // without waiting.
    host.SendWindowMessage(window, 0x0010, 0, 0);
    EXPECT_EQ(host.FindTopLevelWindow("Kestovane contract closed", ""), 0u);
    // A handle kept from before the close must give nothing, not the old rectangle.
    EXPECT_EQ(host.WindowRectangle(window), std::nullopt);
}

TEST_F(HostContract, ThreadsAndInput) {
    world->OpenWindow("Kestovane contract input", {10, 20, 310, 220});
    const WindowHandle window = host.FindTopLevelWindow("Kestovane contract input", "");
    EXPECT_NE(host.WindowThread(window), 0u);
    // 0 is what a failed window search returns, and it belongs to no thread.
    EXPECT_EQ(host.WindowThread(0), 0u);
    EXPECT_NE(host.CurrentThread(), 0u);
    EXPECT_FALSE(host.AttachInput(host.CurrentThread(), true)) << "not to itself";
    EXPECT_FALSE(host.AttachInput(0, true));
}

// Both cases of a letter lie on one key, named by the capital; a digit names its own key.
TEST_F(HostContract, CharacterKeysDropTheShiftState) {
    EXPECT_EQ(host.CharacterKey('a'), 'A');
    EXPECT_EQ(host.CharacterKey('A'), 'A');
    EXPECT_EQ(host.CharacterKey('7'), '7');
    // Scan codes depend on the keyboard, so the test asks only that they exist and differ.
    EXPECT_NE(host.KeyScanCode('A'), 0u);
    EXPECT_NE(host.KeyScanCode('A'), host.KeyScanCode('B'));
}

// --- system ---

TEST_F(HostContract, TextComparisonIgnoresCase) {
    EXPECT_EQ(host.CompareTextIgnoringCase("abc", "ABC"), 0);
    // Comparing bytes would put "Banana" first, as "B" (0x42) is below "a" (0x61). Only the sign
    // of the result counts.
    EXPECT_LT(host.CompareTextIgnoringCase("apple", "Banana"), 0);
    EXPECT_GT(host.CompareTextIgnoringCase("b", "A"), 0);
}

int Sign(int value) { return (value > 0) - (value < 0); }

// Sorted lists order by the keys: they must give the comparison's answer,
// equality included, on every pair, where the locale's rules are at their
// least obvious (hyphens and apostrophes, blanks, controls, accents,
// ligatures, symbols and the other 8-bit characters).
TEST_F(HostContract, SortKeysOrderAsTheComparison) {
    const std::vector<std::string> tricky = {
        "", "a", "A", "b", "ab", "aB", "a b", " a", "a ", "coop", "co-op", "Co-op", "cop",
        "can't", "cant", "'a", "-", "--", "a-", "a_b", "a-b", "_", "!", "~", "#1", "1", "10",
        "9", "\x01", "a\x01", "\x7F", "\t", "e", "E", "f", "\xE9", "\xC9", "\xEA", "\xEB",
        "ss", "\xDF", "ae", "\xE6", "\xC6", "oe", "\x9C", "\x8C", "n", "\xF1", "y", "\xFF",
        "th", "\xFE", "\xDE", "\x80", "\xA0", "\xAD", "a\xAD" "b", "\xB9", "\xBD", "1/2",
        "\x92", "\x96", "\x97", "\xAB", "\xBB", "\xB4", "`", "^", "\xA8", "\xB7", "\xD7",
        "x", "\xAA", "\xBA", "o", "\xB2", "2", "\x85", "...", "\xA9", "\xAE"};
    std::vector<std::string> keys;
    for (const std::string& text : tricky) keys.push_back(host.SortKeyIgnoringCase(text));
    for (std::size_t i = 0; i < tricky.size(); ++i)
        for (std::size_t j = 0; j < tricky.size(); ++j)
            EXPECT_EQ(Sign(keys[i].compare(keys[j])),
                      Sign(host.CompareTextIgnoringCase(tricky[i], tricky[j])))
                << "\"" << tricky[i] << "\" vs \"" << tricky[j] << "\"";
    // Short texts of those characters together, some of them only in case
    // or by an ignorable character apart.
    const std::string letters = "aAbB-' \x01\xE9\xC9\xDF\xE6\xAD\x80_1";
    std::uint32_t seed = 7;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    auto text = [&] {
        std::string made(next() % 5, ' ');
        for (char& c : made) c = letters[next() % letters.size()];
        return made;
    };
    for (int pair = 0; pair < 5000; ++pair) {
        const std::string a = text(), b = text();
        ASSERT_EQ(Sign(host.SortKeyIgnoringCase(a).compare(host.SortKeyIgnoringCase(b))),
                  Sign(host.CompareTextIgnoringCase(a, b)))
            << "\"" << a << "\" vs \"" << b << "\"";
    }
}

}  // namespace
}  // namespace kv::contract
