/*
 * Holds the one host pointer behind TheHost, which throws until SetHost has been called.
 */
#include "host/Host.h"

#include <stdexcept>

namespace kv {

namespace {
Host* installedHost = nullptr;
}

// Keeps only the address, so the host must outlive its use.
void SetHost(Host& host) { installedHost = &host; }

Host& TheHost() {
    if (!installedHost) throw std::logic_error("No host installed");
    return *installedHost;
}

}  // namespace kv
