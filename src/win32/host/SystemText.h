// Texts handed to and read from Win32 calls.
#pragma once

#include <optional>
#include <string>

#include "win32/host/WinApi.h"

namespace kv {

// No path, name or command of the system is longer than this. The A
// functions keep a text's length in 16 bits (Wine cuts it modulo 65536, so a
// longer path would name its own short beginning), hence longer texts are
// refused before they reach the system.
constexpr std::size_t MaxSystemTextLength = 32767;

// True when the system can take every one of the texts.
template <typename... Texts>
bool SystemTakes(const Texts&... texts) {
    return ((texts.size() <= MaxSystemTextLength) && ...);
}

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
