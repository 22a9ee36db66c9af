// Win32Host: file names and the current directory.
#include <tuple>

#include "win32/host/Handles.h"
#include "win32/host/SystemText.h"
#include "win32/host/Win32Host.h"

namespace kv {

// Answers questions about file names and the current directory with ANSI Win32 calls. A name that
// SystemTakes refuses never reaches the system: it counts as no file, comes back unchanged as its
// own full name, or has no short name.
bool Win32Host::FileExists(const std::string& name) {
    if (!SystemTakes(name)) return false;
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    // A folder has attributes too, so its bit must be ruled out.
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

namespace {

// The volume and the file's index on it: one file has one, whatever its name.
std::optional<std::tuple<DWORD, DWORD, DWORD>> FileIdentity(const std::string& name) {
    if (!SystemTakes(name)) return std::nullopt;
    // No access asked: a file open elsewhere, even for writing, still answers.
    FileHandle file(::CreateFileA(name.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !::GetFileInformationByHandle(file.Get(), &info)) return std::nullopt;
    return std::tuple{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

}  // namespace

bool Win32Host::SameFile(const std::string& a, const std::string& b) {
    const auto first = FileIdentity(a);
    return first && first == FileIdentity(b);
}

std::string Win32Host::CurrentDirectory() {
    return SystemText([](char* buffer, DWORD size) {
               return ::GetCurrentDirectoryA(size, buffer);
           })
        .value_or(std::string());
}

}  // namespace kv
