/*
 * Runs INIFILE and REGISTRY statements against the fake host and compares what ends up stored with
 * what is expected. Faulty parameters or data show in the returned error code, while a refusal by
 * the system leaves that code at none and shows only in OkFlag. The registry tests seed and read
 * the fake registry directly, so the command under test is not used to check itself. Stored
 * content and the flag last from one statement to the next, which is why tables clear the registry
 * or give the flag a starting value.
 */
#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/Utilities.h"
#include "hostcmds/RegistryAccess.h"
#include "support/RegistryRoot.h"

namespace kv {
namespace {

class IniFileCommandTest : public EngineTest {
protected:
    // The fake keeps its entries under file, section and key joined by bars in upper case, so the
    // look-up ignores case. No result means the entry was never written, which differs from an
    // entry with an empty value.
    std::optional<std::string> Profile(const std::string& file, const std::string& section,
                                       const std::string& key) {
        auto found = host.profile.find(UpperAscii(file + "|" + section + "|" + key));
        if (found == host.profile.end()) return std::nullopt;
        return found->second;
    }
};

TEST_F(IniFileCommandTest, WriteGoesToTheRunsFileAndDefaultSection) {
    EXPECT_EQ(Engine().IniFileName, "\\DEFAULT.INI");   // no default directory set
    // An empty section stands for Scripts. The second line ends in a comma, which gives an empty
    // value and no error, and W is accepted for WRITE.
    EXPECT_EQ(
        Run({"INIFILE WRITE,,Name,Joe", "INIFILE W,Setup,Size,", "INIFILE WRITE,Setup,Pos,1"}).Code,
        Err::None);
    EXPECT_EQ(Profile("\\DEFAULT.INI", "Scripts", "Name"), "Joe");
    EXPECT_EQ(Profile("\\DEFAULT.INI", "Setup", "Size"), "");   // an empty value
    EXPECT_EQ(Profile("\\DEFAULT.INI", "Setup", "Pos"), "1");
}

TEST_F(IniFileCommandTest, OpenKeepsTheNameAsGiven) {
    Engine().OkFlag = false;
    // The name is used without a directory or backslash put in front, unlike the default. The
    // write in the next line shows that OPEN redirects later statements.
    EXPECT_EQ(Run({"INIFILE OPEN,my.ini", "INIFILE WRITE,,Name,Ann"}).Code, Err::None);
    EXPECT_EQ(Engine().IniFileName, "my.ini");
    EXPECT_EQ(Profile("my.ini", "Scripts", "Name"), "Ann");
    EXPECT_FALSE(Engine().OkFlag);   // INIFILE reports nothing
}

// The section may be left empty but the key may not. An unknown function in the value or in the
// file name stops the statement before it has any effect.
TEST_F(IniFileCommandTest, ParameterErrors) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"INIFILE", Err::MissingParameter},
        {"INIFILE OPEN", Err::MissingParameter},
        {"INIFILE WRITE,Setup", Err::MissingParameter},
        {"INIFILE WRITE,Setup,,x", Err::MissingParameter},
        {"INIFILE READ,a.ini", Err::InvalidParameter},
        {"INIFILE E,a.ini", Err::InvalidParameter},   // E first stands inside OPEN
        {"INIFILE WRITE,,Name,@NOPE(x)", Err::InvalidFunction},
        {"INIFILE OPEN,@NOPE(x)", Err::InvalidFunction},
    };
    for (const Case& c : cases) EXPECT_EQ(Run({c.Line}).Code, c.Code) << c.Line;
    // Checked once after all the lines: a failed OPEN must keep the former file name, and a failed
    // WRITE must add no entry.
    EXPECT_EQ(Engine().IniFileName, "\\DEFAULT.INI");
    EXPECT_TRUE(host.profile.empty());
}

class RegistryCommandTest : public EngineTest {
protected:
    // Runs after each registry test, so a command that returns early on an error or a refusal
    // without closing its key fails the very test that took that path.
    void TearDown() override {
        EXPECT_TRUE(host.openKeys.empty()) << "a registry key was left open";
        EngineTest::TearDown();
    }

    // The value as stored, or nothing.
    std::optional<RegistryValue> Value(RegistryRootKey root, const std::string& key,
                                       const std::string& name) {
        // Key paths are held in upper case and can be looked up directly, whereas value names keep
        // their spelling and are compared in upper case on both sides.
        auto found = host.registry.find({root, UpperAscii(key)});
        if (found == host.registry.end()) return std::nullopt;
        for (const auto& [valueName, value] : found->second.Values)
            if (UpperAscii(valueName) == UpperAscii(name)) return value;
        return std::nullopt;
    }
    // DEFAULT as a root means this place: the given key below UserScriptsKey under the current
    // user.
    std::optional<RegistryValue> Scripts(const std::string& key, const std::string& name) {
        return Value(RegistryRootKey::CurrentUser, UserScriptsKey + key, name);
    }
    // Creates the key if it is absent and appends the value as raw bytes. It does not replace: a
    // name put twice is there twice, and Value returns the first.
    void Put(RegistryRootKey root, const std::string& key, const std::string& name,
             std::uint32_t type, const std::string& data) {
        host.registry[{root, UpperAscii(key)}].Values.emplace_back(name, RegistryValue{type, data});
    }
};

// Text is stored with its closing zero byte, so "5" is the two bytes 35 00 and an empty text is
// the single byte 00. The zero is added as a counted string, because a "\0" literal would append
// nothing.
RegistryValue String(const std::string& text) {
    return {RegistryType::String, text + std::string(1, '\0')};
}

// A value as its type number and bytes in hex, so that a failure shows both.
std::string Describe(const std::optional<RegistryValue>& value) {
    if (!value) return "<none>";
    std::string text = "type " + std::to_string(value->Type) + ":";
    // The byte must be unsigned: as a signed char 0xFE would be negative and the shift would index
    // before the digits. Here it gives digits 15 and 14, printed as FE.
    for (unsigned char byte : value->Data) {
        static const char digits[] = "0123456789ABCDEF";
        text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

TEST_F(RegistryCommandTest, DefaultRootCreatesTheScriptsKeyAndAStringValue) {
    // The flag starts out false, so finding it true shows that the command set it.
    EXPECT_EQ(RunLine("REGISTRY WRITE,DEFAULT,MyScript,Count,5", OkBefore::False), Err::None);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_EQ(Describe(Scripts("MyScript", "Count")), Describe(String("5")));
    // The keys above it exist as well.
    EXPECT_TRUE(host.registry.count({RegistryRootKey::CurrentUser,
                                     UpperAscii("Software\\Zemtrix\\Kestovane\\2.0\\UserScripts")}));

    // An empty value name writes the unnamed value of the key. The write after it has no data at
    // all and stores an empty string.
    EXPECT_EQ(RunLine("REGISTRY WRITE,default,MyScript,,unnamed", OkBefore::False), Err::None);
    EXPECT_EQ(Describe(Scripts("MyScript", "")), Describe(String("unnamed")));
    EXPECT_EQ(RunLine("REGISTRY WRITE,DEFAULT,MyScript,Empty", OkBefore::False), Err::None);
    EXPECT_EQ(Describe(Scripts("MyScript", "Empty")), Describe(String("")));
}

// Short forms work as well as whole words. USER alone selects Users, although the letters also
// occur in curuser, which selects the current user.
TEST_F(RegistryCommandTest, RootsAreFoundByPosition) {
    struct Case {
        const char* Root;
        RegistryRootKey Key;
    } cases[] = {
        {"ROOT", RegistryRootKey::ClassesRoot}, {"R", RegistryRootKey::ClassesRoot},
        {"CUR", RegistryRootKey::CurrentUser},  {"curuser", RegistryRootKey::CurrentUser},
        {"USER", RegistryRootKey::Users},       {"USERS", RegistryRootKey::Users},
        {"LOC", RegistryRootKey::LocalMachine},
    };
    for (const Case& c : cases) {
        host.registry.clear();
        EXPECT_EQ(
            RunLine(std::string("REGISTRY WRITE,") + c.Root + ",Software\\X,V,1", OkBefore::False),
            Err::None)
            << c.Root;
        EXPECT_EQ(Describe(Value(c.Key, "Software\\X", "V")), Describe(String("1"))) << c.Root;
    }
}

// The type already stored decides how the data is read. A number is written as four bytes, lowest
// first, so $01020304 becomes 04 03 02 01 and -2 becomes FE FF FF FF. Binary data is a list in
// which each number gives its lowest byte: 256 gives 00, 257 gives 01 and -1 gives FF. An empty
// entry ends the list, so 7,,8 stores 07 alone, and no data stores no bytes. Expected values with
// zero bytes need an explicit length, since a literal would end at the first zero.
TEST_F(RegistryCommandTest, ExistingValuesKeepTheirType) {
    Put(RegistryRootKey::CurrentUser, UserScriptsKey + "S", "Count", RegistryType::Number,
        std::string(4, '\0'));
    Put(RegistryRootKey::LocalMachine, "Software\\X", "Bin", RegistryType::Binary, "\x09");
    struct Case {
        const char* Line;
        RegistryValue Stored;
    } cases[] = {
        {"REGISTRY WRITE,DEFAULT,S,Count,5", {RegistryType::Number, std::string("\5\0\0\0", 4)}},
        {"REGISTRY WRITE,DEFAULT,S,Count,-2", {RegistryType::Number, "\xFE\xFF\xFF\xFF"}},
        {"REGISTRY WRITE,DEFAULT,S,Count,$01020304", {RegistryType::Number, "\x04\x03\x02\x01"}},
        {"REGISTRY WRITE,LOCAL,Software\\X,Bin,1,2,255", {RegistryType::Binary, "\x01\x02\xFF"}},
        {"REGISTRY WRITE,LOCAL,Software\\X,Bin,256,257,-1,x",
         {RegistryType::Binary, std::string("\x00\x01\xFF\x01", 4)}},
        {"REGISTRY WRITE,LOCAL,Software\\X,Bin,7,,8", {RegistryType::Binary, "\x07"}},
        {"REGISTRY WRITE,LOCAL,Software\\X,Bin", {RegistryType::Binary, ""}},
    };
    for (const Case& c : cases) {
        // The expected type tells which of the two seeded values the line writes to; the rows
        // overwrite these in turn.
        const bool number = c.Stored.Type == RegistryType::Number;
        EXPECT_EQ(RunLine(c.Line, OkBefore::False), Err::None) << c.Line;
        EXPECT_TRUE(Engine().OkFlag) << c.Line;
        const std::optional<RegistryValue> stored =
            number ? Scripts("S", "Count")
                   : Value(RegistryRootKey::LocalMachine, "Software\\X", "Bin");
        EXPECT_EQ(Describe(stored), Describe(c.Stored)) << c.Line;
    }
}

TEST_F(RegistryCommandTest, BinaryDataIsCutAtTheBuffer) {
    struct Case {
        const char* Option;
        std::size_t Bytes;
    } cases[] = {
        {"OPTION REGBUF,2", 2},
        {"OPTION REGBUF,0", 0},
        {"OPTION REGBUF,-5", 256},    // back to the default
        {"OPTION REGBUF,many", 256},
        {"OPTION REGBUF,300", 300},
    };
    std::string line = "REGISTRY WRITE,LOCAL,Software\\X,Bin";
    // 300 entries are more than the default of 256 holds and exactly as many as the largest option
    // asks for, so each row's limit can be seen in the stored length.
    for (int k = 0; k < 300; ++k) line += ",7";
    for (const Case& c : cases) {
        host.registry.clear();
        // An empty binary value has to exist first. Without it the command would create a string
        // and the list would not be read as bytes.
        Put(RegistryRootKey::LocalMachine, "Software\\X", "Bin", RegistryType::Binary, "");
        EXPECT_EQ(Run({c.Option, line}).Code, Err::None) << c.Option;
        EXPECT_EQ(Describe(Value(RegistryRootKey::LocalMachine, "Software\\X", "Bin")),
                  Describe(RegistryValue{RegistryType::Binary, std::string(c.Bytes, '\x07')}))
            << c.Option;
    }
}

// Zero is a size of its own and does not mean the default. Negative sizes and NotANumber become
// 256, and anything above 1048576, which is 1024 times 1024, is held at that figure.
TEST(RegistryBufferBytes, FallsBackAndCaps) {
    struct Case {
        std::int32_t Size;
        std::size_t Bytes;
    } cases[] = {{256, 256}, {0, 0}, {1, 1}, {-1, 256}, {NotANumber, 256},
                 {1048576, 1048576}, {1048577, 1048576}, {2147483647, 1048576}};
    for (const Case& c : cases) {
        Engine().RegistryBufferSize = c.Size;
        EXPECT_EQ(RegistryBufferBytes(), c.Bytes) << c.Size;
    }
    // This test has no fixture and changes the shared engine state, so it puts the default back
    // itself; otherwise the last size tried would stay behind.
    Engine().RegistryBufferSize = 256;
}

// Each line names an existing value that cannot take the data: "five" is no number, and a value of
// type ExpandString is not written by this command, whatever the text. Both must keep their seeded
// bytes.
TEST_F(RegistryCommandTest, WrongDataForTheTypeIsError13AndWritesNothing) {
    Put(RegistryRootKey::CurrentUser, "K", "Count", RegistryType::Number,
        std::string("\1\0\0\0", 4));
    Put(RegistryRootKey::CurrentUser, "K", "Path", RegistryType::ExpandString, "%x%");
    for (const char* line : {"REGISTRY WRITE,CUR,K,Count,five", "REGISTRY WRITE,CUR,K,Path,y"}) {
        EXPECT_EQ(RunLine(line, OkBefore::False), Err::InvalidArgument) << line;
    }
    EXPECT_EQ(Describe(Value(RegistryRootKey::CurrentUser, "K", "Count")),
              Describe(RegistryValue{RegistryType::Number, std::string("\1\0\0\0", 4)}));
    EXPECT_EQ(Describe(Value(RegistryRootKey::CurrentUser, "K", "Path")),
              Describe(RegistryValue{RegistryType::ExpandString, "%x%"}));
}

// An empty root is a missing parameter, while a word that matches no root is an invalid one. In
// the last line everything but the data is valid, so it shows that the data is evaluated before
// anything is stored.
TEST_F(RegistryCommandTest, ParameterErrorsWriteNothing) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"REGISTRY", Err::MissingParameter},
        {"REGISTRY WRITE,CUR", Err::MissingParameter},
        {"REGISTRY DELETE,,K", Err::MissingParameter},
        {"REGISTRY WRITE,NOWHERE,K,V,1", Err::InvalidParameter},
        {"REGISTRY WRITE,DEF,K,V,1", Err::InvalidParameter},   // only the whole word DEFAULT
        {"REGISTRY READ,CUR,K", Err::InvalidParameter},
        {"REGISTRY E,CUR,K", Err::InvalidParameter},   // E first stands inside WRITE
        {"REGISTRY WRITE,CUR,K,V,@NOPE(1)", Err::InvalidFunction},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunLine(c.Line, OkBefore::False), c.Code) << c.Line;
        EXPECT_EQ(Describe(Value(RegistryRootKey::CurrentUser, "K", "V")), "<none>") << c.Line;
    }
}

TEST_F(RegistryCommandTest, DeleteRemovesAKeyTheSystemAllows) {
    // Naming an entry with [] is enough to create it, so these lines make three keys without
    // values.
    host.registry[{RegistryRootKey::CurrentUser, UpperAscii(UserScriptsKey + "Old")}];
    host.registry[{RegistryRootKey::CurrentUser, "PARENT"}];
    host.registry[{RegistryRootKey::CurrentUser, "PARENT\\CHILD"}];
    // The order of the rows matters. The first removes Old so that the second finds it gone, and
    // Parent is tried while Child still exists. A delete that does not succeed is no script error;
    // it only clears the flag.
    struct Case {
        const char* Line;
        bool Ok;
    } cases[] = {
        {"REGISTRY DELETE,DEFAULT,Old", true},
        {"REGISTRY DELETE,DEFAULT,Old", false},     // gone already
        {"REGISTRY DEL,CUR,Parent", false},         // the fake refuses keys with sub-keys
        {"REGISTRY DELETE,CUR,Parent\\Child", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunLine(c.Line, OkBefore::False), Err::None) << c.Line;
        EXPECT_EQ(Engine().OkFlag, c.Ok) << c.Line;
    }
    // Parent must outlast the refused delete, even though its sub-key was removed afterwards.
    EXPECT_TRUE(host.registry.count({RegistryRootKey::CurrentUser, "PARENT"}));
}

TEST_F(RegistryCommandTest, SystemRefusalsOnlyClearOkFlag) {
    host.protectedRoots = {RegistryRootKey::LocalMachine};
    // The key exists, so the delete below is refused because of the protected root and not because
    // there is nothing to delete.
    host.registry[{RegistryRootKey::LocalMachine, "SOFTWARE"}];
    for (const char* line : {"REGISTRY WRITE,LOCAL,Software\\X,V,1", "REGISTRY DELETE,LOCAL,Software"}) {
        // The flag starts out true here, so false can only come from the refused command.
        EXPECT_EQ(RunLine(line, OkBefore::True), Err::None) << line;
        EXPECT_FALSE(Engine().OkFlag) << line;
    }
    EXPECT_FALSE(host.registry.count({RegistryRootKey::LocalMachine, "SOFTWARE\\X"}));

    Put(RegistryRootKey::CurrentUser, "K", "V", RegistryType::String, String("old").Data);
    // This root is open and the value exists, so the command gets as far as writing and fails
    // there. The key it opened must still be closed, which TearDown checks.
    host.registryWritesFail = true;
    EXPECT_EQ(RunLine("REGISTRY WRITE,CUR,K,V,new", OkBefore::True), Err::None);
    EXPECT_FALSE(Engine().OkFlag);
}

}  // namespace
}  // namespace kv
