// The helper program dde_server.exe as a DDE server for one test.
#pragma once

#include <string>

#include "HelperProcess.h"

namespace kv::test {

class DdeHelperServer {
public:
    DdeHelperServer() : service_(NewService()), process_("dde_server", service_) {}

    bool Started() const { return process_.Started(); }
    const std::string& Service() const { return service_; }
    // The server's one topic.
    static constexpr const char* Topic = "Orders";

private:
    // A service name no other test uses.
    static std::string NewService() {
        static int servers = 0;
        return "KvTestShop" + std::to_string(::GetCurrentProcessId()) + "_" +
               std::to_string(++servers);
    }

    std::string service_;
    HelperProcess process_;
};

}  // namespace kv::test
