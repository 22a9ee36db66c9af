#include "win32/host/StandardStreams.h"

namespace kv {

bool WriteWholeText(HANDLE file, const std::string& text) {
    DWORD written = 0;
    for (std::size_t done = 0; done < text.size(); done += written) {
        if (!::WriteFile(file, text.data() + done, static_cast<DWORD>(text.size() - done),
                         &written, nullptr) || written == 0)
            return false;
    }
    return true;
}

void WriteStandardStream(DWORD stream, const std::string& text) {
    HANDLE handle = ::GetStdHandle(stream);
    if (handle && handle != INVALID_HANDLE_VALUE) WriteWholeText(handle, text);
}

}  // namespace kv
