/*
 * Plays the host in memory, so that tests need no real time, processes or message boxes. Time is
 * the counter tick, moved on by pumping, sleeping and waiting for a process. Message boxes and
 * process starts are recorded for the test to inspect, with answers taken from fields it sets
 * beforehand. Settings live in maps.
 */
#include "FakeHost.h"

#include <algorithm>

namespace kv {

void FakeHost::ProcessMessages() {
    ++processCalls;
    tick += msPerPump;
    // The clock has already moved, so the callback sees the time after this pump.
    if (onPump) onPump();
}

void FakeHost::PumpMessages() {
    ++pumpCalls;
    tick += msPerPump;
    if (onPump) onPump();
}

void FakeHost::Sleep(int milliseconds) {
    sleptMs += milliseconds;
    // A negative wait is added to sleptMs as given but must not turn the unsigned clock back.
    tick += static_cast<std::uint32_t>(std::max(milliseconds, 0));
}

BoxButton FakeHost::ShowMessageBox(const std::string& text, const std::string& caption,
                               BoxStyle style) {
    boxes.push_back({text, caption, style});
    if (!boxAnswers.empty()) {
        BoxButton answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    // With no answer queued, a question gets Yes and other boxes Ok.
    return style == BoxStyle::YesNoQuestion ? BoxButton::Yes : BoxButton::Ok;
}

ShellStartResult FakeHost::ShellStart(const ShellRequest& request) {
    ShellStartResult result;
    if (!shellSucceeds) return result;
    result.Started = true;
    // Handles count up from 100 in order of starting; 0 means started without a process.
    result.Process = shellCreatesProcess ? static_cast<ProcessHandle>(100 + started.size()) : 0;
    started.push_back({request, result.Process});
    processElapsedMs_ = 0;
    return result;
}

// The handle is ignored: one elapsed time serves all and restarts with each start. With
// processRunsForMs at 250, waits of 100 time out twice, then end.
WaitOutcome FakeHost::WaitForProcess(ProcessHandle, int milliseconds) {
    processElapsedMs_ += milliseconds;
    tick += static_cast<std::uint32_t>(milliseconds);
    return processElapsedMs_ >= processRunsForMs ? WaitOutcome::Ended : WaitOutcome::TimedOut;
}

bool FakeHost::FileExists(const std::string& name) {
    return std::find(existingFiles.begin(), existingFiles.end(), name) != existingFiles.end() ||
           FindFile(name) != nullptr;
}

std::string FakeHost::FullPathName(const std::string& name) {
    if (name.size() > 1 && name[1] == ':') return name;
    return currentDirectory + "\\" + name;
}

std::optional<std::string> FakeHost::ShortPathName(const std::string& path) {
    auto found = shortNames.find(path);
    if (found == shortNames.end()) return std::nullopt;
    return found->second;
}

std::string FakeHost::ReadSettingText(const std::string& section, const std::string& name,
                                      const std::string& defaultValue) {
    auto found = settingsText.find(section + "\\" + name);
    return found == settingsText.end() ? defaultValue : found->second;
}

void FakeHost::WriteSettingText(const std::string& section, const std::string& name,
                                const std::string& value) {
    settingsText[section + "\\" + name] = value;
}

std::int32_t FakeHost::ReadSettingNumber(const std::string& section, const std::string& name,
                                         std::int32_t defaultValue) {
    // Numbers and texts have separate maps, so a setting written as text is not found here.
    auto found = settingsNumber.find(section + "\\" + name);
    return found == settingsNumber.end() ? defaultValue : found->second;
}

void FakeHost::WriteSettingNumber(const std::string& section, const std::string& name,
                                  std::int32_t value) {
    settingsNumber[section + "\\" + name] = value;
}

}  // namespace kv
