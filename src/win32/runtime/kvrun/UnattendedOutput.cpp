#include "win32/runtime/kvrun/UnattendedOutput.h"

#include "win32/host/Handles.h"
#include "win32/host/StandardStreams.h"

namespace kv {

void AppendRunLog(Host& host, const std::string& line) {
    const std::optional<std::string> log = host.EnvironmentVariable("KV_LOG");
    if (!log || log->empty()) return;
    // FILE_APPEND_DATA alone makes every write land at the end, even when
    // another run appends between our open and our write.
    FileHandle file(::CreateFileA(log->c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) WriteWholeText(file.Get(), line);
}

}  // namespace kv
