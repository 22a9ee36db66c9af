// Win32Host: text on the clipboard.
#include <cstring>

#include "win32/host/Win32Host.h"

namespace kv {

namespace {

constexpr int OpenAttempts = 10;
constexpr DWORD RetryPauseMs = 20;

// Holds the clipboard open; another program may have it for a moment.
class OpenClipboardScope {
public:
    OpenClipboardScope() {
        for (int attempt = 0; attempt < OpenAttempts && !open_; ++attempt) {
            open_ = ::OpenClipboard(nullptr) != 0;
            if (!open_) ::Sleep(RetryPauseMs);
        }
    }
    ~OpenClipboardScope() {
        if (open_) ::CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

std::optional<std::string> Win32Host::ClipboardText() {
    OpenClipboardScope clipboard;
    if (!clipboard.IsOpen()) return std::nullopt;
    HANDLE data = ::GetClipboardData(CF_TEXT);
    if (!data) return std::nullopt;
    const char* text = static_cast<const char*>(::GlobalLock(data));
    if (!text) return std::nullopt;
    std::string result(text, ::strnlen(text, ::GlobalSize(data)));
    ::GlobalUnlock(data);
    return result;
}

void Win32Host::SetClipboardText(const std::string& text) {
    OpenClipboardScope clipboard;
    if (!clipboard.IsOpen()) return;
    ::EmptyClipboard();
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory) return;
    char* target = static_cast<char*>(::GlobalLock(memory));
    std::memcpy(target, text.c_str(), text.size() + 1);
    ::GlobalUnlock(memory);
    // The clipboard owns the memory once it takes it.
    if (!::SetClipboardData(CF_TEXT, memory)) ::GlobalFree(memory);
}

void Win32Host::ClearClipboard() {
    OpenClipboardScope clipboard;
    if (clipboard.IsOpen()) ::EmptyClipboard();
}

}  // namespace kv
