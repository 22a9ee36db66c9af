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
