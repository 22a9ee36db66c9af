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

#include "host/Host.h"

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
    std::vector<std::string> existingFiles;      // FileExists answers true for these
    std::string currentDirectory = "C:\\WORK";
    std::map<std::string, std::string> shortNames;
    std::string title = "Kestovane";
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
    int sleptMs = 0;
    int dialogCloseRequests = 0;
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
    std::string CurrentDirectory() override { return currentDirectory; }
    std::string ReadSettingText(const std::string& section, const std::string& name,
                                const std::string& defaultValue) override;
    void WriteSettingText(const std::string& section, const std::string& name,
                          const std::string& value) override;
    std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                                   std::int32_t defaultValue) override;
    void WriteSettingNumber(const std::string& section, const std::string& name,
                            std::int32_t value) override;
    void CloseScriptDialog() override { ++dialogCloseRequests; }
    void ResetCursor() override { ++cursorResets; }
    const LocaleSettings& Locale() override { return locale; }
    LocalDateTime Now() override { return now; }

private:
    int processElapsedMs_ = 0;
};

}  // namespace kv
