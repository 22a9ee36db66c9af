// One of the helper programs beside the tests, running until the object goes.
#pragma once

#include <string>

#include "Win32TestSupport.h"

namespace kv::test {

class HelperProcess {
public:
    // Starts PROGRAM.exe of the tests' folder with those arguments.
    HelperProcess(const std::string& program, const std::string& arguments) {
        std::string command = "\"" + ExecutableFolder() + program + ".exe\" " + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        started_ = ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                    nullptr, &startup, &process_);
        if (started_) ::CloseHandle(process_.hThread);
    }
    ~HelperProcess() {
        if (!started_) return;
        ::TerminateProcess(process_.hProcess, 0);
        ::WaitForSingleObject(process_.hProcess, 5000);
        ::CloseHandle(process_.hProcess);
    }
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    bool Started() const { return started_; }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

}  // namespace kv::test
