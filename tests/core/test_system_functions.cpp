/*
 * Evaluates script functions that ask the system for something: system and drive data, MCI,
 * environment, INI files, the registry and windows. A test first fills the fake host with data,
 * then hands CheckAll rows of an expression, its expected value and, where needed, the expected
 * OkFlag and error code. A false flag and an error are separate outcomes: a failed query usually
 * clears the flag, while a malformed call sets an error. The registry and window tests share their
 * host data through the SetUp of their own fixture classes.
 */
#include "FunctionFixture.h"
#include "engine/Errors.h"
#include "support/RegistryRoot.h"

namespace kv {
namespace {

using SystemFunctionTest = FunctionTest;

TEST_F(SystemFunctionTest, SysInfoByKeywordPosition) {
    // Windows 4.10, build word 0x0A03 in the high half.
    host.systemInfo = {0x0A03'0A04, 1024, 768, 96, 64ull * 1024 * 1024 + 1023,
                       5ull * 1024 * 1024 * 1024, 37};
    // The low word 0x0A04 reads as 4.10, low byte first, but the high word 0x0A03 reads as 10.3,
    // high byte first. Memory is given in whole KiB, so the 1023 bytes above 64 MiB are dropped
    // and leave 65536. The start of a keyword can be enough, as in WIN or FREE, yet MEM is refused
    // although MEMLOAD begins with it.
    CheckAll({
        {"@SYSINFO(KVVER)", "2.00"},
        {"@SYSINFO(win32)", "1"},
        {"@SYSINFO(DOSVER)", "10.3"},
        {"@SYSINFO(WINVER)", "4.10"},
        {"@SYSINFO(WIN)", "4.10"},
        {"@SYSINFO(SCREENWIDTH)", "1024"},
        {"@SYSINFO(SCREENH)", "768"},
        {"@SYSINFO(PIXPERIN)", "96"},
        {"@SYSINFO(TOTMEM)", "65536"},
        {"@SYSINFO(FREE)", "5242880"},   // memory beyond 4 GiB is not cut
        {"@SYSINFO(MEMLOAD)", "37"},
        {"@SYSINFO(MEM)", "", true, Err::InvalidArgument},
        {"@SYSINFO()", "", true, Err::InvalidArgument},
        {"@SYSINFO(DOS VER)", "", true, Err::InvalidArgument},
    });
}

TEST_F(SystemFunctionTest, VolInfoFieldsAndSeparators) {
    // A cluster is 8 * 512 = 4096 bytes, so 1000 free clusters make 4000 KiB and 250000 in all
    // make 1000000 KiB.
    host.volumeSpaces["C:\\"] = {8, 512, 1000, 250000};
    host.volumeLabels["C:\\"] = "";
    host.driveTypes["C:\\"] = DriveType::Fixed;
    host.driveTypes["E:\\"] = DriveType::CdRom;
    host.volumeLabels["E:\\"] = "DISC";
    // Items come in the order of the letters, and an unknown letter leaves an empty item. The last
    // query decides the flag: drive E has no space data, so TF ends false, while in TFN the label
    // read after it makes it true again.
    CheckAll({
        {"@VOLINFO(C,NT)", "|Fixed"},
        {"@VOLINFO(c,FS)", "4000|1000000"},
        {"@VOLINFO(C,X)", ""},
        {"@VOLINFO(C,XT)", "|Fixed"},
        {"@VOLINFO(Edrive)", "DISC"},
        {"@VOLINFO(E,TFN)", "CD-ROM||DISC"},   // a failed query leaves its item empty
        {"@VOLINFO(E,TF)", "CD-ROM|", false},
        {"@VOLINFO(Q,T)", ""},
        {"@VOLINFO(Q,N)", "", false},
        {"@VOLINFO(,T)", "Fixed"},
    });
    // The empty drive is the current directory's drive.
    host.currentDirectory = "E:\\MUSIC";
    CheckAll({{"@VOLINFO(,N)", "DISC"}});
}

TEST_F(SystemFunctionTest, DriveTypeNames) {
    const std::pair<DriveType, const char*> names[] = {
        {DriveType::Removable, "Removable"}, {DriveType::Fixed, "Fixed"},
        {DriveType::Network, "Network"},     {DriveType::CdRom, "CD-ROM"},
        {DriveType::RamDisk, "RAM"},         {DriveType::Unknown, ""},
    };
    for (const auto& [type, name] : names) {
        host.driveTypes["D:\\"] = type;
        EXPECT_EQ(Eval("@VOLINFO(D,T)").Value, name);
    }
}

TEST_F(SystemFunctionTest, MciRepliesAndErrors) {
    // The explicit length 12 keeps the NUL and the text behind it in the reply; the result must
    // end at that NUL.
    host.mciReplies["status cd mode"] = {true, std::string("stopped\0junk", 12)};
    host.mciReplies["open x"] = {true, ""};
    CheckAll({
        {"@MCI(status cd mode)", "stopped"},
        {"@MCI(open x)", ""},
        {"@MCI(bogus)", "The specified command is not recognized.", false},
        {"@MCI()", "", true, Err::MissingArgument},
    });
    // The empty @MCI() fails before the host is asked, while the bogus command does reach it.
    EXPECT_EQ(host.mciCommands.size(), 3u);
}

TEST_F(SystemFunctionTest, RetCodeWinDirEnvAndCurDir) {
    Engine().LastExitCode = -1;
    host.windowsDirectory = "C:\\WINNT";
    host.environment["PATH"] = "C:\\BIN";
    host.environment["EMPTY"] = "";
    host.drives = {'C', 'D'};
    host.driveDirectories['D'] = "D:\\DATA";
    // An unset variable and an empty one look alike to the script: both give the empty text
    // without clearing the flag.
    CheckAll({
        {"@RETCODE(ignored)", "-1"},
        {"@WINDIR()", "C:\\WINNT"},
        {"@ENV(path)", "C:\\BIN"},
        {"@ENV(EMPTY)", ""},
        {"@ENV(UNSET)", ""},
        {"@CURDIR()", "C:\\WORK"},
        {"@CURDIR(\"@\")", "C:\\WORK"},
        {"@CURDIR(d)", "D:\\DATA"},
        {"@CURDIR(Drive C)", "D:\\DATA"},   // only the first character counts
        {"@CURDIR(Q)", "C:\\WORK"},          // no such drive
        {"@CURDIR(1)", "C:\\WORK"},
    });
}

TEST_F(SystemFunctionTest, IniReadFromTheRunsFile) {
    // Profile keys are file, section and name joined by bars. An empty section stands for SCRIPTS,
    // and both stored values and defaults are cut to 255 characters.
    Engine().IniFileName = "C:\\WORK\\RUN.INI";
    host.profile["C:\\WORK\\RUN.INI|SCRIPTS|NAME"] = "Joe";
    host.profile["C:\\WORK\\RUN.INI|OTHER|NAME"] = "Ann";
    host.profile["C:\\WORK\\RUN.INI|OTHER|LONG"] = std::string(300, 'v');
    const std::string longDefault(300, 'd');
    CheckAll({
        {"@INIREAD(Other,Long)", std::string(255, 'v')},
        {"@INIREAD(Other,Absent," + longDefault + ")", std::string(255, 'd')},
        {"@INIREAD(,Name)", "Joe"},
        {"@INIREAD(Other,Name,none)", "Ann"},
        {"@INIREAD(Other,Age,none)", "none"},
        {"@INIREAD(Scripts)", "", true, Err::MissingArgument},
    });
}

// Gives the REGREAD tests one set of registry values, and checks after each test that no key was
// left open, also when the read failed or gave an error.
class RegReadTest : public FunctionTest {
protected:
    void SetUp() override {
        FunctionTest::SetUp();
        // The root DEFAULT reads below UserScriptsKey of the current user. The six characters hold
        // a NUL after Joe, where the text must end.
        host.registry[{RegistryRootKey::CurrentUser, UpperAscii(UserScriptsKey + "Settings")}]
            .Values = {{"Name", {RegistryType::String, std::string("Joe\0x\0", 6)}}};
        // Numbers are stored low byte first and read as signed: FE FF FF FF is -2, and 40 E2 01 00
        // is 0x0001E240, or 123456. The explicit lengths keep the NULs in the data.
        host.registry[{RegistryRootKey::LocalMachine, "SOFTWARE\\APP"}].Values = {
            {"Bytes", {RegistryType::Binary, std::string("\x01\x02\xFF", 3)}},
            {"None", {RegistryType::Binary, ""}},
            {"Count", {RegistryType::Number, std::string("\xFE\xFF\xFF\xFF", 4)}},
            {"Big", {RegistryType::Number, std::string("\x40\xE2\x01\x00", 4)}},
            {"Path", {RegistryType::ExpandString, std::string("%WINDIR%\0", 9)}},
            {"Multi", {7, std::string("a\0b\0\0", 5)}},
            {"", {RegistryType::String, std::string("unnamed\0", 8)}},
        };
    }
    void TearDown() override {
        EXPECT_TRUE(host.openKeys.empty()) << "every key is closed";
        FunctionTest::TearDown();
    }
};

TEST_F(RegReadTest, ValueTypes) {
    // The default is returned, with the flag false, only when the key or value cannot be read. An
    // empty binary value or a type that is not handled counts as read, so its row gives the empty
    // text and not x.
    CheckAll({
        {"@REGREAD(DEFAULT,Settings,Name,none)", "Joe"},
        {"@REGREAD(default,Settings,Missing,none)", "none", false},
        {"@REGREAD(DEFAULT,Nowhere,Name,none)", "none", false},
        {"@REGREAD(LOCAL,Software\\App,Bytes)", "1,2,255"},
        {"@REGREAD(LOCAL,Software\\App,None,x)", ""},
        {"@REGREAD(LOCAL,Software\\App,Count)", "-2"},
        {"@REGREAD(LOC,Software\\App,Big)", "123456"},
        {"@REGREAD(LOCAL,Software\\App,Path)", "%WINDIR%"},
        {"@REGREAD(LOCAL,Software\\App,Multi,x)", ""},   // other types read as the empty text
        {"@REGREAD(LOCAL,Software\\App,,x)", "unnamed"},
        {"@REGREAD(CURUSER,Software\\App,Count,x)", "x", false},
    });
}

TEST_F(RegReadTest, BadRootsAndMissingKeys) {
    // A bad root or an empty key is an error, and then even a given default is not returned.
    CheckAll({
        {"@REGREAD(NOWHERE,x)", "", true, Err::InvalidArgument},
        {"@REGREAD(,x,y,z)", "", true, Err::InvalidArgument},
        {"@REGREAD(LOCAL)", "", true, Err::MissingArgument},
        {"@REGREAD(LOCAL,,Count,z)", "", true, Err::MissingArgument},
    });
}

TEST_F(RegReadTest, ValuesLargerThanTheBufferGiveTheDefault) {
    // The size counts stored bytes, not the characters of the result: Bytes has three, so 2 is too
    // small and 3 just fits, though "1,2,255" is longer.
    Engine().RegistryBufferSize = 2;
    CheckAll({{"@REGREAD(LOCAL,Software\\App,Bytes,big)", "big", false}});
    Engine().RegistryBufferSize = 3;
    CheckAll({{"@REGREAD(LOCAL,Software\\App,Bytes,big)", "1,2,255"}});
    Engine().RegistryBufferSize = -5;   // the default size
    CheckAll({{"@REGREAD(LOCAL,Software\\App,Bytes,big)", "1,2,255"}});
}

// Gives the tests three windows: a normal one, one without a title, and a minimized one whose left
// edge is far off the screen.
class WindowFunctionTest : public FunctionTest {
protected:
    void SetUp() override {
        FunctionTest::SetUp();
        host.windows = {{"Untitled - Notepad", "Notepad", {10, 20, 410, 320}, ShowState::Normal},
                        {"", "Shell_TrayWnd", {0, 0, 1, 1}, ShowState::Normal},
                        {"Calc", "SciCalc", {-32768, -5, 0, 100}, ShowState::Minimized}};
    }
};

TEST_F(WindowFunctionTest, ExistsByTitleOrClass) {
    // A leading # compares the class instead of the title. Either way the whole name must agree,
    // ignoring case.
    CheckAll({
        {"@WINEXISTS(Untitled - Notepad)", "1"},
        {"@WINEXISTS(untitled - notepad)", "1"},
        {"@WINEXISTS(Untitled)", ""},
        {"@WINEXISTS(#Notepad)", "1"},
        {"@WINEXISTS(#Untitled - Notepad)", ""},
        {"@WINEXISTS()", ""},   // would otherwise find the untitled tray window
        {"@WINEXISTS(#)", ""},
    });
}

TEST_F(WindowFunctionTest, PositionFields) {
    // Rectangles hold left, top, right and bottom, so the width is 410 - 10 = 400 and the height
    // 320 - 20 = 300. After an unknown letter the remaining items stay empty but keep their
    // separators, as in "10||". A window that is not found gives no separators at all.
    CheckAll({
        {"@WINPOS(Untitled - Notepad,LT)", "10|20"},
        {"@WINPOS(#Notepad,whs)", "400|300|1"},
        {"@WINPOS(#SciCalc,S)", "2"},
        {"@WINPOS(Calc,L)", "-32768", false},   // OkFlag: the value must lie above -32767
        {"@WINPOS(Calc,T)", "-5"},
        {"@WINPOS(#Notepad,LQ)", "10|", true, Err::InvalidArgument},
        {"@WINPOS(#Notepad,QL)", "|", false, Err::InvalidArgument},
        {"@WINPOS(#Notepad,LQT)", "10||", true, Err::InvalidArgument},
        {"@WINPOS(#Notepad)", "", false},
        {"@WINPOS(Missing,LT)", "", false},
        // An error set earlier in the line ends the fields after the first.
        {"@X()@WINPOS(#Notepad,LT)", ")10|", true, Err::InvalidFunction},
    });
}

}  // namespace
}  // namespace kv
