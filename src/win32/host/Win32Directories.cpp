// Win32Host: copying, moving and removing files, file times, directories and
// their enumeration, drives and the environment.
#include "win32/host/FileBytes.h"
#include "win32/host/Handles.h"
#include "win32/host/SystemText.h"
#include "win32/host/Win32Host.h"

namespace kv {

namespace {

// Last-write time as the local packed date-time stamp of directory entries.
std::uint32_t LocalStamp(const FILETIME& utc) {
    FILETIME local;
    WORD date = 0, time = 0;
    if (!::FileTimeToLocalFileTime(&utc, &local) || !::FileTimeToDosDateTime(&local, &date, &time))
        return 0;
    // Date in the high word, time in the low word, so stamps compare in time order. 2 January
    // 1980, 12:00 has date 0x0022 and time 0x6000, giving 0x00226000. The format counts seconds in
    // steps of two. A time it cannot express gives 0.
    return static_cast<std::uint32_t>(date) << 16 | time;
}

// Opens an existing file and never creates one; an empty handle means failure. Sharing lets it
// succeed while others have the file open, if they share it too.
FileHandle OpenForWriting(const std::string& name) {
    if (!SystemTakes(name)) return {};
    return FileHandle(::CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

// The length check covers both names and comes first, so a refused name never reaches the system.
bool Win32Host::CopyFileTo(const std::string& source, const std::string& destination,
                           bool failIfExists) {
    return SystemTakes(source, destination) &&
           ::CopyFileA(source.c_str(), destination.c_str(), failIfExists) != 0;
}

// MoveFile does not replace an existing destination; the move fails instead.
bool Win32Host::MoveFileTo(const std::string& source, const std::string& destination) {
    return SystemTakes(source, destination) &&
           ::MoveFileA(source.c_str(), destination.c_str()) != 0;
}

bool Win32Host::RemoveFile(const std::string& name) {
    return SystemTakes(name) && ::DeleteFileA(name.c_str()) != 0;
}

// Opening for writing is part of the test: a read-only or missing file gives nothing, even if its
// time could be read.
std::optional<std::uint32_t> Win32Host::WritableFileStamp(const std::string& name) {
    FileHandle file = OpenForWriting(name);
    FILETIME written;
    if (!file || !::GetFileTime(file.Get(), nullptr, nullptr, &written))
        return std::nullopt;
    return LocalStamp(written);
}

// The reverse of LocalStamp: splits the stamp into its two words, then goes from local time back
// to UTC. Each step needs the output of the one before, and the first failure ends the chain with
// false.
bool Win32Host::SetFileStamp(const std::string& name, std::uint32_t stamp) {
    FileHandle file = OpenForWriting(name);
    FILETIME local, utc;
    return file &&
           ::DosDateTimeToFileTime(static_cast<WORD>(stamp >> 16), static_cast<WORD>(stamp),
                                   &local) &&
           ::LocalFileTimeToFileTime(&local, &utc) &&
           ::SetFileTime(file.Get(), nullptr, nullptr, &utc);
}

bool Win32Host::MakeDirectory(const std::string& path) {
    return SystemTakes(path) && ::CreateDirectoryA(path.c_str(), nullptr) != 0;
}

// The current directory belongs to the whole process, so this changes how relative names resolve
// in every thread.
bool Win32Host::ChangeDirectory(const std::string& path) {
    return SystemTakes(path) && ::SetCurrentDirectoryA(path.c_str()) != 0;
}

bool Win32Host::RemoveEmptyDirectory(const std::string& path) {
    return SystemTakes(path) && ::RemoveDirectoryA(path.c_str()) != 0;
}

// Calls visit for each match, in the order the system gives them, until it returns false. No
// match, a failed search and an overlong pattern all end quietly without a call. Directories are
// reported too, including "." and ".." where the pattern matches them.
void Win32Host::FindFiles(const std::string& pattern,
                          const std::function<bool(const DirEntry&)>& visit) {
    if (!SystemTakes(pattern)) return;
    WIN32_FIND_DATAA data;
    // Owned, so that the search closes when the visitor throws (it runs script code).
    FindHandle search(::FindFirstFileA(pattern.c_str(), &data));
    if (!search) return;
    do {
        // The system leaves the alternate name empty when the name is 8.3 already.
        DirEntry entry{data.cFileName, data.cAlternateFileName, data.dwFileAttributes,
                       data.nFileSizeLow, LocalStamp(data.ftLastWriteTime)};
        if (!visit(entry)) break;
    } while (::FindNextFileA(search.Get(), &data));
}

// The drive's current directory, or nothing when the drive has no root.
std::optional<std::string> Win32Host::DriveDirectory(char drive) {
    std::string root = std::string(1, drive) + ":\\";
    if (::GetDriveTypeA(root.c_str()) == DRIVE_NO_ROOT_DIR) return std::nullopt;
    // "X:" names the drive's own current directory, without making it current.
    std::string relative = std::string(1, drive) + ":";
    std::optional<std::string> directory = SystemText([&](char* buffer, DWORD size) {
        // The lambda swaps the arguments into GetFullPathName's order, size before buffer.
        return ::GetFullPathNameA(relative.c_str(), size, buffer, nullptr);
    });
    // In the form of the current directory: a closing "\" only on the root.
    if (directory && directory->size() > 3 && directory->back() == '\\') directory->pop_back();
    // "C:\" has three characters and keeps its backslash, while "C:\TEMP\" becomes "C:\TEMP".
    return directory;
}

std::string Win32Host::WindowsDirectory() {
    return SystemText([](char* buffer, DWORD size) {
               return ::GetWindowsDirectoryA(buffer, size);
           })
        .value_or(std::string());
}

// Nothing means the variable does not exist; an empty string means it exists without text.
// SystemText reports both as nothing, so the last error, cleared beforehand, tells them apart.
std::optional<std::string> Win32Host::EnvironmentVariable(const std::string& name) {
    if (!SystemTakes(name)) return std::nullopt;
    ::SetLastError(ERROR_SUCCESS);
    std::optional<std::string> value = SystemText([&](char* buffer, DWORD size) {
        return ::GetEnvironmentVariableA(name.c_str(), buffer, size);
    });
    // A variable set to the empty text also reports length 0.
    if (!value && ::GetLastError() != ERROR_ENVVAR_NOT_FOUND) return std::string();
    return value;
}

std::optional<std::string> Win32Host::ReadFileBytes(const std::string& name) {
    return ReadWholeFile(name).Bytes;
}

// Replaces the whole content. CREATE_ALWAYS empties an existing file on opening, so a write that
// fails afterwards has already lost the old bytes.
bool Win32Host::WriteFileBytes(const std::string& name, const std::string& bytes) {
    if (!SystemTakes(name)) return false;
    // Share mode 0 keeps others from opening the file during the write, and fails if someone
    // already has it open.
    FileHandle file(::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // A partial write counts as failure, hence the comparison with the full size.
    return file &&
           ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                       nullptr) &&
           written == bytes.size();
}

}  // namespace kv
