// Win32Host: file names and the current directory.
#include "win32/host/SystemText.h"
#include "win32/host/Win32Host.h"

namespace kv {

bool Win32Host::FileExists(const std::string& name) {
    if (!SystemTakes(name)) return false;
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::uint32_t> Win32Host::FileAttributes(const std::string& name) {
    if (!SystemTakes(name)) return std::nullopt;
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    // FileAttribute's bits are the system's own.
    return attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                         FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE);
}

std::string Win32Host::FullPathName(const std::string& name) {
    if (!SystemTakes(name)) return name;
    return SystemText([&](char* buffer, DWORD size) {
               return ::GetFullPathNameA(name.c_str(), size, buffer, nullptr);
           })
        .value_or(name);
}

std::optional<std::string> Win32Host::ShortPathName(const std::string& path) {
    if (!SystemTakes(path)) return std::nullopt;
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
