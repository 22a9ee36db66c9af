// The seam between the portable core and the operating system.
// Portable code reaches the system only through this interface; it speaks plain
// C++ types so the native tests can replace it with a scripted fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/LocaleSettings.h"

namespace kv {

// Icon and buttons of a modal message box.
enum class BoxStyle { Info, Warning, YesNoQuestion, OkCancelQuestion };

// The button that closed a message box.
enum class BoxButton { Ok, Cancel, Yes, No };

// A started process; 0 stands for no process.
using ProcessHandle = std::uintptr_t;

// What the shell did with a start request.
struct ShellStartResult {
    bool Started = false;        // the shell carried out the verb
    ProcessHandle Process = 0;   // handle of the new process, 0 when none was created
};

struct ShellRequest {
    std::string Verb;        // empty: the file's default action
    std::string File;
    std::string Parameters;
    std::string Directory;   // empty: the current directory
    int ShowMode = 5;        // show-window code
};

enum class WaitOutcome { Ended, TimedOut, Failed };

class Host {
public:
    virtual ~Host() = default;

    // --- message pump and time ---
    // Called before every script line; may skip the real queue check when the
    // last one was only moments ago.
    virtual void ProcessMessages() = 0;
    // Always drains the queue; used by waits.
    virtual void PumpMessages() = 0;
    virtual std::uint32_t TickCount() = 0;
    virtual void Sleep(int milliseconds) = 0;

    // --- boxes ---
    virtual BoxButton ShowMessageBox(const std::string& text, const std::string& caption,
                                 BoxStyle style) = 0;
    virtual std::string ApplicationTitle() = 0;

    // --- shell and processes ---
    virtual ShellStartResult ShellStart(const ShellRequest& request) = 0;
    virtual WaitOutcome WaitForProcess(ProcessHandle process, int milliseconds) = 0;
    virtual std::optional<std::int32_t> ProcessExitCode(ProcessHandle process) = 0;
    virtual void CloseProcess(ProcessHandle process) = 0;
    virtual void TerminateProcess(ProcessHandle process, std::uint32_t exitCode) = 0;
    // Flags as ExitWindowsEx takes them.
    virtual void ShutdownSystem(std::uint32_t flags) = 0;

    // --- sound ---
    virtual void MessageBeep(std::uint32_t soundType) = 0;
    virtual void PlaySoundFile(const std::string& file, bool synchronous) = 0;

    // --- files ---
    virtual bool FileExists(const std::string& name) = 0;
    virtual std::string FullPathName(const std::string& name) = 0;
    // The short (8.3) form, or nothing when the system has none.
    virtual std::optional<std::string> ShortPathName(const std::string& path) = 0;
    virtual std::string CurrentDirectory() = 0;

    // --- settings store (the environment's registry key) ---
    virtual std::string ReadSettingText(const std::string& section, const std::string& name,
                                        const std::string& defaultValue) = 0;
    virtual void WriteSettingText(const std::string& section, const std::string& name,
                                  const std::string& value) = 0;
    virtual std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                                           std::int32_t defaultValue) = 0;
    virtual void WriteSettingNumber(const std::string& section, const std::string& name,
                                    std::int32_t value) = 0;

    // --- script dialog view ---
    // Asks the showing script dialog to close.
    virtual void CloseScriptDialog() = 0;
    // Puts the screen's mouse cursor back to the default shape.
    virtual void ResetCursor() = 0;

    // --- regional settings and clock ---
    virtual const LocaleSettings& Locale() = 0;
    virtual LocalDateTime Now() = 0;
};

// The host the engine talks to; installed once at start-up.
void SetHost(Host& host);
Host& TheHost();

}  // namespace kv
