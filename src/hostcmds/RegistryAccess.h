// Registry helpers that REGISTRY, @REGREAD and LIST REGKEYS/REGVALS share.
#pragma once

#include <cstddef>

#include "host/Host.h"

namespace kv {

constexpr std::size_t DefaultRegistryBufferBytes = 256;
constexpr std::size_t MaxRegistryBufferBytes = 1024 * 1024;

// The buffer size for registry data: RegistryBufferSize as OPTION REGBUF left
// it, a negative or unreadable value giving the default, capped at 1 MiB.
std::size_t RegistryBufferBytes();

// Closes an open key (0 for none) when it goes out of scope.
class RegistryKeyScope {
public:
    explicit RegistryKeyScope(RegistryKey key) : key_(key) {}
    ~RegistryKeyScope() {
        if (key_) TheHost().CloseRegistryKey(key_);
    }
    RegistryKeyScope(const RegistryKeyScope&) = delete;
    RegistryKeyScope& operator=(const RegistryKeyScope&) = delete;

    RegistryKey Key() const { return key_; }
    bool IsOpen() const { return key_ != 0; }

private:
    RegistryKey key_;
};

}  // namespace kv
