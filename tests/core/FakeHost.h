// A scripted host for the native tests: records what the engine asked of the
// system and answers from its public fields.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FakeHostDialog.h"
#include "host/Host.h"
#include "support/Product.h"

namespace kv {

class FakeHost final : public Host {
public:
    struct Box {
        std::string Text, Caption;
        BoxStyle Style;
    };
    struct Started {
        ShellRequest Request;
        ProcessHandle Process;
    };

    // --- scripted answers ---
    std::deque<BoxButton> boxAnswers;           // next answers; Ok (or Yes) when empty
    bool shellSucceeds = true;
    bool shellCreatesProcess = true;
    int processRunsForMs = 0;                    // simulated run time of a started process
    std::optional<std::int32_t> exitCode = 0;    // nothing: the code cannot be read
    std::map<std::string, std::string> settingsText;   // "section\\name" -> value
    std::map<std::string, std::int32_t> settingsNumber;
    std::vector<std::string> existingFiles;      // FileExists answers true for these and for `files`
    std::string currentDirectory = "C:\\WORK";
    std::map<std::string, std::string> shortNames;
    std::string title = ProductName;
    LocaleSettings locale;
    LocalDateTime now;
    // Called on every pump, so a test can act "during" a run (e.g. StopScript).
    std::function<void()> onPump;
    // Milliseconds that pass on every pump and every TickCount read.
    std::uint32_t msPerPump = 1;

    // --- records ---
    std::vector<Box> boxes;
    std::vector<Started> started;
    std::vector<std::uint32_t> beeps;
    std::vector<std::pair<std::string, bool>> sounds;
    std::vector<std::uint32_t> exitWindowsFlags;
    std::vector<ProcessHandle> closedProcesses;
    std::vector<std::pair<ProcessHandle, std::uint32_t>> terminated;
    int processCalls = 0;   // ProcessMessages
    int pumpCalls = 0;      // PumpMessages
    std::int64_t sleptMs = 0;
    int cursorResets = 0;
    std::uint32_t tick = 1000;

    void ProcessMessages() override;
    void PumpMessages() override;
    std::uint32_t TickCount() override { return tick; }
    void Sleep(int milliseconds) override;
    BoxButton ShowMessageBox(const std::string& text, const std::string& caption,
                         BoxStyle style) override;
    std::string ApplicationTitle() override { return title; }
    ShellStartResult ShellStart(const ShellRequest& request) override;
    WaitOutcome WaitForProcess(ProcessHandle process, int milliseconds) override;
    std::optional<std::int32_t> ProcessExitCode(ProcessHandle) override { return exitCode; }
    void CloseProcess(ProcessHandle process) override { closedProcesses.push_back(process); }
    void TerminateProcess(ProcessHandle process, std::uint32_t code) override {
        terminated.emplace_back(process, code);
    }
    void ShutdownSystem(std::uint32_t flags) override { exitWindowsFlags.push_back(flags); }
    void MessageBeep(std::uint32_t soundType) override { beeps.push_back(soundType); }
    void PlaySoundFile(const std::string& file, bool synchronous) override {
        sounds.emplace_back(file, synchronous);
    }
    bool FileExists(const std::string& name) override;
    std::string FullPathName(const std::string& name) override;
    std::optional<std::string> ShortPathName(const std::string& path) override;
    bool SameFile(const std::string& a, const std::string& b) override;
    std::string CurrentDirectory() override { return currentDirectory; }
    std::string ReadSettingText(const std::string& section, const std::string& name,
                                const std::string& defaultValue) override;
    void WriteSettingText(const std::string& section, const std::string& name,
                          const std::string& value) override;
    std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                                   std::int32_t defaultValue) override;
    void WriteSettingNumber(const std::string& section, const std::string& name,
                            std::int32_t value) override;
    FakeDialogView dialogView;
    DialogView& ScriptDialogView() override { return dialogView; }
    void ResetCursor() override { ++cursorResets; }
    const LocaleSettings& Locale() override { return locale; }
    LocalDateTime Now() override { return now; }

    // --- simulated system for the host commands, functions and lists ---
    struct FakeFile {
        std::string Name;   // as created
        std::string Content;
        std::uint32_t Attributes = FileAttribute::Archive;
        std::uint32_t Stamp = 0;
        std::string ShortName{};  // the 8.3 alternate name, when the name is not one
    };
    struct FakeRegistryKey {
        std::vector<std::pair<std::string, RegistryValue>> Values;
    };
    struct FakeWindow {
        std::string Title, ClassName;
        WindowRect Rect;
        int State = ShowState::Normal;
        bool Visible = true;
        int RestoredState = ShowState::Normal;   // what restoring a minimized window gives
        bool Topmost = false;
        std::uint32_t Thread = 2;   // the program's; the host's own is ownThread
        bool Closed = false;        // gone; its handle names no window any more
    };
    struct SentMessage {
        WindowHandle Window;   // BroadcastTarget for all top-level windows
        std::uint32_t Message, First;
        std::int32_t Second;
        bool operator==(const SentMessage&) const = default;
    };
    // Keyed by the upper-cased full path; order of creation kept for FindFiles.
    std::vector<FakeFile> files;
    std::vector<std::string> directories;             // full paths, as created
    std::vector<char> drives{'C'};
    // FindFiles gives "." and ".." in a folder below a root, as the real system
    // does; off for the tests written before the fake had them.
    bool listsOwnEntries = false;
    std::map<char, std::string> driveDirectories;     // current directory per drive
    std::string windowsDirectory = "C:\\WINDOWS";
    std::map<std::string, std::string> environment;
    std::map<std::string, std::string> profile;       // "FILE|SECTION|KEY" upper-cased
    std::map<std::pair<RegistryRootKey, std::string>, FakeRegistryKey> registry;
    std::map<RegistryKey, std::pair<RegistryRootKey, std::string>> openKeys;   // must end empty
    // The name a key was created with, by its upper-cased path, for enumeration.
    std::map<std::pair<RegistryRootKey, std::string>, std::string> keySpellings;
    RegistryKey nextKey = 1;
    std::vector<RegistryRootKey> protectedRoots;   // keys there can be neither created nor deleted
    bool registryWritesFail = false;
    std::optional<std::string> clipboard;
    std::vector<FakeWindow> windows;   // handle k + 1 is windows[k]
    static constexpr WindowHandle BroadcastTarget = ~WindowHandle{0};
    static constexpr std::uint32_t ownThread = 1;
    WindowHandle foreground = 0;
    WindowHandle focus = 0;               // FocusWindow's answer
    bool attachRefused = false;
    bool closeRemovesWindow = true;       // a sent close message ends the window
    std::vector<SentMessage> sentMessages;
    // Attachments, key-state changes and posted messages, in order:
    // "attach 2", "detach 2", "key 17 down", "post 1 0102 00000061 001e0001".
    std::vector<std::string> inputLog;
    SystemInfo systemInfo;
    std::map<std::string, VolumeSpace> volumeSpaces;   // by root "C:\"
    std::map<std::string, std::string> volumeLabels;
    std::map<std::string, DriveType> driveTypes;
    std::map<std::string, MciReply> mciReplies;        // by command; unknown commands fail
    std::vector<std::string> mciCommands;
    // The locale's sort key, and with it the text order, when set; otherwise
    // the text with a..z upper-cased.
    std::function<std::string(const std::string&)> textKey;

    // Finds a file by path (relative to the current directory), or null.
    FakeFile* FindFile(const std::string& path);
    void AddFile(const std::string& path, const std::string& content = {},
                 std::uint32_t attributes = FileAttribute::Archive, std::uint32_t stamp = 0);
    bool DirectoryExists(const std::string& path) const;

    bool CopyFileTo(const std::string& source, const std::string& destination,
                    bool failIfExists) override;
    bool MoveFileTo(const std::string& source, const std::string& destination) override;
    bool RemoveFile(const std::string& name) override;
    std::optional<std::uint32_t> WritableFileStamp(const std::string& name) override;
    std::optional<std::uint32_t> FileAttributes(const std::string& name) override;
    bool SetFileStamp(const std::string& name, std::uint32_t stamp) override;
    bool MakeDirectory(const std::string& path) override;
    bool ChangeDirectory(const std::string& path) override;
    bool RemoveEmptyDirectory(const std::string& path) override;
    void FindFiles(const std::string& pattern,
                   const std::function<bool(const DirEntry&)>& visit) override;
    std::optional<std::string> DriveDirectory(char drive) override;
    std::string WindowsDirectory() override { return windowsDirectory; }
    std::optional<std::string> EnvironmentVariable(const std::string& name) override;
    std::string ReadIniString(const std::string& file, const std::string& section,
                                  const std::string& key,
                                  const std::string& defaultValue) override;
    void WriteIniString(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& value) override;
    RegistryKey OpenRegistryKey(RegistryRootKey root, const std::string& path,
                                bool fullAccess) override;
    RegistryKey CreateRegistryKey(RegistryRootKey root, const std::string& path) override;
    void CloseRegistryKey(RegistryKey key) override;
    bool DeleteRegistryKey(RegistryRootKey root, const std::string& path) override;
    std::optional<std::uint32_t> RegistryValueType(RegistryKey key,
                                                   const std::string& name) override;
    std::optional<RegistryValue> ReadRegistryValue(RegistryKey key, const std::string& name,
                                                   std::size_t bufferSize) override;
    bool WriteRegistryValue(RegistryKey key, const std::string& name,
                            const RegistryValue& value) override;
    std::optional<std::string> RegistrySubKeyName(RegistryKey key, std::uint32_t index,
                                                  std::size_t bufferSize) override;
    std::optional<std::string> RegistryValueName(RegistryKey key, std::uint32_t index,
                                                 std::size_t bufferSize) override;
    std::optional<std::string> ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void ClearClipboard() override { clipboard.reset(); }
    WindowHandle FindTopLevelWindow(const std::string& title,
                                    const std::string& className) override;
    std::optional<WindowRect> WindowRectangle(WindowHandle window) override;
    int WindowShowState(WindowHandle window) override;
    void ShowWindowAs(WindowHandle window, WindowShow show) override;
    void BringToForeground(WindowHandle window) override { foreground = window; }
    void KeepOnTop(WindowHandle window) override;
    void MoveWindowTo(WindowHandle window, const WindowPlace& place) override;
    void SendWindowMessage(WindowHandle window, std::uint32_t message, std::uint32_t first,
                           std::int32_t second) override;
    void BroadcastWindowMessage(std::uint32_t message, std::uint32_t first,
                                std::int32_t second) override;
    std::uint32_t WindowThread(WindowHandle window) override;
    std::uint32_t CurrentThread() override { return ownThread; }
    bool AttachInput(std::uint32_t thread, bool attach) override;
    WindowHandle FocusWindow() override { return focus; }
    // Letters map to their capitals, everything else to itself.
    std::uint8_t CharacterKey(unsigned char character) override;
    // 0x10 + the key's low seven bits, so a test can tell it from the key.
    std::uint32_t KeyScanCode(std::uint8_t virtualKey) override;
    void SetKeyPressed(std::uint8_t virtualKey, bool pressed) override;
    void PostWindowMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                           std::uint32_t lParam) override;
    SystemInfo QuerySystemInfo() override { return systemInfo; }
    std::optional<VolumeSpace> QueryVolumeSpace(const std::string& root) override;
    std::optional<std::string> VolumeLabel(const std::string& root) override;
    DriveType QueryDriveType(const std::string& root) override;
    MciReply SendMciCommand(const std::string& command) override;
    int CompareTextIgnoringCase(const std::string& a, const std::string& b) override;
    std::string SortKeyIgnoringCase(const std::string& text) override;
    std::optional<std::string> ReadFileBytes(const std::string& name) override;
    bool WriteFileBytes(const std::string& name, const std::string& bytes) override;

    // --- input box and open-file dialog ---
    struct InputBoxCall {
        std::string Caption, Prompt, DefaultText;
    };
    std::deque<std::optional<std::string>> inputAnswers;   // next answers; cancelled when empty
    std::vector<InputBoxCall> inputBoxes;
    std::deque<std::optional<std::string>> fileAnswers;    // next choices; cancelled when empty
    std::vector<OpenFileRequest> fileDialogs;              // each request as it arrived
    std::optional<std::string> ShowInputBox(const std::string& caption, const std::string& prompt,
                                            const std::string& defaultText) override;
    std::optional<std::string> ShowOpenFileDialog(OpenFileRequest& request) override;

    // --- standard output ---
    std::string standardOutput;   // everything written to it, in order
    void WriteStandardOutput(const std::string& text) override { standardOutput += text; }

    // --- DDE servers ---
    struct FakeDdeServer {
        std::map<std::string, std::string> items;   // request answers by item name
        bool acceptsPokes = true;
        bool startsExecutes = true;
        std::vector<std::pair<std::string, std::string>> pokes;   // item, data
        std::vector<std::string> executes;
    };
    // By "SERVICE|TOPIC", upper-cased: DDE names ignore case.
    std::map<std::string, FakeDdeServer> ddeServers;
    std::map<DdeConversation, std::string> ddeConversations;   // open ones, to their server
    DdeConversation nextConversation = 1;
    int deadConversationUses = 0;   // calls on a conversation that is not open
    std::vector<int> ddeTimeouts;
    // The server a conversation talks to, or null when it is not open.
    FakeDdeServer* ServerOf(DdeConversation conversation);
    DdeConversation DdeConnect(const std::string& service, const std::string& topic) override;
    void DdeDisconnect(DdeConversation conversation) override;
    bool DdePoke(DdeConversation conversation, const std::string& item, const std::string& data,
                 int timeoutMs) override;
    bool DdeExecute(DdeConversation conversation, const std::string& command) override;
    std::optional<std::string> DdeRequest(DdeConversation conversation, const std::string& item,
                                          int timeoutMs) override;

private:
    bool IsProtected(RegistryRootKey root) const;
    FakeWindow* Window(WindowHandle window);

    int processElapsedMs_ = 0;
};

}  // namespace kv
