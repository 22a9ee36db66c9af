// Win32Host: file names and the current directory.
#include "win32/host/Win32Host.h"

namespace kv {

namespace {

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

}  // namespace

bool Win32Host::FileExists(const std::string& name) {
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Win32Host::FullPathName(const std::string& name) {
    return SystemText([&](char* buffer, DWORD size) {
               return ::GetFullPathNameA(name.c_str(), size, buffer, nullptr);
           })
        .value_or(name);
}

std::optional<std::string> Win32Host::ShortPathName(const std::string& path) {
    return SystemText([&](char* buffer, DWORD size) {
        return ::GetShortPathNameA(path.c_str(), buffer, size);
    });
}

std::string Win32Host::CurrentDirectory() {
    return SystemText([](char* buffer, DWORD size) {
               return ::GetCurrentDirectoryA(size, buffer);
           })
        .value_or(std::string());
}

}  // namespace kv
