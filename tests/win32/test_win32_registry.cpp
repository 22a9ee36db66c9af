// Win32Host against Wine's profile functions and registry: INI files written
// and read, keys opened, created and deleted, values of every kind, and the
// enumeration of sub-keys and values.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "Win32TestSupport.h"
#include "win32/host/Win32Host.h"

namespace kv {
namespace {

using test::FileContent;
using test::TempFolder;
using namespace std::string_literals;

// --- INI files ---

class IniFileTest : public ::testing::Test {
protected:
    // The default is a text that no test writes, so a missing key cannot be mistaken for an empty
    // or stored value.
    std::string Read(const std::string& section, const std::string& key) {
        return host.ReadIniString(ini, section, key, "<default>");
    }

    Win32Host host;
    TempFolder folder;
    // Built from the folder's path, so it must stay declared after the folder. The path is a full
    // one because a bare file name would lead to the Windows directory.
    std::string ini = folder.Path() + "\\test.ini";
};

TEST_F(IniFileTest, WriteCreatesFileSectionAndKey) {
    host.WriteIniString(ini, "Scripts", "Name", "Joe");
    // On disk at once, for other programs to read.
    EXPECT_EQ(FileContent(ini), "[Scripts]\r\nName=Joe\r\n");
    EXPECT_EQ(Read("Scripts", "Name"), "Joe");
    EXPECT_EQ(Read("scripts", "NAME"), "Joe") << "sections and keys ignore case";
}

// The replaced key has two neighbours that a careless write could hit: another key in the same
// section, and a key of the same name in another section.
TEST_F(IniFileTest, WriteReplacesOnlyItsOwnKey) {
    host.WriteIniString(ini, "Scripts", "Name", "Joe");
    host.WriteIniString(ini, "Scripts", "Age", "40");
    host.WriteIniString(ini, "Other", "Name", "Ann");
    host.WriteIniString(ini, "Scripts", "Name", "Max");
    EXPECT_EQ(Read("Scripts", "Name"), "Max");
    EXPECT_EQ(Read("Scripts", "Age"), "40");
    EXPECT_EQ(Read("Other", "Name"), "Ann");
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(Read("Scripts", "Name"), "<default>") << "no file";
    // Creates the file, so that the next two reads fail for want of the key and of the section,
    // not of the file.
    host.WriteIniString(ini, "Scripts", "Name", "Joe");
    EXPECT_EQ(Read("Scripts", "Other"), "<default>") << "no key";
    EXPECT_EQ(Read("Elsewhere", "Name"), "<default>") << "no section";
}

TEST_F(IniFileTest, EmptyValueIsNotTheDefault) {
    host.WriteIniString(ini, "Scripts", "Empty", "");
    EXPECT_EQ(FileContent(ini), "[Scripts]\r\nEmpty=\r\n");
    EXPECT_EQ(Read("Scripts", "Empty"), "");
}

TEST(IniFileNameTest, NameWithoutFolderIsInTheWindowsDirectory) {
    Win32Host host;
    // The process id keeps test processes running side by side from writing to the same file in
    // the shared Windows directory.
    const std::string name = "kvtest" + std::to_string(::GetCurrentProcessId()) + ".ini";
    const std::string inWindows = host.WindowsDirectory() + "\\" + name;
    host.WriteIniString(name, "Scripts", "Where", "windows");
    // Checked by full path, because reading back through the bare name would succeed wherever the
    // host had put the file.
    EXPECT_EQ(FileContent(inWindows), "[Scripts]\r\nWhere=windows\r\n");
    EXPECT_EQ(host.ReadIniString(name, "Scripts", "Where", ""), "windows");
    ::DeleteFileA(inWindows.c_str());
}

// --- registry ---

// A scratch key under the scripts' own area, removed with everything below it.
class RegistryTest : public ::testing::Test {
protected:
    // Runs while the host still exists, which closing the keys needs. The keys are closed before
    // the tree goes, as Windows keeps a deleted key until its last handle is closed. The result of
    // the deletion is ignored, since a test may have created nothing.
    void TearDown() override {
        for (RegistryKey key : opened) host.CloseRegistryKey(key);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, scratch.c_str());
    }

    // The key below the scratch key, created; closed at the end of the test.
    RegistryKey Create(const std::string& below = "") {
        RegistryKey key = host.CreateRegistryKey(RegistryRootKey::CurrentUser, Below(below));
        // A refused key is 0 and is not recorded, so TearDown closes only keys that were really
        // opened.
        if (key) opened.push_back(key);
        return key;
    }
    // Unlike Create, this leaves a missing key missing and returns 0. What it opens is recorded in
    // the same list, so tests need not close it.
    RegistryKey Open(const std::string& below, bool fullAccess) {
        RegistryKey key =
            host.OpenRegistryKey(RegistryRootKey::CurrentUser, Below(below), fullAccess);
        if (key) opened.push_back(key);
        return key;
    }
    // An empty name means the scratch key itself, without a trailing backslash; "one" gives the
    // scratch path followed by "\one".
    std::string Below(const std::string& below) const {
        return below.empty() ? scratch : scratch + "\\" + below;
    }
    // Whether the key exists, asked without the host.
    bool Exists(const std::string& below) const {
        RegistryKeyHandle key;
        return ::RegOpenKeyExA(HKEY_CURRENT_USER, Below(below).c_str(), 0, KEY_READ,
                               key.Receive()) == ERROR_SUCCESS;
    }

    Win32Host host;
    // The process id gives each test process its own tree, so TearDown in one cannot delete the
    // keys of another.
    std::string scratch = "Software\\Zemtrix\\Kestovane\\2.0\\UserScripts\\KvTest" +
                          std::to_string(::GetCurrentProcessId());
    // The keys TearDown still has to close. A test that closes them itself must also empty this
    // list, or they would be closed twice.
    std::vector<RegistryKey> opened;
};

TEST_F(RegistryTest, CreateMakesMissingKeysAbove) {
    // One call has to make three levels, as nothing exists below the scratch key yet.
    ASSERT_NE(Create("one\\two\\three"), 0u);
    EXPECT_TRUE(Exists("one"));
    EXPECT_TRUE(Exists("one\\two\\three"));
    EXPECT_NE(Create("one\\two"), 0u) << "an existing key opens";
}

TEST_F(RegistryTest, OpenFindsOnlyExistingKeys) {
    // Both kinds of access are tried before looking for the key, so neither of them may have
    // created it.
    EXPECT_EQ(Open("absent", false), 0u);
    EXPECT_EQ(Open("absent", true), 0u);
    EXPECT_FALSE(Exists("absent")) << "opening creates nothing";
    ASSERT_NE(Create("present"), 0u);
    EXPECT_NE(Open("present", false), 0u);
    EXPECT_NE(Open("PRESENT", true), 0u) << "key names ignore case";
}

TEST_F(RegistryTest, ReadAccessCannotWrite) {
    ASSERT_NE(Create("key"), 0u);
    // The s suffix keeps the written zero, so the data is two bytes: the letter and the terminator
    // that is stored with a registry string.
    const RegistryValue value{RegistryType::String, "x\0"s};
    RegistryKey reading = Open("key", false);
    ASSERT_NE(reading, 0u);
    EXPECT_FALSE(host.WriteRegistryValue(reading, "Name", value));
    // The right to write belongs to the opened handle, not to the key: the same key, still open
    // for reading, now accepts the value through a second handle.
    RegistryKey writing = Open("key", true);
    ASSERT_NE(writing, 0u);
    EXPECT_TRUE(host.WriteRegistryValue(writing, "Name", value));
}

// One path looked up under one root, and whether it has to be found there.
struct RootCase {
    RegistryRootKey root;
    const char* key;
    bool opens;
};

// GoogleTest calls this to describe the parameter, so a failure names the root's number and the
// path.
void PrintTo(const RootCase& c, std::ostream* out) {
    *out << static_cast<int>(c.root) << " " << c.key;
}

class RegistryRootTest : public ::testing::TestWithParam<RootCase> {};

// Keys that exist under one root only tell the roots apart.
TEST_P(RegistryRootTest, EachRootIsItsOwnTree) {
    Win32Host host;
    RegistryKey key = host.OpenRegistryKey(GetParam().root, GetParam().key, false);
    EXPECT_EQ(key != 0, GetParam().opens);
    if (key) host.CloseRegistryKey(key);
}

// The cases come in pairs: the same path under a root that has it and under one that has not. If
// CurrentUser led to the Users tree, for example, ".DEFAULT" would open where it must not, and
// "Software" would be missing.
INSTANTIATE_TEST_SUITE_P(
    Roots, RegistryRootTest,
    ::testing::Values(RootCase{RegistryRootKey::ClassesRoot, "CLSID", true},
                      RootCase{RegistryRootKey::LocalMachine, "CLSID", false},
                      RootCase{RegistryRootKey::Users, ".DEFAULT", true},
                      RootCase{RegistryRootKey::CurrentUser, ".DEFAULT", false},
                      RootCase{RegistryRootKey::LocalMachine, "System\\CurrentControlSet", true},
                      RootCase{RegistryRootKey::Users, "System\\CurrentControlSet", false},
                      RootCase{RegistryRootKey::CurrentUser, "Software", true},
                      RootCase{RegistryRootKey::Users, "Software", false}));

TEST_F(RegistryTest, DeleteRemovesOnlyLeafKeys) {
    ASSERT_NE(Create("parent\\child"), 0u);
    // Closed first, because a key deleted while a handle is open does not fully disappear until
    // that handle is closed. The list is then emptied so that TearDown does not close the same
    // keys again.
    for (RegistryKey key : opened) host.CloseRegistryKey(key);
    opened.clear();

    // Refused while the child exists. The same call succeeds below once the child is gone, and
    // fails again when the parent itself is gone.
    EXPECT_FALSE(host.DeleteRegistryKey(RegistryRootKey::CurrentUser, Below("parent")));
    EXPECT_TRUE(Exists("parent\\child"));
    EXPECT_TRUE(host.DeleteRegistryKey(RegistryRootKey::CurrentUser, Below("parent\\child")));
    EXPECT_FALSE(Exists("parent\\child"));
    EXPECT_TRUE(host.DeleteRegistryKey(RegistryRootKey::CurrentUser, Below("parent")));
    EXPECT_FALSE(host.DeleteRegistryKey(RegistryRootKey::CurrentUser, Below("parent")));
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits
// only. The value's name has no such limits and may be empty.
struct ValueCase {
    const char* label;
    const char* name;
    RegistryValue value;
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.label; }

// Adds the parameter to the registry fixture, keeping its scratch key and its cleanup.
class RegistryValueTest : public RegistryTest,
                          public ::testing::WithParamInterface<ValueCase> {};

// The value is read back twice, through the host and straight from the registry. A mistake made
// alike in writing and reading would cancel out in the first check but show in the second.
TEST_P(RegistryValueTest, WrittenValuesReadBackWithTheirType) {
    const ValueCase& c = GetParam();
    RegistryKey key = Create();
    ASSERT_NE(key, 0u);
    ASSERT_TRUE(host.WriteRegistryValue(key, c.name, c.value));
    EXPECT_EQ(host.RegistryValueType(key, c.name), c.value.Type);
    std::optional<RegistryValue> read = host.ReadRegistryValue(key, c.name, 256);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Type, c.value.Type);
    EXPECT_EQ(read->Data, c.value.Data);

    // What the registry holds, read without the host.
    RegistryKeyHandle direct;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, scratch.c_str(), 0, KEY_READ, direct.Receive()),
              ERROR_SUCCESS);
    char data[256];
    // The size goes in as the room in the buffer and comes out as the number of bytes stored.
    // Building the string from it keeps zeros inside the data and at its end.
    DWORD type = 0, size = sizeof data;
    EXPECT_EQ(::RegQueryValueExA(direct.Get(), c.name, nullptr, &type,
                                 reinterpret_cast<BYTE*>(data), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, c.value.Type);
    EXPECT_EQ(std::string(data, size), c.value.Data);
}

// Data is compared byte for byte, so strings include their terminator: "abc" is four bytes and the
// empty string is one. The number is 0x80000005, lowest byte first; its inner zeros and its top
// bit would expose code that stops at a zero or mishandles the sign. The value with an empty name
// is the key's default value.
INSTANTIATE_TEST_SUITE_P(
    Types, RegistryValueTest,
    ::testing::Values(ValueCase{"String", "Text", {RegistryType::String, "abc\0"s}},
                      ValueCase{"EmptyString", "Empty", {RegistryType::String, "\0"s}},
                      ValueCase{"Number", "Count", {RegistryType::Number, "\x05\0\0\x80"s}},
                      ValueCase{"Binary", "Bytes", {RegistryType::Binary, "\x01\x02\xFF"s}},
                      ValueCase{"NoBytes", "None", {RegistryType::Binary, ""}},
                      ValueCase{"Unnamed", "", {RegistryType::String, "default\0"s}}),
    [](const auto& info) { return std::string(info.param.label); });

// The limit is exact for ten bytes of binary data: 9 is refused and 10 is enough, with no extra
// byte for a terminator.
TEST_F(RegistryTest, ReadNeedsABufferTheValueFits) {
    RegistryKey key = Create();
    ASSERT_NE(key, 0u);
    const std::string ten = "0123456789";
    ASSERT_TRUE(host.WriteRegistryValue(key, "Ten", {RegistryType::Binary, ten}));
    EXPECT_EQ(host.ReadRegistryValue(key, "Ten", 9), std::nullopt);
    std::optional<RegistryValue> exact = host.ReadRegistryValue(key, "Ten", 10);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->Data, ten);
    EXPECT_EQ(host.ReadRegistryValue(key, "Ten", 0), std::nullopt);
}

TEST_F(RegistryTest, MissingValueHasNoTypeAndNoData) {
    RegistryKey key = Create();
    ASSERT_NE(key, 0u);
    EXPECT_EQ(host.RegistryValueType(key, "Absent"), std::nullopt);
    EXPECT_EQ(host.ReadRegistryValue(key, "Absent", 256), std::nullopt);
}

// --- enumeration ---

class RegistryEnumerationTest : public RegistryTest {
protected:
    // Three sub-keys and three values share no name, so an enumeration that mixed up the two kinds
    // would be noticed. The scratch key is then opened once more as the key to enumerate, and
    // TearDown closes it with the rest.
    void SetUp() override {
        for (const char* name : {"One", "Three", "Two"}) ASSERT_NE(Create(name), 0u);
        RegistryKey scratchKey = Create();
        for (const char* name : {"Red", "Green", "Blue"})
            ASSERT_TRUE(host.WriteRegistryValue(scratchKey, name, {RegistryType::String, "\0"s}));
        key = Open("", true);
        ASSERT_NE(key, 0u);
    }

    // The names at index 0, 1, ... until the first refusal.
    template <typename NameAt>
    std::set<std::string> AllNames(NameAt nameAt) {
        // A set, because the order in which names are listed is not part of what is tested.
        std::set<std::string> names;
        for (std::uint32_t index = 0;; ++index) {
            // The method is passed as a member pointer, so one loop serves sub-keys and values.
            std::optional<std::string> name = (host.*nameAt)(key, index, 256);
            if (!name) return names;
            names.insert(*name);
            // Ends the loop for a host that never refuses an index, so the test fails instead of
            // hanging.
            if (index > 100) return names;
        }
    }

    RegistryKey key = 0;
};

TEST_F(RegistryEnumerationTest, SubKeysAreNamedUntilTheLast) {
    EXPECT_EQ(AllNames(&Win32Host::RegistrySubKeyName),
              (std::set<std::string>{"One", "Three", "Two"}));
    // The set would hide a name listed twice; the refusal of index 3 shows that there are exactly
    // three entries.
    EXPECT_EQ(host.RegistrySubKeyName(key, 3, 256), std::nullopt);
}

TEST_F(RegistryEnumerationTest, ValuesAreNamedUntilTheLast) {
    EXPECT_EQ(AllNames(&Win32Host::RegistryValueName),
              (std::set<std::string>{"Red", "Green", "Blue"}));
    EXPECT_EQ(host.RegistryValueName(key, 3, 256), std::nullopt);
}

// A buffer holds a name and its terminating zero.
TEST_F(RegistryEnumerationTest, NamesMustFitTheBuffer) {
    for (auto nameAt : {&Win32Host::RegistrySubKeyName, &Win32Host::RegistryValueName}) {
        for (std::uint32_t index = 0; index < 3; ++index) {
            // Read with ample room first, because the order is not known in advance. For "One" the
            // exact checks below then use 4, which fits, and 3, which does not.
            std::optional<std::string> name = (host.*nameAt)(key, index, 256);
            ASSERT_TRUE(name.has_value()) << index;
            EXPECT_EQ((host.*nameAt)(key, index, name->size() + 1), name);
            EXPECT_EQ((host.*nameAt)(key, index, name->size()), std::nullopt) << *name;
        }
        // Index 0 exists, so it can only be the missing room that is refused.
        EXPECT_EQ((host.*nameAt)(key, 0, 0), std::nullopt);
    }
}

}  // namespace
}  // namespace kv
