// Reading texts from Win32 calls that fill a caller's buffer.
#pragma once

#include <optional>
#include <string>

#include "win32/host/WinApi.h"

namespace kv {

// Runs a Win32 call that fills a text buffer and returns the text's length,
// the size it needs when the buffer is too small, or 0 on failure; grows the
// buffer until the text fits.
template <typename FillBuffer>
std::optional<std::string> SystemText(FillBuffer fill) {
    std::string buffer(MAX_PATH, '\0');
    for (;;) {
        DWORD length = fill(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return std::nullopt;
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(length);
    }
}

}  // namespace kv
