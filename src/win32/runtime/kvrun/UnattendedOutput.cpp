#include "win32/runtime/kvrun/UnattendedOutput.h"

#include "win32/host/Handles.h"

namespace kv {

namespace {
void WriteAll(HANDLE file, const std::string& text) {
    DWORD written = 0;
    for (std::size_t done = 0; done < text.size(); done += written) {
        if (!::WriteFile(file, text.data() + done, static_cast<DWORD>(text.size() - done),
                         &written, nullptr) || written == 0)
            return;
    }
}
}  // namespace

void WriteStandardStream(DWORD stream, const std::string& text) {
    HANDLE handle = ::GetStdHandle(stream);
    if (handle && handle != INVALID_HANDLE_VALUE) WriteAll(handle, text);
}

void AppendToFile(const std::string& path, const std::string& text) {
    // FILE_APPEND_DATA alone makes every write land at the end, even when
    // another run appends between our open and our write.
    FileHandle file(::CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) WriteAll(file.Get(), text);
}

}  // namespace kv
