/*
 * Reads a file into one string, sized up front from the file's length and then filled in chunks.
 * The result carries either the bytes or the system error that stopped the read.
 */
#include "win32/host/FileBytes.h"

#include <algorithm>
#include <utility>

#include "win32/host/Handles.h"
#include "win32/host/SystemText.h"

namespace kv {

namespace {

// Larger reads are split; ReadFile takes a 32-bit count.
constexpr DWORD ReadChunk = 1u << 24;

FileBytes Failure(DWORD error) { return {std::nullopt, error}; }

}  // namespace

FileBytes ReadWholeFile(const std::string& name) {
    if (!SystemTakes(name)) return Failure(ERROR_FILENAME_EXCED_RANGE);
    FileHandle file(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    // The error code is fetched before the handle's destructor runs, so closing the file cannot
    // replace it.
    if (!file || !::GetFileSizeEx(file.Get(), &size)) return Failure(::GetLastError());
    std::string bytes;
    if (static_cast<unsigned long long>(size.QuadPart) > bytes.max_size())
        return Failure(ERROR_FILE_TOO_LARGE);
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A file of 40 MiB takes three reads: 16, 16 and 8 MiB.
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, ReadChunk));
        DWORD read = 0;
        if (!::ReadFile(file.Get(), bytes.data() + done, chunk, &read, nullptr))
            return Failure(::GetLastError());
        // A successful read of zero bytes means end of file; without this exit a shrunken file
        // would loop forever.
        if (read == 0) break;
        done += read;
    }
    bytes.resize(done);
    return {std::move(bytes), ERROR_SUCCESS};
}

}  // namespace kv
