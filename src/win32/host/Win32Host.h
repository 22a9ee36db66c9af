// The host of the real system: translates Host's calls into Win32 calls.
#pragma once

#include <cstdint>
#include <functional>

#include "host/Host.h"
#include "win32/host/WinApi.h"

namespace kv {

class Win32Host final : public Host {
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

    void ProcessMessages() override;
    void PumpMessages() override;
    std::uint32_t TickCount() override;
    void Sleep(int milliseconds) override;

    BoxButton ShowMessageBox(const std::string& text, const std::string& caption,
                         BoxStyle style) override;
    std::string ApplicationTitle() override;

    ShellStartResult ShellStart(const ShellRequest& request) override;
    // A negative time waits without limit.
    WaitOutcome WaitForProcess(ProcessHandle process, int milliseconds) override;
    // Nothing while the process still runs or when the code cannot be read.
    std::optional<std::int32_t> ProcessExitCode(ProcessHandle process) override;
    void CloseProcess(ProcessHandle process) override;
    void TerminateProcess(ProcessHandle process, std::uint32_t exitCode) override;
    void ShutdownSystem(std::uint32_t flags) override;

    void MessageBeep(std::uint32_t soundType) override;
    void PlaySoundFile(const std::string& file, bool synchronous) override;

    bool FileExists(const std::string& name) override;
    // The name unchanged when the system cannot make it a full path.
    std::string FullPathName(const std::string& name) override;
    std::optional<std::string> ShortPathName(const std::string& path) override;
    std::string CurrentDirectory() override;

    std::string ReadSettingText(const std::string& section, const std::string& name,
                                const std::string& defaultValue) override;
    void WriteSettingText(const std::string& section, const std::string& name,
                          const std::string& value) override;
    std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                                   std::int32_t defaultValue) override;
    void WriteSettingNumber(const std::string& section, const std::string& name,
                            std::int32_t value) override;

    // Posts WM_CLOSE to the registered script dialog window, if any.
    void CloseScriptDialog() override;
    void ResetCursor() override;

    // Defined with the regional settings (Win32Locale.cpp).
    const LocaleSettings& Locale() override;
    LocalDateTime Now() override;

    // --- files and directories ---
    // A path or name longer than the system takes (SystemTakes) fails as a
    // missing one would, here and in the INI, registry and window lookups.
    bool CopyFileTo(const std::string& source, const std::string& destination,
                    bool failIfExists) override;
    bool MoveFileTo(const std::string& source, const std::string& destination) override;
    bool RemoveFile(const std::string& name) override;
    // The last-write time of a file that can be opened for writing, as a local
    // packed stamp; nothing when it cannot be opened or read.
    std::optional<std::uint32_t> WritableFileStamp(const std::string& name) override;
    bool SetFileStamp(const std::string& name, std::uint32_t stamp) override;
    bool MakeDirectory(const std::string& path) override;
    bool ChangeDirectory(const std::string& path) override;
    bool RemoveEmptyDirectory(const std::string& path) override;
    // Entries matching a pattern with * and ?, in the system's order,
    // until the visitor returns false.
    void FindFiles(const std::string& pattern,
                   const std::function<bool(const DirEntry&)>& visit) override;
    // The current directory of a drive letter; nothing when there is no such drive.
    std::optional<std::string> DriveDirectory(char drive) override;
    std::string WindowsDirectory() override;
    std::optional<std::string> EnvironmentVariable(const std::string& name) override;

    // --- INI files ---
    // At most 255 characters; the default when the file, section or key is missing.
    std::string ReadIniString(const std::string& file, const std::string& section,
                                  const std::string& key,
                                  const std::string& defaultValue) override;
    void WriteIniString(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& value) override;

    // --- registry ---
    RegistryKey OpenRegistryKey(RegistryRootKey root, const std::string& path,
                                bool fullAccess) override;
    // Opens the key, creating it and missing keys above it.
    RegistryKey CreateRegistryKey(RegistryRootKey root, const std::string& path) override;
    void CloseRegistryKey(RegistryKey key) override;
    bool DeleteRegistryKey(RegistryRootKey root, const std::string& path) override;
    std::optional<std::uint32_t> RegistryValueType(RegistryKey key,
                                                   const std::string& name) override;
    // Nothing when the value is missing or larger than the buffer.
    std::optional<RegistryValue> ReadRegistryValue(RegistryKey key,
                                                   const std::string& name,
                                                   std::size_t bufferSize) override;
    bool WriteRegistryValue(RegistryKey key, const std::string& name,
                            const RegistryValue& value) override;
    // The name of the sub-key or value at an index; nothing past the last one
    // or when the name does not fit the buffer.
    std::optional<std::string> RegistrySubKeyName(RegistryKey key, std::uint32_t index,
                                                  std::size_t bufferSize) override;
    std::optional<std::string> RegistryValueName(RegistryKey key, std::uint32_t index,
                                                 std::size_t bufferSize) override;

    // --- clipboard ---
    // Each throws KvError when another program keeps the clipboard open.
    // Nothing when the clipboard holds no text.
    std::optional<std::string> ClipboardText() override;
    // Empties the clipboard and leaves the text as its only content.
    void SetClipboardText(const std::string& text) override;
    void ClearClipboard() override;

    // --- windows of other programs ---
    // The first top-level window with that exact title (case ignored), or of
    // that class when the class name is not empty.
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

    // --- system information, volumes and multimedia ---
    SystemInfo QuerySystemInfo() override;
    std::optional<VolumeSpace> QueryVolumeSpace(const std::string& root) override;
    std::optional<std::string> VolumeLabel(const std::string& root) override;
    DriveType QueryDriveType(const std::string& root) override;
    // A reply of at most 254 characters, or the error text.
    MciReply SendMciCommand(const std::string& command) override;
    // Case-insensitive comparison by the user's locale: <0, 0 or >0.
    int CompareTextIgnoringCase(const std::string& a, const std::string& b) override;
    // A whole file's bytes, nothing when it cannot be read.
    std::optional<std::string> ReadFileBytes(const std::string& name) override;
    // Creates or overwrites the file with exactly these bytes.
    bool WriteFileBytes(const std::string& name, const std::string& bytes) override;

    // The script dialog's window registers itself while it exists
    // (nullptr when it goes away).
    void SetScriptDialogWindow(HWND window);
    void SetMessageFilter(MessageFilter filter);
    // True once a pump has met WM_QUIT. The pump posts it again and stops
    // draining, so the application's own message loop still ends.
    bool QuitReceived() const { return quitReceived_; }

private:
    // Dispatches every queued message; now is the pump clock's time.
    void DrainQueue(std::uint32_t now);

    TickSource ticks_;
    std::uint32_t lastQueueCheck_ = 0;
    bool queueChecked_ = false;
    bool quitReceived_ = false;
    MessageFilter filter_;
    HWND scriptDialog_ = nullptr;
    bool comInitialized_ = false;
};

}  // namespace kv
