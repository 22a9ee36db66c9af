// Win32Host against the real file system of Wine: copying, moving, removing,
// file stamps, directories, enumeration, drives, the environment and whole-file
// reading and writing.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "Win32TestSupport.h"
#include "engine/Errors.h"
#include "win32/host/Win32Host.h"

namespace kv {
namespace {

using test::FileContent;
using test::TempFolder;
using namespace std::string_literals;

bool IsDirectory(const std::string& path) {
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit among them, so without the
    // first test a missing path would count as a directory.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool SamePath(const std::string& a, const std::string& b) {
    return ::lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// A local date and time as the packed stamp of directory entries.
constexpr std::uint32_t Packed(int year, int month, int day, int hour, int minute, int second) {
    // Seven bits of years since 1980 stand on top, then month (4 bits), day (5), hour (5), minute
    // (6) and half the seconds (5). 2003-04-05 06:07:09 packs 23, 4, 5, 6, 7 and 4, and reads back
    // with 8 seconds. Nothing is checked: month 13 fits its four bits, which a stamp test uses.
    // Years before 1980 have no form.
    return static_cast<std::uint32_t>((year - 1980) << 25 | month << 21 | day << 16 | hour << 11 |
                                      minute << 5 | second / 2);
}

// Whole seconds only, so that a date read back from a file compares equal to the one set. All
// fields zero stand for a failed read.
struct LocalTime {
    int Year, Month, Day, Hour, Minute, Second;
    bool operator==(const LocalTime&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LocalTime& t) {
    return out << t.Year << "-" << t.Month << "-" << t.Day << " " << t.Hour << ":" << t.Minute
               << ":" << t.Second;
}

// Sets the file's last-write time to a local time, without the host.
void SetLocalWriteTime(const std::string& path, const LocalTime& t) {
    // SYSTEMTIME has the weekday between month and day; SystemTimeToFileTime ignores it, so 0 will
    // do.
    SYSTEMTIME system{static_cast<WORD>(t.Year),  static_cast<WORD>(t.Month),
                      0,                          static_cast<WORD>(t.Day),
                      static_cast<WORD>(t.Hour),  static_cast<WORD>(t.Minute),
                      static_cast<WORD>(t.Second), 0};
    FILETIME local, utc;
    ASSERT_TRUE(::SystemTimeToFileTime(&system, &local));
    // File times are kept in UTC. This conversion and the one in LocalWriteTime use the same
    // current offset, so a time set here reads back unchanged.
    ASSERT_TRUE(::LocalFileTimeToFileTime(&local, &utc));
    // Write access includes the right to change the times. The file is opened without sharing, so
    // no other handle that reads or writes it may be open at this point.
    FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                  nullptr));
    ASSERT_TRUE(file) << path;
    // The null pointers leave the creation and last-access times as they are.
    EXPECT_TRUE(::SetFileTime(file.Get(), nullptr, nullptr, &utc));
}

// The file's last-write time as local time, read without the host.
LocalTime LocalWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    FILETIME local;
    SYSTEMTIME t{};
    // Asks by path, without opening the file. The chain stops at the first failure and gives all
    // zeros, which no real date equals, as its month would be 0.
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
        !::FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) ||
        !::FileTimeToSystemTime(&local, &t))
        return {};
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

void MakeReadOnly(const std::string& path) {
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY)) << path;
}

// Keeps a file open without sharing it, as a program that locks it would, so
// that nobody else can open it. (Under Wine a root user may write read-only
// files, so the read-only attribute cannot stand for that.)
class Locked {
public:
    // Share mode 0 makes every later open for reading or writing fail until this handle closes.
    // The constructor reports no failure itself, so a test asserts IsHeld before relying on the
    // lock.
    explicit Locked(const std::string& path)
        : handle_(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                nullptr)) {}
    bool IsHeld() const { return static_cast<bool>(handle_); }

private:
    // The lock lasts as long as the object, which is why tests that read the file afterwards put
    // it in a block of its own.
    FileHandle handle_;
};

class FileOperationsTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder.Path() + "\\" + name; }

    Win32Host host;
    TempFolder folder;
};

TEST_F(FileOperationsTest, CopyOverwritesUnlessToldNotTo) {
    const std::string source = folder.AddFile("source.txt", "new");
    const std::string target = folder.AddFile("target.txt", "old");

    // The third argument is fail-if-exists: it refuses here, is off for the overwrite, and makes
    // no difference further down where the target is new.
    EXPECT_FALSE(host.CopyFileTo(source, target, true));
    EXPECT_EQ(FileContent(target), "old") << "fail-if-exists left the destination alone";
    EXPECT_TRUE(host.CopyFileTo(source, target, false));
    EXPECT_EQ(FileContent(target), "new");
    EXPECT_TRUE(host.CopyFileTo(source, Path("fresh.txt"), true));
    EXPECT_EQ(FileContent(Path("fresh.txt")), "new");
    EXPECT_EQ(FileContent(source), "new");
}

TEST_F(FileOperationsTest, CopyFailsWithoutSourceOrTargetFolder) {
    const std::string source = folder.AddFile("source.txt", "x");
    EXPECT_FALSE(host.CopyFileTo(Path("absent.txt"), Path("copy.txt"), false));
    EXPECT_FALSE(host.CopyFileTo(source, Path("no folder\\copy.txt"), false));
    EXPECT_FALSE(host.CopyFileTo(folder.Path(), Path("copy.txt"), false)) << "a folder is no file";
    EXPECT_EQ(FileContent(Path("copy.txt")), "<missing>");
}

TEST_F(FileOperationsTest, MoveRefusesAnExistingDestination) {
    const std::string source = folder.AddFile("source.txt", "moved");
    const std::string target = folder.AddFile("target.txt", "kept");
    ASSERT_TRUE(::CreateDirectoryA(Path("sub").c_str(), nullptr));

    // Both ends are checked after the refusal, since a move that copies first could already have
    // changed one of them.
    EXPECT_FALSE(host.MoveFileTo(source, target));
    EXPECT_EQ(FileContent(source), "moved");
    EXPECT_EQ(FileContent(target), "kept");
    EXPECT_TRUE(host.MoveFileTo(source, Path("sub\\renamed.txt")));
    EXPECT_EQ(FileContent(source), "<missing>");
    EXPECT_EQ(FileContent(Path("sub\\renamed.txt")), "moved");
    EXPECT_FALSE(host.MoveFileTo(source, Path("again.txt"))) << "the source is gone";
}

TEST_F(FileOperationsTest, RemoveFileDeletesOnlyWritableFiles) {
    const std::string plain = folder.AddFile("plain.txt", "a");
    const std::string locked = folder.AddFile("locked.txt", "b");
    // Here "locked" means the read-only attribute, which stops deletion, and not an open handle as
    // with the Locked class.
    MakeReadOnly(locked);
    ASSERT_TRUE(::CreateDirectoryA(Path("sub").c_str(), nullptr));

    EXPECT_TRUE(host.RemoveFile(plain));
    EXPECT_EQ(FileContent(plain), "<missing>");
    EXPECT_FALSE(host.RemoveFile(locked));
    EXPECT_EQ(FileContent(locked), "b");
    EXPECT_FALSE(host.RemoveFile(Path("sub")));
    EXPECT_TRUE(IsDirectory(Path("sub")));
    EXPECT_FALSE(host.RemoveFile(Path("absent.txt")));
}

// --- file stamps ---

TEST_F(FileOperationsTest, WritableFileStampIsTheLocalLastWriteTime) {
    const std::string file = folder.AddFile("dated.txt", "x");
    SetLocalWriteTime(file, {2003, 4, 5, 6, 7, 9});
    // Two-second resolution: 9 seconds are stored as 8.
    EXPECT_EQ(host.WritableFileStamp(file), Packed(2003, 4, 5, 6, 7, 8));

    // Another program may have the file open, as long as it shares it.
    FileHandle open(::CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                  nullptr));
    ASSERT_TRUE(open);
    // Windows checks sharing both ways: the host's own open must allow the write access this
    // handle already has, or it would fail here.
    EXPECT_EQ(host.WritableFileStamp(file), Packed(2003, 4, 5, 6, 7, 8));
}

TEST_F(FileOperationsTest, WritableFileStampNeedsAWritableFile) {
    const std::string locked = folder.AddFile("locked.txt");
    Locked lock(locked);
    ASSERT_TRUE(lock.IsHeld());
    EXPECT_EQ(host.WritableFileStamp(locked), std::nullopt) << "locked";
    EXPECT_EQ(host.WritableFileStamp(Path("absent.txt")), std::nullopt) << "missing";
    EXPECT_EQ(host.WritableFileStamp(folder.Path()), std::nullopt) << "a folder";
}

TEST_F(FileOperationsTest, SetFileStampWritesTheLocalTime) {
    const std::string file = folder.AddFile("dated.txt", "x");
    // Each field is at or close to its largest value, so one that ran into its neighbour would
    // show; the even 58 comes back without loss.
    ASSERT_TRUE(host.SetFileStamp(file, Packed(2010, 12, 31, 23, 59, 58)));
    EXPECT_EQ(LocalWriteTime(file), (LocalTime{2010, 12, 31, 23, 59, 58}));
    EXPECT_EQ(host.WritableFileStamp(file), Packed(2010, 12, 31, 23, 59, 58));
    EXPECT_EQ(FileContent(file), "x");
}

TEST_F(FileOperationsTest, SetFileStampRefusesBadStampsAndLockedFiles) {
    const std::string file = folder.AddFile("dated.txt");
    const std::string locked = folder.AddFile("locked.txt");
    SetLocalWriteTime(file, {2001, 2, 3, 4, 5, 6});
    SetLocalWriteTime(locked, {2001, 2, 3, 4, 5, 6});

    EXPECT_FALSE(host.SetFileStamp(file, 0)) << "month 0, day 0";
    // 13 fits the month's four bits, so it reaches the host intact and only a check of the date
    // can refuse it.
    EXPECT_FALSE(host.SetFileStamp(file, Packed(2001, 13, 1, 0, 0, 0)));
    EXPECT_EQ(LocalWriteTime(file), (LocalTime{2001, 2, 3, 4, 5, 6}));
    {
        Locked lock(locked);
        ASSERT_TRUE(lock.IsHeld());
        EXPECT_FALSE(host.SetFileStamp(locked, Packed(2005, 1, 1, 0, 0, 0)));
    }
    EXPECT_EQ(LocalWriteTime(locked), (LocalTime{2001, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(host.SetFileStamp(Path("absent.txt"), Packed(2005, 1, 1, 0, 0, 0)));
}

// --- directories ---

class DirectoryTest : public FileOperationsTest {
protected:
    // Changing directory affects the whole process, so the start directory is kept for TearDown to
    // go back to; the overlong test also compares with it.
    void SetUp() override { saved = host.CurrentDirectory(); }
    // Before the folder goes: it cannot be removed while it is current.
    void TearDown() override { ::SetCurrentDirectoryA(saved.c_str()); }

    std::string saved;
};

TEST_F(DirectoryTest, MakeDirectoryCreatesOneNewLevel) {
    EXPECT_TRUE(host.MakeDirectory(Path("one")));
    EXPECT_TRUE(IsDirectory(Path("one")));
    EXPECT_FALSE(host.MakeDirectory(Path("one"))) << "exists already";
    EXPECT_FALSE(host.MakeDirectory(Path("two\\three"))) << "parent missing";
    EXPECT_FALSE(IsDirectory(Path("two")));
    folder.AddFile("file");
    EXPECT_FALSE(host.MakeDirectory(Path("file"))) << "a file of that name";
}

TEST_F(DirectoryTest, RemoveEmptyDirectoryKeepsFullOnes) {
    ASSERT_TRUE(::CreateDirectoryA(Path("full").c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryA(Path("empty").c_str(), nullptr));
    folder.AddFile("full\\inside.txt", "x");

    EXPECT_FALSE(host.RemoveEmptyDirectory(Path("full")));
    EXPECT_EQ(FileContent(Path("full\\inside.txt")), "x");
    EXPECT_TRUE(host.RemoveEmptyDirectory(Path("empty")));
    EXPECT_FALSE(IsDirectory(Path("empty")));
    EXPECT_FALSE(host.RemoveEmptyDirectory(Path("absent")));
    EXPECT_FALSE(host.RemoveEmptyDirectory(Path("full\\inside.txt"))) << "a file";
}

TEST_F(DirectoryTest, ChangeDirectorySetsTheProcessDirectory) {
    ASSERT_TRUE(::CreateDirectoryA(Path("sub").c_str(), nullptr));
    ASSERT_TRUE(host.ChangeDirectory(folder.Path()));
    EXPECT_TRUE(SamePath(host.CurrentDirectory(), folder.Path())) << host.CurrentDirectory();
    EXPECT_TRUE(host.ChangeDirectory("sub")) << "relative to the current directory";
    EXPECT_TRUE(SamePath(host.CurrentDirectory(), Path("sub"))) << host.CurrentDirectory();
    EXPECT_FALSE(host.ChangeDirectory(Path("absent")));
    EXPECT_TRUE(SamePath(host.CurrentDirectory(), Path("sub"))) << host.CurrentDirectory();
    folder.AddFile("file");
    EXPECT_FALSE(host.ChangeDirectory(Path("file")));
}

// A path 65536 characters longer than a file's name: Wine keeps the length
// of a converted name in 16 bits, so the system would see the file's name.
std::string ShadowOf(const std::string& path) {
    std::string shadow = path + "\\";
    // 65536 is 2 to the 16th, so the low 16 bits of the new length equal the old one: a path of 30
    // characters grows to 65566, which cut to 16 bits is 30 again.
    shadow.resize(path.size() + 65536, 'x');
    return shadow;
}

// Each call gets a name that, cut short, would mean victim.txt: as the file to delete, overwrite,
// stamp, read, list or move. The content check at the end covers the deleting, writing and moving
// calls together.
TEST_F(FileOperationsTest, OverlongPathIsNotItsShortBeginning) {
    const std::string file = folder.AddFile("victim.txt", "keep");
    const std::string other = folder.AddFile("other.txt", "other");
    const std::string shadow = ShadowOf(file);
    EXPECT_FALSE(host.RemoveFile(shadow));
    EXPECT_FALSE(host.CopyFileTo(other, shadow, false));
    EXPECT_FALSE(host.WriteFileBytes(shadow, "lost"));
    EXPECT_FALSE(host.SetFileStamp(shadow, Packed(2001, 1, 1, 0, 0, 0)));
    EXPECT_EQ(host.WritableFileStamp(shadow), std::nullopt);
    EXPECT_EQ(host.ReadFileBytes(shadow), std::nullopt);
    int visits = 0;
    host.FindFiles(shadow, [&](const DirEntry&) { return ++visits, true; });
    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(host.MoveFileTo(shadow, Path("moved.txt")));
    EXPECT_EQ(FileContent(file), "keep");
}

TEST_F(DirectoryTest, OverlongDirectoryIsNotItsShortBeginning) {
    ASSERT_TRUE(::CreateDirectoryA(Path("sub").c_str(), nullptr));
    const std::string shadow = ShadowOf(Path("sub"));
    EXPECT_FALSE(host.ChangeDirectory(shadow));
    EXPECT_TRUE(SamePath(host.CurrentDirectory(), saved)) << host.CurrentDirectory();
    EXPECT_FALSE(host.RemoveEmptyDirectory(shadow));
    EXPECT_TRUE(IsDirectory(Path("sub")));
    // Here the short form does not exist yet, so a cut name would show up as a new folder.
    EXPECT_FALSE(host.MakeDirectory(ShadowOf(Path("new"))));
    EXPECT_FALSE(IsDirectory(Path("new")));
}

// --- directory enumeration ---

class FindFilesTest : public FileOperationsTest {
protected:
    // Four entries of different kinds: a file of known size and time, one of another extension, a
    // hidden one and a folder. The time has even seconds, so it packs without loss. Tests that
    // count entries depend on this set.
    void SetUp() override {
        SetLocalWriteTime(folder.AddFile("alpha.txt", "12345"), {2004, 5, 6, 7, 8, 10});
        folder.AddFile("beta.log", "1");
        const std::string hidden = folder.AddFile("gamma.txt");
        ASSERT_TRUE(::SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
        ASSERT_TRUE(::CreateDirectoryA(Path("delta.dir").c_str(), nullptr));
    }

    // Every entry the host visits, in its order.
    std::vector<DirEntry> Find(const std::string& pattern) {
        std::vector<DirEntry> entries;
        // Returning true asks for the next entry. The entry is copied, so the list outlives the
        // search.
        host.FindFiles(pattern, [&](const DirEntry& entry) {
            entries.push_back(entry);
            return true;
        });
        return entries;
    }

    // The order of entries depends on the file system, so tests look them up by name. Two entries
    // of one name would fall together here.
    static std::map<std::string, DirEntry> ByName(const std::vector<DirEntry>& entries) {
        std::map<std::string, DirEntry> names;
        for (const DirEntry& entry : entries) names[entry.Name] = entry;
        return names;
    }

    static std::string Names(const std::vector<DirEntry>& entries) {
        std::string names;
        for (const DirEntry& entry : entries) names += entry.Name + ";";
        return names;
    }
};

TEST_F(FindFilesTest, GivesEveryEntryWithItsRecord) {
    const std::vector<DirEntry> entries = Find(Path("*"));
    std::map<std::string, DirEntry> names = ByName(entries);
    // Four from SetUp plus "." and "..". The vector is counted, since the map would hide a
    // repeated name.
    ASSERT_EQ(entries.size(), 6u) << Names(entries);
    // The folder's own entries come as the system gives them; filtering is the caller's.
    for (const char* name : {".", "..", "alpha.txt", "beta.log", "gamma.txt", "delta.dir"})
        EXPECT_EQ(names.count(name), 1u) << name << " missing from " << Names(entries);

    const DirEntry& alpha = names["alpha.txt"];
    EXPECT_EQ(alpha.Size, 5u);
    EXPECT_EQ(alpha.Time, Packed(2004, 5, 6, 7, 8, 10));
    // Only these two bits are tested, as the system may set others, such as the archive bit.
    EXPECT_EQ(alpha.Attributes & (FileAttribute::Directory | FileAttribute::Hidden), 0u);
    EXPECT_EQ(names["beta.log"].Size, 1u);
    EXPECT_NE(names["gamma.txt"].Attributes & FileAttribute::Hidden, 0u);
    EXPECT_NE(names["delta.dir"].Attributes & FileAttribute::Directory, 0u);
    EXPECT_NE(names["."].Attributes & FileAttribute::Directory, 0u);
}

TEST_F(FindFilesTest, LongNamesCarryTheirShortName) {
    const std::string file = folder.AddFile("a rather long name.text");
    char shortPath[MAX_PATH] = {};
    ASSERT_NE(::GetShortPathNameA(file.c_str(), shortPath, MAX_PATH), 0u);
    // The short name depends on the file system, so the expected one is asked of Windows; strrchr
    // finds the last backslash and + 1 steps past it.
    const std::string expected = std::strrchr(shortPath, '\\') + 1;
    std::map<std::string, DirEntry> names = ByName(Find(Path("*")));
    EXPECT_EQ(names["a rather long name.text"].ShortName, expected);
    EXPECT_EQ(names["alpha.txt"].ShortName, "") << "an 8.3 name is its own short name";
}

TEST_F(FindFilesTest, MatchesWildcardsIgnoringCase) {
    // alpha.txt and the hidden gamma.txt: hidden files are not left out.
    EXPECT_EQ(ByName(Find(Path("*.TXT"))).size(), 2u) << Names(Find(Path("*.TXT")));
    EXPECT_EQ(Names(Find(Path("b?ta.*"))), "beta.log;");
    // The name comes back as stored, not as spelled in the pattern.
    EXPECT_EQ(Names(Find(Path("ALPHA.TXT"))), "alpha.txt;");
}

TEST_F(FindFilesTest, StopsWhenTheVisitorSaysSo) {
    int visits = 0;
    host.FindFiles(Path("*"), [&](const DirEntry&) {
        ++visits;
        return false;
    });
    EXPECT_EQ(visits, 1);
}

// The exception has to pass through FindFiles with its type kept, and the search handle has to be
// closed on the way.
TEST_F(FindFilesTest, ClosesTheSearchWhenTheVisitorThrows) {
    // The visitor runs script code, which may throw.
    EXPECT_THROW(host.FindFiles(Path("*"), [](const DirEntry&) -> bool { throw KvError("stop"); }),
                 KvError);
    // An open search would hold the folder open.
    EXPECT_TRUE(test::OpenedByNobody(folder.Path())) << "the search was left open";
}

TEST_F(FindFilesTest, NothingFoundVisitsNothing) {
    // Covers a pattern without a match, a missing folder and a file used as a folder; none of them
    // is an error, there is just nothing to visit.
    for (const std::string& pattern :
         {Path("*.none"), Path("absent\\*"), ""s, Path("alpha.txt\\*")})
        EXPECT_EQ(Names(Find(pattern)), "") << pattern;
}

// --- drives, the Windows directory and the environment ---

// A drive letter the system does not have, or 0.
char MissingDrive() {
    // Bit 0 stands for A and bit 25 for Z. The search goes down from Z, so with only C and Z in
    // use the answer is Y.
    const DWORD drives = ::GetLogicalDrives();
    for (int k = 25; k >= 0; --k)
        if (!(drives & (1u << k))) return static_cast<char>('A' + k);
    return 0;
}

TEST_F(DirectoryTest, DriveDirectoryOfTheCurrentDriveIsTheCurrentDirectory) {
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.Path().c_str()));
    EXPECT_EQ(host.DriveDirectory(folder.Path()[0]), host.CurrentDirectory());
}

TEST_F(DirectoryTest, DriveDirectoryOfAnotherDriveLeavesTheCurrentOneAlone) {
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.Path().c_str()));
    const char other = folder.Path()[0] == 'Z' ? 'C' : 'Z';   // Wine maps / to Z:
    std::optional<std::string> directory = host.DriveDirectory(other);
    ASSERT_TRUE(directory.has_value()) << other;
    // The first three characters must be the drive's root, a letter, a colon and a backslash,
    // which makes the path an absolute one on that drive.
    EXPECT_EQ(directory->substr(0, 3), std::string(1, other) + ":\\") << *directory;
    EXPECT_TRUE(IsDirectory(*directory)) << *directory;
    EXPECT_TRUE(SamePath(host.CurrentDirectory(), folder.Path())) << host.CurrentDirectory();
}

TEST_F(DirectoryTest, DriveDirectoryOfNoDriveIsNothing) {
    const char missing = MissingDrive();
    ASSERT_NE(missing, 0) << "every drive letter is in use";
    EXPECT_EQ(host.DriveDirectory(missing), std::nullopt) << missing;
    EXPECT_EQ(host.DriveDirectory('1'), std::nullopt);
}

TEST(WindowsDirectoryTest, IsTheSystemsWindowsDirectory) {
    Win32Host host;
    char expected[MAX_PATH] = {};
    ::GetWindowsDirectoryA(expected, MAX_PATH);
    EXPECT_EQ(host.WindowsDirectory(), expected);
    EXPECT_TRUE(IsDirectory(host.WindowsDirectory()));
}

// The optional keeps a variable set to nothing apart from one that is not set.
struct EnvironmentCase {
    const char* name;
    std::optional<std::string> value;   // nothing: not set
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class EnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {
protected:
    // The environment belongs to the process, so the variable is deleted, which is what the null
    // does, before other tests run.
    void TearDown() override { ::SetEnvironmentVariableA("KV_TEST_VARIABLE", nullptr); }
};

TEST_P(EnvironmentTest, GivesTheValueOrNothing) {
    const std::optional<std::string>& value = GetParam().value;
    ::SetEnvironmentVariableA("KV_TEST_VARIABLE", value ? value->c_str() : nullptr);
    Win32Host host;
    // GetEnvironmentVariable returns 0 both for an empty and for a missing variable, so the length
    // alone cannot tell Empty from Unset. The Long value of 1000 characters is beyond a MAX_PATH
    // buffer.
    EXPECT_EQ(host.EnvironmentVariable("KV_TEST_VARIABLE"), value);
    EXPECT_EQ(host.EnvironmentVariable("kv_test_variable"), value) << "names ignore case";
}

INSTANTIATE_TEST_SUITE_P(Values, EnvironmentTest,
                         ::testing::Values(EnvironmentCase{"Plain", "some value"},
                                           EnvironmentCase{"Empty", ""},
                                           EnvironmentCase{"Long", std::string(1000, 'v')},
                                           EnvironmentCase{"Unset", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- whole files ---

TEST_F(FileOperationsTest, FileBytesRoundTripExactly) {
    const std::string file = Path("bytes.bin");
    // The s suffix keeps the null byte and what follows; a plain literal would end there. The ten
    // bytes hold a lone CR, a lone LF and a CRLF, which text mode could change, and a byte above
    // 0x7F.
    const std::string bytes = "a\0b\rc\nd\r\n\xFF"s;
    ASSERT_TRUE(host.WriteFileBytes(file, bytes));
    // Read by the helper first and then by the host, so that a mistake in writing cannot be hidden
    // by the same mistake in reading.
    EXPECT_EQ(FileContent(file), bytes);
    EXPECT_EQ(host.ReadFileBytes(file), bytes);
    ASSERT_TRUE(host.WriteFileBytes(file, "z"));
    EXPECT_EQ(host.ReadFileBytes(file), "z") << "overwriting truncates";
    ASSERT_TRUE(host.WriteFileBytes(file, ""));
    // An empty file is an empty string, not nullopt, which stands for failure.
    EXPECT_EQ(host.ReadFileBytes(file), "");
}

TEST_F(FileOperationsTest, FileBytesReadWhileAnotherProgramWritesThem) {
    const std::string log = folder.AddFile("log.txt", "first line\r\n");
    // Another program keeps the file open for writing, sharing it, as a log is kept.
    FileHandle writer(::CreateFileA(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writer);
    EXPECT_EQ(host.ReadFileBytes(log), "first line\r\n");
}

TEST_F(FileOperationsTest, FileBytesFailWhereNoFileCanBe) {
    const std::string locked = folder.AddFile("locked.txt", "keep");
    {
        Locked lock(locked);
        ASSERT_TRUE(lock.IsHeld());
        EXPECT_FALSE(host.WriteFileBytes(locked, "lost"));
        EXPECT_EQ(host.ReadFileBytes(locked), std::nullopt);
    }
    // A write that truncated the file before failing would show here, once the lock is gone.
    EXPECT_EQ(FileContent(locked), "keep");
    EXPECT_FALSE(host.WriteFileBytes(folder.Path(), "x")) << "a folder";
    EXPECT_FALSE(host.WriteFileBytes(Path("absent\\file.txt"), "x"));
    EXPECT_EQ(host.ReadFileBytes(folder.Path()), std::nullopt);
    EXPECT_EQ(host.ReadFileBytes(Path("absent.txt")), std::nullopt);
}

}  // namespace
}  // namespace kv
