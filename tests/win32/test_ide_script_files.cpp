// New, Open, Save and Save As in real windows, with the files on disk, the
// question before a changed script is left, the recent files in the File
// menu and the registry, and the real Open dialog.
#include "IdeTestSupport.h"

#include <dlgs.h>
#include <shlobj.h>
#include <winspool.h>

#include <cstring>
#include <functional>
#include <initializer_list>

#include "ModalDriver.h"
#include "win32/host/SettingsStore.h"

namespace kv {
namespace {

using test::Answers;
using test::FileContent;

// Drives the IDE's real windows by menu commands and checks the caption, text, status bar, files
// on disk, recent list and stored settings. A test queues file names and yes/no answers in
// Answers() and then sends the command, because the answer has to be there when the dialog is
// asked for. A file dialog that finds no queued name counts as cancelled. Answers() also records
// the requests, questions and warnings, which are checked afterwards. The last two tests put the
// real dialog functions into the call variables instead.
class ScriptFilesTest : public test::IdeTest {
protected:
    std::string Caption() { return Editor().Caption(); }
    void Open(const std::string& file) {
        Answers().OpenNames.push_back(file);
        Command(IDM_OPEN);
    }
};

TEST_F(ScriptFilesTest, SavingTwiceKeepsThePreviousVersionAsTheBackup) {
    const std::string script = folder_.Path() + "\\first.kvs";
    Command(IDM_NEW);
    Type("INFO one\r");
    // An untitled script goes through Save As.
    Answers().SaveNames.push_back(script);
    Command(IDM_SAVE);
    ASSERT_EQ(Answers().SaveRequests.size(), 1u);
    EXPECT_EQ(Caption(), script);
    EXPECT_EQ(FileContent(script), "INFO one\r\n");
    EXPECT_FALSE(Text().Modified());
    EXPECT_EQ(Status(1), "");

    Type("INFO two");
    EXPECT_EQ(Status(1), "  Modified");
    Command(IDM_SAVE);
    EXPECT_EQ(FileContent(script), "INFO one\r\nINFO two");
    // The backup holds the text as it was before this save, so it has the first line only. The
    // name keeps its stem and .kvs becomes .~kv.
    EXPECT_EQ(FileContent(folder_.Path() + "\\first.~kv"), "INFO one\r\n");

    // Without a change nothing is written.
    ::DeleteFileA(script.c_str());
    // The file was deleted so that a write would show: had Save written, the text would be back
    // instead of "<missing>".
    Command(IDM_SAVE);
    EXPECT_EQ(FileContent(script), "<missing>");
    EXPECT_EQ(Answers().SaveRequests.size(), 1u);
}

TEST_F(ScriptFilesTest, OpenMakesLineEndsCrLfAndListsThePreviousScript) {
    // One lone LF and one lone CR, which both become CR LF. The last line has no line end and must
    // not gain one.
    const std::string first = folder_.AddFile("a.kvs", "A1\nA2\rA3");
    const std::string second = folder_.AddFile("b.kvs", "B1\r\n");
    Open(first);
    EXPECT_EQ(Caption(), first);
    EXPECT_EQ(Text().Text(), "A1\r\nA2\r\nA3");
    EXPECT_EQ(Status(0), "  Line: 1  Col: 1");
    EXPECT_TRUE(::IsWindowVisible(Editor().Handle()));
    // The list holds scripts that were open before, not the current one, so it is still empty
    // after the first Open.
    EXPECT_TRUE(Main().RecentFiles().empty());

    Open(second);
    EXPECT_EQ(Main().RecentFiles(), RecentFileList{first});
    // The Open dialog lists the recent files and Save As starts from the last choice.
    Open(first);
    ASSERT_EQ(Answers().OpenRequests.size(), 3u);
    // Index 2 is the third Open. While its dialog was up b.kvs was open, so the list held a.kvs.
    // Once a.kvs is open again it leaves the list and b.kvs takes its place.
    EXPECT_EQ(Answers().OpenRequests[2].RecentFiles, RecentFileList{first});
    EXPECT_EQ(Main().RecentFiles(), RecentFileList{second});
    // No save name is queued, so this Save As is cancelled and only its starting file name
    // matters.
    Command(IDM_SAVEAS);
    ASSERT_EQ(Answers().SaveRequests.size(), 1u);
    EXPECT_EQ(Answers().SaveRequests[0].FileName, first);

    // A cancelled Open changes nothing.
    Command(IDM_OPEN);
    EXPECT_EQ(Caption(), first);
    EXPECT_EQ(Main().RecentFiles(), RecentFileList{second});
}

TEST_F(ScriptFilesTest, AFileThatCannotBeLoadedLeavesEverythingAsItWas) {
    const std::string good = folder_.AddFile("good.kvs", "GOOD");
    // The length 3 has to be given: built from the literal alone, the string would end at the NUL
    // and hold just "A".
    const std::string withNul = folder_.AddFile("zero.kvs", std::string("A\0B", 3));
    Open(good);
    ASSERT_EQ(Text().Text(), "GOOD");
    Open(withNul);
    Open(folder_.Path() + "\\missing.kvs");
    EXPECT_EQ(Caption(), good);
    EXPECT_EQ(Text().Text(), "GOOD");
    // good.kvs never stopped being the open script, so it is not listed, and neither are the two
    // files that failed.
    EXPECT_TRUE(Main().RecentFiles().empty());
    ASSERT_EQ(Answers().Warnings.size(), 2u) << ::testing::PrintToString(Answers().Warnings);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(Answers().Warnings[0].rfind("Program error: ", 0), 0u) << Answers().Warnings[0];
    EXPECT_NE(Answers().Warnings[0].find("zero.kvs"), std::string::npos) << Answers().Warnings[0];
}

TEST_F(ScriptFilesTest, QuerySaveAsksAndAFailedSaveKeepsTheChanges) {
    Command(IDM_NEW);
    Type("KEEP");
    // Yes, then the Save As it turns into is cancelled: New does not go on.
    Answers().SaveChanges.push_back(SaveChangesAnswer::Yes);
    Command(IDM_NEW);
    ASSERT_EQ(Answers().QuestionTexts.size(), 1u);
    EXPECT_EQ(Answers().QuestionTexts[0], "Untitled.KVS has changed.\rSave changes?");
    EXPECT_EQ(Text().Text(), "KEEP");
    EXPECT_TRUE(Text().Modified());

    // Yes, and the file cannot be written: Open does not go on either.
    Answers().SaveChanges.push_back(SaveChangesAnswer::Yes);
    Answers().SaveNames.push_back(folder_.Path() + "\\no such folder\\x.kvs");
    Answers().OpenNames.push_back(folder_.AddFile("other.kvs", "OTHER"));
    Command(IDM_OPEN);
    EXPECT_EQ(Text().Text(), "KEEP");
    EXPECT_EQ(Caption(), "Untitled.KVS");
    EXPECT_EQ(Answers().OpenRequests.size(), 0u);
    EXPECT_EQ(Answers().Warnings.size(), 1u);

    // No: the changes go.
    Answers().SaveChanges.push_back(SaveChangesAnswer::No);
    Command(IDM_NEW);
    EXPECT_EQ(Text().Text(), "");
    EXPECT_FALSE(Text().Modified());
}

TEST_F(ScriptFilesTest, ClosingWithUnsavedChangesStaysOpenWhenTheSaveFails) {
    Command(IDM_NEW);
    Type("KEEP");
    Answers().SaveChanges.push_back(SaveChangesAnswer::Yes);
    EXPECT_FALSE(Close());
    EXPECT_TRUE(::IsWindow(Main().Handle()));
    Answers().SaveChanges.push_back(SaveChangesAnswer::No);
    EXPECT_TRUE(Close());
}

// The end of the Windows session asks as closing does; once it ends, what
// closing keeps is kept.
TEST_F(ScriptFilesTest, TheSessionEndsOnceTheChangesAreSavedOrGivenUp) {
    const std::string script = folder_.AddFile("session.kvs", "OLD");
    Main().OpenDroppedFile(script);
    Type("NEW ");
    Answers().SaveChanges.push_back(SaveChangesAnswer::Yes);
    EXPECT_EQ(::SendMessageA(Main().Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_EQ(FileContent(script), "NEW OLD");
    // Another program refused: nothing else happens, and the next question is asked again.
    ::SendMessageA(Main().Handle(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    test::Settle();
    EXPECT_FALSE(destroyed_);
    Type("X");
    Answers().SaveChanges.push_back(SaveChangesAnswer::No);
    EXPECT_EQ(::SendMessageA(Main().Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_EQ(Answers().QuestionTexts.size(), 2u);
    ::SendMessageA(Main().Handle(), WM_ENDSESSION, TRUE, 0);
    test::Settle();
    EXPECT_TRUE(destroyed_);
    EXPECT_EQ(ReadSettingText("History", "History0", ""), script);
    EXPECT_EQ(FileContent(script), "NEW OLD");
}

// A read-only script stays as it is: Save says why and offers Save As, and
// nothing is renamed or written, also where the system would let this user
// write the file (an administrator, or Wine run as root).
TEST_F(ScriptFilesTest, AReadOnlyScriptIsLeftAloneAndSaveOffersSaveAs) {
    const std::string locked = folder_.AddFile("locked.kvs", "OLD");
    ASSERT_TRUE(::SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY));
    Open(locked);
    Type("NEW ");
    Command(IDM_SAVE);   // and No to Save As
    ASSERT_EQ(Answers().QuestionTexts.size(), 1u);
    EXPECT_EQ(Answers().QuestionTexts[0],
              "Cannot save " + locked + ": the file is read-only.\rSave it under another name?");
    EXPECT_EQ(FileContent(locked), "OLD");
    EXPECT_EQ(FileContent(folder_.Path() + "\\locked.~kv"), "<missing>");
    EXPECT_EQ(FileContent(folder_.Path() + "\\locked.$kv"), "<missing>");
    EXPECT_TRUE(::GetFileAttributesA(locked.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(Text().Modified());

    // Yes: the text goes under the new name, and the old file stays.
    const std::string copy = folder_.Path() + "\\copy.kvs";
    Answers().Questions.push_back(true);
    Answers().SaveNames.push_back(copy);
    Command(IDM_SAVE);
    EXPECT_EQ(FileContent(copy), "NEW OLD");
    EXPECT_EQ(Caption(), copy);
    EXPECT_FALSE(Text().Modified());
    EXPECT_EQ(FileContent(locked), "OLD");

    // Save As onto the read-only file says so and leaves both files alone.
    Type("X");
    Answers().SaveNames.push_back(locked);
    Command(IDM_SAVEAS);
    ASSERT_EQ(Answers().Warnings.size(), 1u);
    EXPECT_EQ(Answers().Warnings[0], "Cannot save " + locked + ": the file is read-only.");
    EXPECT_EQ(Caption(), copy);
    EXPECT_TRUE(Text().Modified());
    EXPECT_EQ(FileContent(locked), "OLD");
    EXPECT_EQ(FileContent(copy), "NEW OLD");
}

TEST_F(ScriptFilesTest, DeviceNamesAreRefusedByOpenAndSaveAs) {
    const std::string good = folder_.AddFile("good.kvs", "GOOD");
    Open(good);
    Open(folder_.Path() + "\\nul.kvs");
    Type("X");
    Answers().SaveNames.push_back(folder_.Path() + "\\Con");
    Command(IDM_SAVEAS);
    EXPECT_EQ(Caption(), good);
    EXPECT_EQ(Text().Text(), "XGOOD");
    EXPECT_TRUE(Text().Modified());
    ASSERT_EQ(Answers().Warnings.size(), 2u) << ::testing::PrintToString(Answers().Warnings);
    EXPECT_NE(Answers().Warnings[0].find("the device NUL"), std::string::npos) << Answers().Warnings[0];
    EXPECT_NE(Answers().Warnings[1].find("the device CON"), std::string::npos) << Answers().Warnings[1];
    EXPECT_EQ(FileContent(good), "GOOD");
}

TEST_F(ScriptFilesTest, NineOpensListEightAndTheRegistryKeepsThemForTheNextStart) {
    std::vector<std::string> files;
    for (int i = 1; i <= 9; ++i) files.push_back(folder_.AddFile("s" + std::to_string(i) + ".kvs", "REM"));
    for (const std::string& file : files) Open(file);
    std::vector<std::string> menu = FileMenu();
    // 18 entries: 0 to 7 are fixed, 8 to 15 are the recent files, then come a separator and Exit.
    ASSERT_EQ(menu.size(), 9u + 8u + 1u);
    // s9.kvs is open, so the newest recent file is s8.kvs, which is files[7], and the oldest is
    // s1.kvs, files[0].
    EXPECT_EQ(menu[8], "&1: " + files[7]);
    EXPECT_EQ(menu[15], "&8: " + files[0]);
    EXPECT_EQ(menu[16], "-");
    EXPECT_EQ(menu[17], "E&xit\tAlt+X");

    // A recent entry opens its script and lists the one that was open.
    ::SendMessageA(Main().Handle(), WM_COMMAND, IDM_HISTORY + 1, 0);
    test::Settle();
    // Command offsets count from 0, so IDM_HISTORY + 1 is the entry "&2", s7.kvs. It leaves the
    // list, and s9.kvs, open until now, goes to the front.
    EXPECT_EQ(Caption(), files[6]);
    EXPECT_EQ(Main().RecentFiles().front(), files[8]);

    // A stale value beyond the list does not come back.
    WriteSettingText("History", "History12", "stale.kvs");
    ASSERT_TRUE(Close());
    // Nine values are kept, History0 to History8: the script open at closing, followed by the
    // eight recent files.
    for (int i = 0; i <= 8; ++i)
        EXPECT_FALSE(ReadSettingText("History", "History" + std::to_string(i), "").empty()) << i;
    EXPECT_EQ(ReadSettingText("History", "History0", ""), files[6]);
    EXPECT_EQ(ReadSettingText("History", "History9", ""), "");

    RecentFileList listed = Main().RecentFiles();
    // The list takes eight entries though nine values were kept, with the script that was open at
    // closing now first.
    ASSERT_EQ(listed.size(), 8u);
    EXPECT_EQ(listed[0], files[6]);
    EXPECT_EQ(FileMenu()[8], "&1: " + files[6]);
}

// A file dropped from the shell, as WM_DROPFILES carries it (DragFinish frees it).
HDROP DroppedFile(const std::string& file) {
    // The block holds the header, the name and two NULs, one ending the name and one ending the
    // list. GHND clears the memory, so the second NUL is already there, and fWide stays FALSE,
    // which marks the name as ANSI.
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + file.size() + 2);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    // An offset from the start of the block, not a pointer: the name follows the header directly.
    drop->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), file.c_str(), file.size() + 1);
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

TEST_F(ScriptFilesTest, ADroppedOrNamedScriptOpensAsIfChosenInOpen) {
    const std::string named = folder_.AddFile("named.kvs", "NAMED");
    const std::string dropped = folder_.AddFile("dropped.kvs", "DROPPED");
    Main().OpenDroppedFile(named);
    EXPECT_EQ(Caption(), named);
    EXPECT_EQ(Text().Text(), "NAMED");
    Type("X");
    // Dropped on the editor: asked first, then opened.
    ::SendMessageA(Editor().Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFile(dropped)), 0);
    test::Settle();
    // One question in all: nothing had changed when named.kvs was opened, and the typed X makes
    // the drop ask.
    EXPECT_EQ(Answers().QuestionTexts.size(), 1u);
    EXPECT_EQ(Caption(), dropped);
    EXPECT_EQ(Text().Text(), "DROPPED");
    EXPECT_EQ(Main().RecentFiles(), RecentFileList{named});
}

// Every command that leaves a changed script stops at Cancel, and at a Save
// As whose file dialog is cancelled, and leaves the script as it was.
TEST_F(ScriptFilesTest, CancelAndACancelledSaveAsStopEveryCommandThatLeavesTheScript) {
    const std::string recent = folder_.AddFile("recent.kvs", "RECENT");
    const std::string other = folder_.AddFile("other.kvs", "OTHER");
    Main().OpenDroppedFile(recent);
    Command(IDM_NEW);
    ASSERT_EQ(Main().RecentFiles(), RecentFileList{recent});
    struct Leaving {
        const char* Name;
        std::function<void()> Leave;
    };
    const Leaving commands[] = {
        {"New", [&] { Command(IDM_NEW); }},
        {"Open", [&] { Answers().OpenNames.push_back(other), Command(IDM_OPEN); }},
        {"a recent file", [&] { Command(IDM_HISTORY); }},
        {"a dropped file",
         [&] {
             ::SendMessageA(Main().Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFile(other)), 0);
             test::Settle();
         }},
        {"the command line", [&] { Main().OpenDroppedFile(other); }},
        {"Exit", [&] { Command(IDM_EXIT); }},
        {"the close button",
         [&] {
             ::SendMessageA(Main().Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
             test::Settle();
         }},
        {"the session's end",
         [&] { EXPECT_EQ(::SendMessageA(Main().Handle(), WM_QUERYENDSESSION, 0, 0), FALSE); }},
    };
    // Yes with no file name asks for one, and the Save dialog is cancelled.
    for (SaveChangesAnswer answer : {SaveChangesAnswer::Cancel, SaveChangesAnswer::Yes}) {
        for (const Leaving& command : commands) {
            const std::string what = std::string(command.Name) +
                                     (answer == SaveChangesAnswer::Cancel ? ", Cancel" : ", Save As cancelled");
            Text().SetText("KEEP\r\n");
            Text().Select(2, 1);
            Type("x");
            Answers() = {};
            Answers().SaveChanges.push_back(answer);
            command.Leave();
            EXPECT_EQ(Answers().QuestionTexts.size(), 1u) << what;
            EXPECT_EQ(Answers().SaveRequests.size(), answer == SaveChangesAnswer::Yes ? 1u : 0u) << what;
            EXPECT_TRUE(Answers().OpenRequests.empty()) << what;
            EXPECT_FALSE(destroyed_) << what;
            EXPECT_EQ(Caption(), "Untitled.KVS") << what;
            EXPECT_EQ(Text().Text(), "KExP\r\n") << what;
            EXPECT_TRUE(Text().Modified()) << what;
            EXPECT_EQ(Text().Selection().Start, 3u) << what;
            EXPECT_EQ(Main().RecentFiles(), RecentFileList{recent}) << what;
            EXPECT_EQ(FileContent(other), "OTHER") << what;
        }
    }
}

// The real box: Yes, No and Cancel, and Escape and its close button are Cancel.
TEST_F(ScriptFilesTest, TheRealSaveChangesBoxGivesCancelForEscapeAndItsCloseButton) {
    Command(IDM_NEW);
    Type("KEEP");
    SaveChangesBoxCall = RunSaveChangesBox;
    auto press = [](std::initializer_list<INPUT> inputs) {
        std::vector<INPUT> all(inputs);
        ::SendInput(static_cast<UINT>(all.size()), all.data(), sizeof(INPUT));
    };
    auto key = [](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        return input;
    };
    std::vector<std::string> buttons;
    {
        test::ModalDriver driver("Kestovane", [&](HWND box) {
            for (int id : {IDYES, IDNO, IDCANCEL}) buttons.push_back(test::WindowText(::GetDlgItem(box, id)));
            ::SetForegroundWindow(box);
            press({key(VK_ESCAPE, false), key(VK_ESCAPE, true)});
        });
        Command(IDM_NEW);
        ASSERT_TRUE(driver.Found());
    }
    EXPECT_EQ(buttons, (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
    EXPECT_EQ(Text().Text(), "KEEP");
    EXPECT_TRUE(Text().Modified());

    // A click on the close button of its caption.
    bool clicked = false;
    {
        test::ModalDriver driver("Kestovane", [&](HWND box) {
            RECT frame{};
            ::GetWindowRect(box, &frame);
            for (LONG x = frame.right - 2; x > frame.right - 60 && !clicked; --x)
                for (LONG y = frame.top + 2; y < frame.top + 40 && !clicked; ++y) {
                    if (::SendMessageA(box, WM_NCHITTEST, 0, MAKELPARAM(x, y)) != HTCLOSE) continue;
                    INPUT click[3] = {};
                    for (INPUT& one : click) one.type = INPUT_MOUSE;
                    click[0].mi.dx = x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
                    click[0].mi.dy = y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
                    click[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
                    click[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
                    click[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
                    ::SendInput(3, click, sizeof(INPUT));
                    clicked = true;
                }
            // A box left up would hold the test: No ends it.
            ::Sleep(500);
            if (::IsWindow(box)) test::PressButton(box, IDNO);
        });
        Command(IDM_NEW);
        ASSERT_TRUE(driver.Found());
    }
    ASSERT_TRUE(clicked);
    EXPECT_EQ(Text().Text(), "KEEP");
    EXPECT_TRUE(Text().Modified());
}

// Save As starts from the script's own file, not from the one opened last.
TEST_F(ScriptFilesTest, SaveAsProposesTheScriptsOwnNameAndFolder) {
    const std::string hello = folder_.AddFile("hello.kvs", "HELLO");
    test::TempFolder elsewhere;
    const std::string d = elsewhere.Path() + "\\d.kvs";
    Open(hello);
    Command(IDM_NEW);
    Type("NEW");
    Answers().SaveNames.push_back(d);
    Command(IDM_SAVEAS);
    ASSERT_EQ(Answers().SaveRequests.size(), 1u);
    // No name yet: none is proposed, in the folder worked in last.
    EXPECT_EQ(Answers().SaveRequests[0].FileName, "");
    EXPECT_EQ(Answers().SaveRequests[0].Folder, folder_.Path() + "\\");
    ASSERT_EQ(Caption(), d);

    // The real dialog shows the script's own name.
    ScriptSaveDialogCall = RunScriptSaveDialog;
    std::string proposed;
    test::ModalDriver driver("Save Script", [&](HWND dialog) {
        proposed = test::WindowText(test::FileNameField(dialog));
        test::PressButton(dialog, IDCANCEL);
    });
    Command(IDM_SAVEAS);
    ASSERT_TRUE(driver.Found());
    EXPECT_NE(proposed.find("d.kvs"), std::string::npos) << proposed;
    EXPECT_EQ(proposed.find("hello"), std::string::npos) << proposed;
    EXPECT_EQ(FileContent(hello), "HELLO");
}

TEST_F(ScriptFilesTest, TheRealOpenDialogListsTheRecentFilesAndTakesATypedFileName) {
    const std::string recent = folder_.AddFile("recent.kvs", "RECENT");
    const std::string script = folder_.AddFile("typed.kvs", "TYPED");
    Open(recent);
    // New moves recent.kvs from open script to recent file, which gives the dialog something to
    // list.
    Command(IDM_NEW);
    ScriptOpenDialogCall = RunScriptOpenDialog;
    std::vector<std::string> listed;
    // The driver has to exist before the command is sent, because Command does not return until
    // the dialog has been answered.
    test::ModalDriver driver("Open Script", [&](HWND dialog) {
        // The file name field is a combo box with a list where the dialog has cmb13, and otherwise
        // the plain edit field edt1.
        HWND field = ::GetDlgItem(dialog, cmb13);
        if (!field) field = ::GetDlgItem(dialog, edt1);
        auto count = ::SendMessageA(field, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char name[MAX_PATH] = {};
            // cmb13 is a ComboBoxEx, so its texts are fetched through an item structure. The
            // pointers in it work because the dialog belongs to this process.
            COMBOBOXEXITEMA item{};
            item.mask = CBEIF_TEXT;
            item.iItem = i;
            item.pszText = name;
            item.cchTextMax = MAX_PATH;
            ::SendMessageA(field, CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
            listed.push_back(name);
        }
        ::SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(script.c_str()));
        test::PressButton(dialog, IDOK);
    });
    Command(IDM_OPEN);
    EXPECT_TRUE(driver.Found());
    EXPECT_EQ(listed, std::vector<std::string>{recent});
    EXPECT_EQ(Caption(), script);
    EXPECT_EQ(Text().Text(), "TYPED");
}

TEST_F(ScriptFilesTest, PrintAndPrintSetupWithoutAPrinterSaySo) {
    Command(IDM_NEW);
    PrintDialogCall = RunPrintDialog;
    DWORD needed = 0, printers = 0;
    ::EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 1, nullptr, 0, &needed,
                    &printers);
    // Called without a buffer, EnumPrinters reports the bytes that a list would need, and zero
    // means there is no printer. With a printer the real dialogs would open and nothing here would
    // answer them.
    if (needed > 0) GTEST_SKIP() << "a printer is installed";
    PrintSetupCall = RunPrintSetup;
    Command(IDM_PRINT);
    Command(IDM_PRINTSETUP);
    EXPECT_EQ(Answers().Warnings,
              (std::vector<std::string>{"No printer is installed.", "No printer is installed."}));
}

}  // namespace
}  // namespace kv
