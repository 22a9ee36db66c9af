#include <algorithm>
#include <random>

#include "FunctionFixture.h"
#include "engine/Errors.h"
#include "engine/Utilities.h"
#include "functions/ListFile.h"
#include "engine/ScriptList.h"
#include "support/RegistryRoot.h"

namespace kv {
namespace {

using Items = std::vector<std::string>;

class ListTest : public FunctionTest {
protected:
    // Runs the lines and pauses, so the lists survive; returns the code
    // (30 when every line ran cleanly).
    std::int32_t Do(const std::vector<std::string>& lines) {
        // Raised before each run, so that a false flag afterwards can only come from these lines
        // and not from an earlier failed load or save.
        Engine().OkFlag = true;
        return RunPaused(lines).Code;
    }

    // The message of the list failure the lines raise, or "" when none.
    std::string FailureOf(const std::vector<std::string>& lines) {
        // A refused list operation leaves the run as an exception instead of a code, so it has to
        // be caught here. The code Do returns is dropped: a line that merely ends with an error
        // code also gives "".
        try {
            Do(lines);
        } catch (const KvError& failure) {
            return failure.what();
        }
        return {};
    }

    static Items ItemsOf(int list) {
        // The list number must be at least 1, since 0 would wrap to a huge index. An empty slot
        // gives the marker item "<no list>", which keeps a missing list distinct from a list
        // without items.
        const auto& slot = Engine().ListSlots[static_cast<std::size_t>(list - 1)];
        return slot ? slot->Items() : Items{"<no list>"};
    }
    static std::int32_t PositionOf(int list) {
        return Engine().ListPositions[static_cast<std::size_t>(list - 1)];
    }

    // A file of the simulated system that ResolveFileName also finds.
    void AddListFile(const std::string& name, const std::string& content) {
        // Both steps are needed: the first supplies the content that is read, the second makes the
        // name resolve.
        host.AddFile(name, content);
        host.existingFiles.push_back(name);
    }
};

// The steps build on each other: each one is a run of its own, but list 1 and its position carry
// over to the next. INSERT puts the new item at the position and leaves the position on it, so x
// at 2 pushes c to 3. Two NEXT calls from position 1 read items 1 and 2 and leave position 3,
// which equals the count; PUT then has nothing to replace and adds z there.
TEST_F(ListTest, PositionsAfterEachOperation) {
    struct Step {
        const char* Line;
        Items After;
        std::int32_t Position;
    } steps[] = {
        {"LIST 1,CREATE", {}, 0},
        {"LIST 1,ADD,a", {"a"}, 0},
        {"LIST 1,ADD,b", {"a", "b"}, 0},
        {"LIST 1,ADD,c", {"a", "b", "c"}, 0},
        {"LIST 1,SEEK,2", {"a", "b", "c"}, 2},
        {"LIST 1,INSERT,x", {"a", "b", "x", "c"}, 2},
        {"LIST 1,PUT,y", {"a", "b", "y", "c"}, 2},
        {"LIST 1,SEEK,3", {"a", "b", "y", "c"}, 3},
        {"LIST 1,DELETE", {"a", "b", "y"}, 2},   // the last item: on to the new last one
        {"LIST 1,SEEK", {"a", "b", "y"}, 0},
        {"LIST 1,DELETE", {"b", "y"}, 0},        // stays on the follower
        {"LIST 1,SEEK,1", {"b", "y"}, 1},
        {"LIST 1,INSERT", {"b", "", "y"}, 1},
        {"%A = @NEXT(1)@NEXT(1)", {"b", "", "y"}, 3},
        {"LIST 1,PUT,z", {"b", "", "y", "z"}, 3},   // no item there: added
        {"LIST 1,INSERT,w", {"b", "", "y", "w", "z"}, 3},
        {"LIST 1,CLEAR", {}, 0},
        {"LIST 1,INSERT,q", {"q"}, 0},           // at the count: appended
        {"LIST 1,DELETE", {}, 0},
    };
    for (const Step& step : steps) {
        // ASSERT ends the test at the first failing step, because every later row depends on the
        // state this one leaves.
        ASSERT_EQ(Do({step.Line}), Err::Breakpoint) << step.Line;
        EXPECT_EQ(ItemsOf(1), step.After) << step.Line;
        EXPECT_EQ(PositionOf(1), step.Position) << step.Line;
    }
}

// SEEK and DELETE need a position from 0 to count - 1. With one item, SEEK,1 is already out of
// range, and so is a DELETE after NEXT has moved the position from 0 to 1. SEEK without a number
// means 0, so it fails on an empty list, while $0 is read as a hexadecimal zero.
TEST_F(ListTest, PositionErrors) {
    struct Case {
        std::vector<std::string> Lines;
        std::int32_t Code;
    } cases[] = {
        {{"LIST 1,CREATE", "LIST 1,DELETE"}, Err::ListIndexRange},
        {{"LIST 1,CREATE", "LIST 1,SEEK"}, Err::ListIndexRange},
        {{"LIST 1,CREATE", "LIST 1,ADD,a", "LIST 1,SEEK,1"}, Err::ListIndexRange},
        {{"LIST 1,CREATE", "LIST 1,ADD,a", "LIST 1,SEEK,-1"}, Err::ListIndexRange},
        {{"LIST 1,CREATE", "LIST 1,ADD,a", "LIST 1,SEEK,x"}, Err::ListIndexRange},
        {{"LIST 1,CREATE", "LIST 1,ADD,a", "LIST 1,SEEK,$0"}, Err::Breakpoint},
        {{"LIST 1,CREATE", "LIST 1,ADD,a", "%A = @NEXT(1)", "LIST 1,DELETE"}, Err::ListIndexRange},
    };
    for (const Case& c : cases) {
        // Empties the slots left by the previous case; otherwise its list 1 would still be there
        // and the next CREATE would be refused.
        ReleaseRunObjects();
        EXPECT_EQ(Do(c.Lines), c.Code) << c.Lines.back();
    }
}

// Sub-command words may be shortened and written in either case, but a lone A, D, L or P is
// refused. A missing sub-command is reported before a missing list: LIST 3 gives MissingParameter
// although list 3 was never created, whereas LIST 1,ADD,x without a list gives
// InvalidListOperation. The first and second rows also fix that ADD needs an existing list and
// CREATE an empty slot.
TEST_F(ListTest, ReferencesAndSubCommandWords) {
    struct Case {
        std::vector<std::string> Lines;
        std::int32_t Code;
    } cases[] = {
        {{"LIST 1,ADD,x"}, Err::InvalidListOperation},   // no list yet
        {{"LIST 1,CREATE", "LIST 1,CREATE"}, Err::InvalidListOperation},
        {{"LIST $2,CR", "LIST 2,PA", "LIST 2,CLE", "LIST 2,REG,LOCAL,x", "LIST 2,ADD,a", "list 2,seek"},
         Err::Breakpoint},
        {{"LIST 5,CREATE"}, Err::InvalidListOperation},
        {{"LIST 0,CREATE"}, Err::InvalidListOperation},
        {{"LIST Files,CREATE"}, Err::InvalidListOperation},   // no dialog showing
        {{"LIST ,CREATE"}, Err::InvalidListOperation},
        {{"LIST 1,CREATE", "LIST 1"}, Err::MissingParameter},
        {{"LIST 3"}, Err::MissingParameter},
        {{"LIST 1,CREATE", "LIST 1,A"}, Err::InvalidListOperation},
        {{"LIST 1,CREATE", "LIST 1,D"}, Err::InvalidListOperation},
        {{"LIST 1,CREATE", "LIST 1,L"}, Err::InvalidListOperation},
        {{"LIST 1,CREATE", "LIST 1,P"}, Err::InvalidListOperation},
        {{"LIST 3,TOP"}, Err::InvalidListOperation},
        {{"LIST 1,CREATE", "LIST 1,SAVEFILE"}, Err::MissingParameter},
        {{"LIST 1,CREATE", "LIST 1,LOADFILE"}, Err::MissingParameter},
        {{"LIST 1,CREATE", "LIST 1,ASSIGN"}, Err::InvalidListOperation},   // names no list
        {{"LIST 1,CREATE", "LIST 1,ASSIGN,3"}, Err::InvalidListOperation},
    };
    for (const Case& c : cases) {
        ReleaseRunObjects();
        EXPECT_EQ(Do(c.Lines), c.Code) << c.Lines.back();
    }
}

TEST_F(ListTest, CloseEmptiesTheSlotAndKeepsThePosition) {
    // CL is enough for CLOSE, while CLEAR needs at least the third letter, as CLE in the table
    // above.
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,a", "LIST 1,ADD,b", "LIST 1,SEEK,1", "LIST 1,CL"}),
              Err::Breakpoint);
    EXPECT_EQ(Engine().ListSlots[0], nullptr);
    // The position is stored apart from the list object, so the 1 set by SEEK outlives the list.
    EXPECT_EQ(PositionOf(1), 1);
    EXPECT_EQ(Do({"LIST 1,CLOSE"}), Err::InvalidListOperation);
}

TEST_F(ListTest, ListsEndWithTheRun) {
    // Uses Run instead of the pausing helper: the run comes to its end, and that is what empties
    // the slot.
    EXPECT_EQ(Run({"LIST 1,CREATE", "LIST 1,ADD,a"}).Code, Err::None);
    EXPECT_EQ(Engine().ListSlots[0], nullptr);
}

TEST_F(ListTest, SortedListsKeepOrderAndDropDuplicates) {
    // After the adds the list is "", A, b, _x: a and B equal items already there when case is
    // ignored, and _x sorts behind the letters. SEEK,3 and DELETE therefore remove _x and move the
    // position to 2. NEXT reads b and leaves 3, the count, so PUT adds aa, which lands between A
    // and b instead of at the end.
    ASSERT_EQ(Do({"LIST 1,CREATE,sorted", "LIST 1,ADD,b", "LIST 1,ADD,A", "LIST 1,ADD,a",
                  "LIST 1,ADD,_x", "LIST 1,ADD,", "LIST 1,ADD,B", "LIST 1,SEEK,3", "LIST 1,DELETE",
                  "%A = @NEXT(1)", "LIST 1,PUT,aa"}),
              Err::Breakpoint);
    // A PUT past the items adds in order, like ADD.
    EXPECT_EQ(ItemsOf(1), (Items{"", "A", "aa", "b"}));
    // The word SORTED must match as a whole, though in either case. SORTEDX raises no error and
    // gives an unsorted list, so b stays before a.
    ASSERT_EQ(Do({"LIST 2,CREATE,SORTEDX", "LIST 2,ADD,b", "LIST 2,ADD,a"}), Err::Breakpoint);
    EXPECT_EQ(ItemsOf(2), (Items{"b", "a"}));
}

TEST_F(ListTest, SortedOrderIsTheHostsSortKey) {
    // Keys in the reverse of the bytes' order.
    host.textKey = [](const std::string& text) {
        std::string key;
        for (char c : text) key += static_cast<char>(255 - static_cast<unsigned char>(c));
        return key;
    };
    ASSERT_EQ(Do({"LIST 1,CREATE,SORTED", "LIST 1,ADD,a", "LIST 1,ADD,c", "LIST 1,ADD,b",
                   "LIST 1,ADD,c"}),
              Err::Breakpoint);
    EXPECT_EQ(ItemsOf(1), (Items{"c", "b", "a"}));
}

TEST_F(ListTest, RefusedOperationsAreFailures) {
    const std::string outOfBounds = "List index out of bounds";
    const std::string sorted = "Operation not allowed on sorted string list";
    struct Case {
        std::int32_t Position;   // stored before the line
        const char* Line;
        bool Sorted;
        std::string Failure;
    } cases[] = {
        {2, "LIST 1,INSERT,x", false, outOfBounds},
        {-1, "LIST 1,INSERT,x", false, outOfBounds},
        {1, "LIST 1,INSERT,x", false, ""},
        {0, "LIST 1,INSERT,x", true, sorted},
        {0, "LIST 1,PUT,x", true, sorted},
        {1, "LIST 1,PUT,x", true, ""},   // no item there: added in order
    };
    for (const Case& c : cases) {
        ReleaseRunObjects();
        ASSERT_EQ(Do({c.Sorted ? "LIST 1,CREATE,SORTED" : "LIST 1,CREATE", "LIST 1,ADD,a"}),
                  Err::Breakpoint);
        Engine().ListPositions[0] = c.Position;
        EXPECT_EQ(FailureOf({"REM", c.Line}), c.Failure) << c.Line << " at " << c.Position;
        if (!c.Failure.empty()) {
            EXPECT_EQ(Engine().CurrentLine, 1) << "stays on the failing line";
        }
    }
}

// Valid indexes for Item and Delete run from 0 to count - 1. With one item both -1 and 1 must
// throw, so the upper bound excludes the count itself.
TEST_F(ListTest, ScriptListRefusesReadsOutsideItsItems) {
    ScriptList list;
    list.Add("a");
    EXPECT_THROW(list.Item(1), ListError);
    EXPECT_THROW(list.Item(-1), ListError);
    EXPECT_THROW(list.Delete(1), ListError);
    EXPECT_EQ(list.Item(0), "a");
}

// Every item is followed by CR LF, the last one included, and bytes above 127 pass through
// unchanged. A NUL inside an item cuts the whole output there: the rest of that item, its line end
// and the items after it are all missing. The test string needs its explicit length 3, or the
// constructor would stop at the NUL itself.
TEST_F(ListTest, FilesAreWrittenByteForByte) {
    struct Case {
        Items Written;
        std::string Bytes;
    } cases[] = {
        {{}, ""},
        {{"a", "b"}, "a\r\nb\r\n"},
        {{"", "x y"}, "\r\nx y\r\n"},
        {{"a", std::string("b\0c", 3), "d"}, "a\r\nb"},   // a NUL ends the file
        {{"\xE9\t"}, "\xE9\t\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatListFile(c.Written), c.Bytes);
}

// CR, LF and CR LF each end one line, with CR LF taken as a pair; in "a\n\rb" the LF and the CR
// stand alone, which leaves an empty line between them. A final line end starts no further item,
// so "\r\n" is one empty line and the empty file has none.
TEST_F(ListTest, FilesAreReadAtEveryLineEnd) {
    struct Case {
        std::string Bytes;
        Items Lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},              // CR only
        {"a\nb", {"a", "b"}},                // LF only, no final line end
        {"a\n\rb", {"a", "", "b"}},          // LF CR is two line ends
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},   // reading stops at a NUL
        {std::string("\0a", 2), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseListFile(c.Bytes), c.Lines) << c.Bytes;
}

TEST_F(ListTest, SaveAndLoadThroughTheFileSystem) {
    host.directories = {"C:\\WORK"};
    // Mixes LF, CR LF and CR in one file, and holds b twice so that the sorted load below has a
    // duplicate to drop.
    AddListFile("in.txt", "b\na\r\nb\rc");
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,one", "%A = @NEXT(1)", "LIST 1,SAVEFILE,out.txt"}),
              Err::Breakpoint);
    ASSERT_NE(host.FindFile("out.txt"), nullptr);
    EXPECT_EQ(host.FindFile("out.txt")->Content, "one\r\n");
    // NEXT had moved the position to 1, so this shows that a successful save also goes back to the
    // top.
    EXPECT_EQ(PositionOf(1), 0);

    ASSERT_EQ(Do({"LIST 1,ADD,old", "LIST 1,SEEK,1", "LIST 1,LOADFILE,in.txt"}), Err::Breakpoint);
    // The items one and old are gone: loading replaces the content instead of adding to it.
    EXPECT_EQ(ItemsOf(1), (Items{"b", "a", "b", "c"}));
    EXPECT_EQ(PositionOf(1), 0);
    EXPECT_TRUE(Engine().OkFlag);

    ASSERT_EQ(Do({"LIST 2,CREATE,SORTED", "LIST 2,LOADFILE,in.txt"}), Err::Breakpoint);
    EXPECT_EQ(ItemsOf(2), (Items{"a", "b", "c"}));
}

TEST_F(ListTest, ItemWithALineFeedComesBackAsTwo) {
    host.directories = {"C:\\WORK"};
    // Only the name is registered here; the content comes from the SAVEFILE in the run, and
    // LOADFILE needs the name to resolve.
    host.existingFiles.push_back("l.txt");
    // The item b LF c is written as it stands, and reading then takes the inner LF for a line end.
    // Saving and loading is thus no exact round trip for items with line breaks: two items become
    // three.
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,a", "LIST 1,ADD,b@CHR(10)c", "LIST 1,SAVEFILE,l.txt",
                  "LIST 1,LOADFILE,l.txt"}),
              Err::Breakpoint);
    EXPECT_EQ(ItemsOf(1), (Items{"a", "b", "c"}));
}

// The script gives a bare name, and the file exists only under the configured directory, so the
// load can succeed only if the two are joined.
TEST_F(ListTest, LoadResolvesTheNameAgainstTheDefaultDirectory) {
    host.settingsText["Program\\DefaultDir"] = "C:\\Scripts";
    host.AddFile("C:\\Scripts\\names.txt", "x\r\n");
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,LOADFILE,names.txt"}), Err::Breakpoint);
    EXPECT_EQ(ItemsOf(1), Items{"x"});
}

// A missing file, a read-only target and an unknown directory raise no error code: the run goes on
// and only OkFlag turns false. The items and the position 1 must survive, so a failed load must
// not clear the list first and a failed operation must not reset the position.
TEST_F(ListTest, FailedSaveOrLoadChangesNothing) {
    host.directories = {"C:\\WORK"};
    host.AddFile("locked.txt", "keep", FileAttribute::ReadOnly);
    const std::vector<std::string> fill = {"LIST 1,CREATE", "LIST 1,ADD,a", "LIST 1,ADD,b",
                                           "LIST 1,SEEK,1"};
    for (const char* line : {"LIST 1,LOADFILE,missing.txt", "LIST 1,SAVEFILE,locked.txt",
                             "LIST 1,SAVEFILE,C:\\NODIR\\x.txt"}) {
        // Frees slot 1, because each round starts with LIST 1,CREATE, which fails on a slot in
        // use.
        Engine().ListSlots[0].reset();
        std::vector<std::string> lines = fill;
        lines.push_back(line);
        ASSERT_EQ(Do(lines), Err::Breakpoint) << line;
        EXPECT_FALSE(Engine().OkFlag) << line;
        EXPECT_EQ(ItemsOf(1), (Items{"a", "b"})) << line;
        EXPECT_EQ(PositionOf(1), 1) << line;
    }
    EXPECT_EQ(host.FindFile("locked.txt")->Content, "keep");
}

TEST_F(ListTest, CopyJoinsTheItemsAndKeepsThePosition) {
    host.clipboard = "old";
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,a", "LIST 1,ADD,b", "LIST 1,SEEK,1", "LIST 1,COPY"}),
              Err::Breakpoint);
    // The line end stands between items only, unlike in a saved file, where it also follows the
    // last one.
    EXPECT_EQ(host.clipboard, "a\r\nb");
    EXPECT_EQ(PositionOf(1), 1);

    ASSERT_EQ(Do({"LIST 2,CREATE", "LIST 2,COPY"}), Err::Breakpoint);
    // Copying an empty list leaves no text on the clipboard at all, which differs from leaving an
    // empty text; "old" was replaced before by the first copy.
    EXPECT_EQ(host.clipboard, std::nullopt);
}

// PASTE splits at CR or CR LF, so its rules differ from loading a file: a lone LF is kept as part
// of the item, and empty or absent text gives one empty item where an empty file gives none. A
// final line end still adds no item.
TEST_F(ListTest, PasteSplitsTheClipboardAtCarriageReturns) {
    struct Case {
        std::optional<std::string> Clipboard;
        Items Lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb", {"a\nb"}},           // a lone LF stays inside its item
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {""}},
        {std::nullopt, {""}},          // no text on the clipboard
    };
    ASSERT_EQ(Do({"LIST 1,CREATE"}), Err::Breakpoint);
    for (const Case& c : cases) {
        host.clipboard = c.Clipboard;
        // The item old is added in every round to show that PASTE replaces what is there.
        ASSERT_EQ(Do({"LIST 1,ADD,old", "LIST 1,PASTE"}), Err::Breakpoint);
        EXPECT_EQ(ItemsOf(1), c.Lines) << c.Clipboard.value_or("<none>");
        EXPECT_EQ(PositionOf(1), 0);
    }
}

// The target stays sorted, so b, a arrives as a, b, and its position returns to 0 while the source
// keeps 1.
TEST_F(ListTest, AssignCopiesIntoAClearedTarget) {
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,b", "LIST 1,ADD,a", "LIST 1,SEEK,1",
                  "LIST 2,CREATE,SORTED", "LIST 2,ADD,z", "LIST 2,ADD,y", "LIST 2,SEEK,1",
                  "LIST 2,ASSIGN,1"}),
              Err::Breakpoint);
    EXPECT_EQ(ItemsOf(2), (Items{"a", "b"}));
    EXPECT_EQ(PositionOf(2), 0);
    EXPECT_EQ(PositionOf(1), 1);

    ASSERT_EQ(Do({"LIST 1,ASSIGN,1"}), Err::Breakpoint);
    // The target is cleared before it is filled, so a list assigned to itself ends up empty.
    EXPECT_EQ(ItemsOf(1), Items{});
}

// Sets up a small directory in which each attribute is carried by at least one entry, so that a
// filter letter picks out a recognizable file. The base SetUp runs first, and the file sizes and
// times differ so that they can be told apart in the output.
class FileListTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        host.directories = {"C:\\WORK", "C:\\WORK\\sub"};
        host.AddFile("one.txt", "12345", FileAttribute::Archive, 1000);
        host.AddFile("hid.txt", "", FileAttribute::Hidden, 2000);
        host.AddFile("ro.txt", "1", FileAttribute::ReadOnly, 3000);
        host.AddFile("sys.dat", "", FileAttribute::System | FileAttribute::Archive, 4000);
        host.FindFile("one.txt")->ShortName = "ONE~1.TXT";
    }

    // Lists into a fresh sorted list, which makes the expected order independent of the order in
    // which the host reports the files. Slot 1 is emptied so that CREATE succeeds on every call.
    Items List(const std::string& letters) {
        Engine().ListSlots[0].reset();
        EXPECT_EQ(Do({"LIST 1,CREATE,SORTED", "LIST 1,FILELIST,C:\\WORK\\*," + letters}),
                  Err::Breakpoint)
            << letters;
        return ItemsOf(1);
    }
};

// Without letters the plain and the read-only file appear, but no hidden file, system file or
// directory. Attribute letters widen or change the choice: HA adds the archive file one.txt, yet
// sys.dat stays out although it has the archive attribute too, since S was not given. F, Z and T
// select name, size and time as output fields, joined by the separator, and leave the default
// choice of files as it is.
TEST_F(FileListTest, FiltersByAttributes) {
    EXPECT_EQ(List(""), (Items{"one.txt", "ro.txt"}));
    EXPECT_EQ(List("D"), Items{"sub"});
    EXPECT_EQ(List("H"), Items{"hid.txt"});
    EXPECT_EQ(List("HA"), (Items{"hid.txt", "one.txt"}));
    EXPECT_EQ(List("R"), Items{"ro.txt"});
    EXPECT_EQ(List("S"), Items{"sys.dat"});
    EXPECT_EQ(List("FZ"), (Items{"one.txt|5", "ro.txt|1"}));
    EXPECT_EQ(List("ZT"), (Items{"1|3000", "5|1000"}));
}

TEST_F(FileListTest, AddsToTheItemsThereAndStartsAtTheTop) {
    // Both settings show in the expected item: the short name ONE~1.TXT instead of one.txt, and a
    // semicolon between name and time.
    Engine().ShortFileNames = true;
    Engine().FieldSeparator = ';';
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,first", "LIST 1,SEEK,0", "%A = @NEXT(1)",
                  "LIST 1,FILELIST,one.*,FT"}),
              Err::Breakpoint);
    EXPECT_EQ(ItemsOf(1), (Items{"first", "ONE~1.TXT;1000"}));
    EXPECT_EQ(PositionOf(1), 0);
    ASSERT_EQ(Do({"LIST 1,FILELIST,nothing.*"}), Err::Breakpoint);
    // A pattern without matches is no error and leaves the two items alone.
    EXPECT_EQ(ItemsOf(1).size(), 2u);
    EXPECT_EQ(Do({"LIST 1,FILELIST"}), Err::MissingParameter);
}

// NEXT first moves the position to 1, so the 0 at the end proves the reset; the item shows that
// nothing was added or cleared.
TEST_F(FileListTest, DropFileWithoutADropOnlyResetsThePosition) {
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,a", "%A = @NEXT(1)", "LIST 1,DROPFILE"}),
              Err::Breakpoint);
    EXPECT_EQ(ItemsOf(1), Items{"a"});
    EXPECT_EQ(PositionOf(1), 0);
}

// Fills a simulated registry for REGKEYS and REGVALS. Paths are stored in upper case, while the
// scripts ask for Software\App, so lookups have to ignore case. DEEP sits one level further down
// and must not turn up when APP is listed.
class RegistryListTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        auto key = [&](RegistryRootKey root, const std::string& path) -> FakeHost::FakeRegistryKey& {
            // The index operator creates the key when it is absent, so a bare call is enough to
            // define a key without values.
            return host.registry[{root, UpperAscii(path)}];
        };
        key(RegistryRootKey::LocalMachine, "SOFTWARE");
        key(RegistryRootKey::LocalMachine, "SOFTWARE\\APP").Values = {
            {"Path", {RegistryType::String, "x"}}, {"AVeryLongValueName", {RegistryType::Number, "1234"}}};
        key(RegistryRootKey::LocalMachine, "SOFTWARE\\APP\\ONE");
        key(RegistryRootKey::LocalMachine, "SOFTWARE\\APP\\TWO");
        key(RegistryRootKey::LocalMachine, "SOFTWARE\\APP\\TWO\\DEEP");
        key(RegistryRootKey::CurrentUser, UserScriptsKey + "MINE").Values = {
            {"Count", {RegistryType::String, "5"}}};
    }

    Items Names(const std::string& line) {
        Engine().ListSlots[0].reset();
        EXPECT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,first", line}), Err::Breakpoint) << line;
        // Checked after every listing, failed ones included, so a key left open on any of these
        // paths shows up here.
        EXPECT_TRUE(host.openKeys.empty()) << line;
        return ItemsOf(1);
    }
};

TEST_F(RegistryListTest, AddsSubKeyAndValueNames) {
    // The names are added behind first instead of replacing it. Value names keep the order in
    // which the key holds them, Path before AVeryLongValueName.
    EXPECT_EQ(Names("LIST 1,REGKEYS,LOCAL,Software\\App"), (Items{"first", "ONE", "TWO"}));
    EXPECT_EQ(Names("LIST 1,REGVALS,LOCAL,Software\\App"),
              (Items{"first", "Path", "AVeryLongValueName"}));
    // DEFAULT needs no full path: Mine is looked up below UserScriptsKey of the current user.
    EXPECT_EQ(Names("LIST 1,REGVALS,DEFAULT,Mine"), (Items{"first", "Count"}));
    EXPECT_EQ(PositionOf(1), 0);
}

// A missing key and an unknown root word both count as nothing to list, without an error code.
// Only a line that lacks the path parameter is an error.
TEST_F(RegistryListTest, KeysThatCannotBeOpenedChangeNothing) {
    EXPECT_EQ(Names("LIST 1,REGKEYS,LOCAL,Software\\Missing"), Items{"first"});
    EXPECT_EQ(Names("LIST 1,REGKEYS,NOWHERE,Software\\App"), Items{"first"});
    EXPECT_EQ(Do({"LIST 1,REGKEYS,LOCAL"}), Err::MissingParameter);
}

TEST_F(RegistryListTest, NamesStopAtOneThatDoesNotFitTheBuffer) {
    // Path has 4 characters and fits into 10, AVeryLongValueName has 18 and does not. The listing
    // ends at that name without an error and keeps the names added so far.
    Engine().RegistryBufferSize = 10;
    EXPECT_EQ(Names("LIST 1,REGVALS,LOCAL,Software\\App"), (Items{"first", "Path"}));
    Engine().RegistryBufferSize = NotANumber;   // back to the default size
    EXPECT_EQ(Names("LIST 1,REGVALS,LOCAL,Software\\App"),
              (Items{"first", "Path", "AVeryLongValueName"}));
}

TEST_F(ListTest, ListFunctions) {
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,Apple", "LIST 1,ADD,Banana", "LIST 1,ADD,Cherry",
                  "LIST 2,CREATE"}),
              Err::Breakpoint);
    // The rows run in order and share one position. INDEX and ITEM leave it at 0, the three NEXT
    // calls take it to 3, and a further NEXT fails without moving it, as the INDEX row after it
    // shows. Reading past the items gives a false flag and no error code, while a missing list
    // gives an error code.
    CheckAll({
        {"@COUNT(1)", "3"},
        {"@COUNT($2)", "0"},
        {"@INDEX(1)", "0"},
        {"@ITEM(1)", "Apple"},
        {"@NEXT(1)@NEXT(1)@NEXT(1)", "AppleBananaCherry"},
        {"@NEXT(1)", "", false},
        {"@INDEX(1)", "3"},
        {"@ITEM(2)", "", false},
        {"@COUNT(3)", "", true, Err::InvalidListOperation},
        {"@ITEM(9)", "", true, Err::InvalidListOperation},
        {"@INDEX()", "", true, Err::InvalidListOperation},
    });
}

// MATCH looks for a part of an item, ignoring case, from the position onwards with that item
// included: from 1, AN finds Banana at 1 again. A hit returns "1" and moves the position to the
// item found. A miss returns an empty text and leaves the position untouched, even a negative one
// such as -5.
TEST_F(ListTest, MatchSearchesFromThePosition) {
    ASSERT_EQ(Do({"LIST 1,CREATE", "LIST 1,ADD,Apple", "LIST 1,ADD,Banana", "LIST 1,ADD,Cherry"}),
              Err::Breakpoint);
    struct Case {
        std::int32_t From;
        const char* Call;
        const char* Result;
        std::int32_t After;
    } cases[] = {
        {0, "@MATCH(1,an)", "1", 1},
        {1, "@MATCH(1,AN)", "1", 1},
        {2, "@MATCH(1,an)", "", 2},      // not before the position
        {3, "@MATCH(1,a)", "", 3},
        {-5, "@MATCH(1,CHER)", "1", 2},   // a negative position starts at the top
        {-5, "@MATCH(1,x)", "", -5},
        {0, "@MATCH(1,)", "", 0},         // the empty pattern is never found
    };
    for (const Case& c : cases) {
        Engine().ListPositions[0] = c.From;
        const Evaluation e = Eval(c.Call);
        EXPECT_EQ(e.Value, c.Result) << c.Call << " from " << c.From;
        EXPECT_EQ(PositionOf(1), c.After) << c.Call << " from " << c.From;
    }
}

// Many operations on both kinds of list, against a plain vector kept by the
// same rules: the items, their order and every read by position agree,
// across the list's inner blocks.
TEST_F(ListTest, ScriptListKeepsItsItemsAsAPlainVectorWould) {
    // A fixed seed repeats the same sequence in every run, so a failure can be reproduced.
    std::mt19937 random(12);
    // There are 3000 numbers with a suffix in either case, so equal keys that differ only in case
    // come up often and test the duplicate rule.
    auto key = [&] { return "k" + std::to_string(random() % 3000) + (random() % 2 ? "a" : "A"); };
    // The model must be ordered by the same comparison as the sorted list; with another one
    // lower_bound would search a vector that is not sorted for it.
    auto before = [&](const std::string& a, const std::string& b) {
        return host.CompareTextIgnoringCase(a, b) < 0;
    };
    for (bool sorted : {false, true}) {
        ScriptList list(sorted);
        Items model;
        for (int step = 0; step < 6000; ++step) {
            const std::string text = key();
            const auto count = static_cast<std::int32_t>(model.size());
            const int what = static_cast<int>(random() % 10);
            // Of ten values, 0 to 5 add, 6 and 7 delete, 8 inserts and 9 puts, so the list grows
            // over the run. A delete on an empty unsorted list falls through to the last branch,
            // where the index is 0 and equals the count, and becomes an insert. On a sorted list 8
            // and 9 change nothing, as both operations could be refused there.
            if (what < 6) {
                list.Add(text);
                if (!sorted) {
                    model.push_back(text);
                } else {
                    auto at = std::lower_bound(model.begin(), model.end(), text, before);
                    // lower_bound gives the first item that is not smaller. If that item compares
                    // equal, the new text is dropped and the older spelling stays.
                    if (at == model.end() || host.CompareTextIgnoringCase(*at, text) != 0)
                        model.insert(at, text);
                }
            } else if (what < 8 && count > 0) {
                const auto index = static_cast<std::int32_t>(random() % static_cast<unsigned>(count));
                list.Delete(index);
                model.erase(model.begin() + index);
            } else if (!sorted) {
                const auto index = static_cast<std::int32_t>(random() % static_cast<unsigned>(count + 1));
                // The index may equal the count, which is valid for inserting but has no element
                // to overwrite, so that case always inserts.
                if (what == 8 || index == count) {
                    list.Insert(index, text);
                    model.insert(model.begin() + index, text);
                } else {
                    list.Put(index, text);
                    model[static_cast<std::size_t>(index)] = text;
                }
            }
            ASSERT_EQ(list.Count(), static_cast<std::int32_t>(model.size()));
            if (list.Count() > 0) {
                // One random read after every step mixes reads with changes, so anything the list
                // remembers about its blocks is tested while it is being altered.
                const auto probe = static_cast<std::int32_t>(random() % static_cast<unsigned>(list.Count()));
                ASSERT_EQ(list.Item(probe), model[static_cast<std::size_t>(probe)]);
            }
        }
        EXPECT_EQ(list.Items(), model) << (sorted ? "sorted" : "unsorted");
        EXPECT_THROW(list.Item(list.Count()), ListError);
    }
}

// Adds that read no position between them, spread over a list whose
// positions were all read before: every index then finds its item across the
// inner blocks the adds split.
TEST_F(ListTest, ScriptListReadsByPositionAfterManyUnreadAdds) {
    ScriptList list(true);
    // Compares every read by position with the full item sequence. A failing ASSERT leaves only
    // this lambda, so the test itself goes on to the next phase.
    auto readsAgree = [&] {
        const Items items = list.Items();
        ASSERT_EQ(list.Count(), static_cast<std::int32_t>(items.size()));
        for (std::int32_t index = 0; index < list.Count(); ++index)
            ASSERT_EQ(list.Item(index), items[static_cast<std::size_t>(index)]) << index;
    };
    // 3001 is prime and 7919 is no multiple of it, so the 3000 values are all different and none
    // is dropped; they arrive scattered, as 0, 1917, 833 and so on.
    for (int k = 0; k < 3000; ++k) list.Add("i" + std::to_string((k * 7919) % 3001));
    readsAgree();
    // The suffix makes these items new, and they sort in among the existing ones rather than at
    // one end.
    for (int k = 0; k < 1500; ++k) list.Add("i" + std::to_string((k * 7919) % 3001) + "x");
    readsAgree();
    // Count is read again for each index, so the index stays in range while the list shrinks from
    // 4500 to 3800 items.
    for (int k = 0; k < 700; ++k) list.Delete((k * 7919) % list.Count());
    readsAgree();
}

// Loading a sorted list sorts once: the same items as adding them one by one,
// the first of items that compare equal kept.
TEST_F(ListTest, LoadingASortedListKeepsTheFirstOfEqualItems) {
    Items lines;
    // The first 1000 values of k give each number once and the other 500 repeat some of them,
    // partly with the suffix in the other case. For example k = 0 gives i0X and k = 1000 gives
    // i0x; the first must be kept, so the comparison below sees which of the two survived.
    for (int k = 0; k < 1500; ++k) lines.push_back("i" + std::to_string((k * 7919) % 1000) + (k % 3 ? "x" : "X"));
    ScriptList oneByOne(true);
    for (const std::string& line : lines) oneByOne.Add(line);
    ScriptList loaded(true);
    loaded.AddAll(Items(lines));
    EXPECT_EQ(loaded.Items(), oneByOne.Items());
    EXPECT_EQ(loaded.Count(), 1000);
    // Into a list that holds items already, each is added in turn.
    loaded.AddAll({"I5X", "zz", "a"});
    // I5X equals an item already held when case is ignored and is dropped; zz and a sort to the
    // two ends.
    oneByOne.Add("I5X");
    oneByOne.Add("zz");
    oneByOne.Add("a");
    EXPECT_EQ(loaded.Items(), oneByOne.Items());
}

}  // namespace
}  // namespace kv
