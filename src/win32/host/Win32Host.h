// The host of the real system: translates Host's calls into Win32 calls.
#pragma once

#include <cstdint>
#include <functional>

#include "host/Host.h"
#include "win32/host/DdeClientThread.h"
#include "win32/host/WinApi.h"

namespace kv {

// Without windows of its own: the script dialog and the boxes come with
// Win32DialogHost (src/win32/dialogs), which the programs use.
class Win32Host : public Host {
public:
    // The millisecond clock the per-line pump consults.
    using TickSource = std::uint32_t (*)();
    // Sees every message the pumps take from the queue before it is
    // dispatched; true means it was handled (for example by IsDialogMessage).
    using MessageFilter = std::function<bool(MSG&)>;

    // Shortest time between two real queue checks of ProcessMessages.
    static constexpr std::uint32_t PumpIntervalMs = 5;

    Win32Host();
    // A host whose per-line pump reads another clock (tests).
    explicit Win32Host(TickSource ticks);
    ~Win32Host() override;
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;

    // The contracts are Host's. Where a path or name is longer than the system
    // takes (SystemTakes), a call fails as it would for a missing one.

    // --- boxes and input ---
    BoxButton ShowMessageBox(const std::string& text, const std::string& caption,
                             BoxStyle style) override;
    std::string ApplicationTitle() override;
    // Both throw KvError here.
    std::optional<std::string> ShowInputBox(const std::string& caption, const std::string& prompt,
                                            const std::string& defaultText) override;
    std::optional<std::string> ShowOpenFileDialog(OpenFileRequest& request) override;
    void WriteStandardOutput(const std::string& text) override;

    // --- message pump and time ---
    void ProcessMessages() override;
    void PumpMessages() override;
    // The next queue check of ProcessMessages comes a full interval from
    // now, as if the queue had just been checked: what is queued waits
    // that long, and a run shorter than that never stops to look.
    void DeferQueueCheck();
    std::uint32_t TickCount() override;
    void Sleep(int milliseconds) override;

    // --- shell and processes ---
    ShellStartResult ShellStart(const ShellRequest& request) override;
    WaitOutcome WaitForProcess(ProcessHandle process, int milliseconds) override;
    std::optional<std::int32_t> ProcessExitCode(ProcessHandle process) override;
    void CloseProcess(ProcessHandle process) override;
    void TerminateProcess(ProcessHandle process, std::uint32_t exitCode) override;
    void ShutdownSystem(std::uint32_t flags) override;

    // --- files and directories ---
    bool FileExists(const std::string& name) override;
    std::string FullPathName(const std::string& name) override;
    std::optional<std::string> ShortPathName(const std::string& path) override;
    bool SameFile(const std::string& a, const std::string& b) override;
    std::string CurrentDirectory() override;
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
    std::string WindowsDirectory() override;
    std::optional<std::string> EnvironmentVariable(const std::string& name) override;
    std::optional<std::string> ReadFileBytes(const std::string& name) override;
    bool WriteFileBytes(const std::string& name, const std::string& bytes) override;

    // --- INI files ---
    std::string ReadIniString(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& defaultValue) override;
    void WriteIniString(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& value) override;

    // --- registry ---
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

    // --- settings store: forwards to SettingsStore ---
    std::string ReadSettingText(const std::string& section, const std::string& name,
                                const std::string& defaultValue) override;
    void WriteSettingText(const std::string& section, const std::string& name,
                          const std::string& value) override;
    std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                                   std::int32_t defaultValue) override;
    void WriteSettingNumber(const std::string& section, const std::string& name,
                            std::int32_t value) override;

    // --- clipboard ---
    std::optional<std::string> ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void ClearClipboard() override;

    // --- windows of other programs ---
    WindowHandle FindTopLevelWindow(const std::string& title,
                                    const std::string& className) override;
    std::optional<WindowRect> WindowRectangle(WindowHandle window) override;
    int WindowShowState(WindowHandle window) override;
    void ShowWindowAs(WindowHandle window, WindowShow show) override;
    void BringToForeground(WindowHandle window) override;
    void KeepOnTop(WindowHandle window) override;
    void MoveWindowTo(WindowHandle window, const WindowPlace& place) override;
    void SendWindowMessage(WindowHandle window, std::uint32_t message, std::uint32_t first,
                           std::int32_t second) override;
    void BroadcastWindowMessage(std::uint32_t message, std::uint32_t first,
                                std::int32_t second) override;
    std::uint32_t WindowThread(WindowHandle window) override;
    std::uint32_t CurrentThread() override;
    bool AttachInput(std::uint32_t thread, bool attach) override;
    WindowHandle FocusWindow() override;
    std::uint8_t CharacterKey(unsigned char character) override;
    std::uint32_t KeyScanCode(std::uint8_t virtualKey) override;
    void SetKeyPressed(std::uint8_t virtualKey, bool pressed) override;
    void PostWindowMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                           std::uint32_t lParam) override;

    // --- DDE client conversations (DDEML, on a thread started by the first call) ---
    DdeConversation DdeConnect(const std::string& service, const std::string& topic) override;
    void DdeDisconnect(DdeConversation conversation) override;
    bool DdePoke(DdeConversation conversation, const std::string& item, const std::string& data,
                 int timeoutMs) override;
    bool DdeExecute(DdeConversation conversation, const std::string& command) override;
    std::optional<std::string> DdeRequest(DdeConversation conversation, const std::string& item,
                                          int timeoutMs) override;

    // --- script dialog view ---
    // Throws KvError here.
    DialogView& ScriptDialogView() override;
    void ResetCursor() override;

    // --- sound and MCI ---
    void MessageBeep(std::uint32_t soundType) override;
    void PlaySoundFile(const std::string& file, bool synchronous) override;
    MciReply SendMciCommand(const std::string& command) override;

    // --- system ---
    SystemInfo QuerySystemInfo() override;
    std::optional<VolumeSpace> QueryVolumeSpace(const std::string& root) override;
    std::optional<std::string> VolumeLabel(const std::string& root) override;
    DriveType QueryDriveType(const std::string& root) override;
    const LocaleSettings& Locale() override;
    LocalDateTime Now() override;
    int CompareTextIgnoringCase(const std::string& a, const std::string& b) override;
    std::string SortKeyIgnoringCase(const std::string& text) override;

    void SetMessageFilter(MessageFilter filter);
    // True for the windows that a script's boxes (INFO, WARN, @ASK, @INPUT
    // and the like) must leave usable: such a box is never owned by one of
    // them, nor modal to the whole task, so that the environment's Stop and
    // its debug window stay reachable while the box is open.
    using UsableWindowTest = std::function<bool(HWND)>;
    void KeepUsableUnderBoxes(UsableWindowTest keepUsable);
    // True once a pump has met WM_QUIT. The pump posts it again and stops
    // draining, so the application's own message loop still ends.
    bool QuitReceived() const { return quitReceived_; }

protected:
    // Sees every message the pumps take, before the filter; true when it was handled.
    virtual bool TranslateWindowMessage(MSG&) { return false; }
    // Runs before every look at the queue, which also answers other programs'
    // messages to this program's windows: what those windows show must be
    // current by then.
    virtual void BeforeQueueCheck() {}
    // The owner of a script's box; taskModal tells whether a box without
    // owner must disable the task's windows.
    HWND BoxOwner(bool& taskModal) const;

private:
    // Dispatches every queued message; now is the pump clock's time.
    void DrainQueue(std::uint32_t now);
    // Runs the work on the DDE thread; false when it did not end within the limit.
    bool OnDdeThread(const DdeClientThread::Work& work, DWORD limitMs);

    TickSource ticks_;
    std::uint32_t lastQueueCheck_ = 0;
    bool queueChecked_ = false;
    bool quitReceived_ = false;
    MessageFilter filter_;
    UsableWindowTest keepUsable_;
    std::shared_ptr<DdeClientThread> ddeThread_;   // started by the first DDE call
    bool comInitialized_ = false;
};

}  // namespace kv
