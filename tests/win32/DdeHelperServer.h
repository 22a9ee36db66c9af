// The helper program dde_server.exe as a DDE server for one test.
#pragma once

#include <string>

#include "Win32TestSupport.h"

namespace kv::test {

class DdeHelperServer {
public:
    // Starts the server with a service name no other test uses.
    DdeHelperServer() {
        static int servers = 0;
        service_ = "KvTestShop" + std::to_string(::GetCurrentProcessId()) + "_" +
                   std::to_string(++servers);
        std::string command = "\"" + ExecutableFolder() + "dde_server.exe\" " + service_;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        started_ = ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                    nullptr, &startup, &process_);
        if (started_) ::CloseHandle(process_.hThread);
    }
    ~DdeHelperServer() {
        if (!started_) return;
        ::TerminateProcess(process_.hProcess, 0);
        ::WaitForSingleObject(process_.hProcess, 5000);
        ::CloseHandle(process_.hProcess);
    }
    DdeHelperServer(const DdeHelperServer&) = delete;
    DdeHelperServer& operator=(const DdeHelperServer&) = delete;

    bool Started() const { return started_; }
    const std::string& Service() const { return service_; }
    // The server's one topic.
    static constexpr const char* Topic = "Orders";

private:
    std::string service_;
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

}  // namespace kv::test
