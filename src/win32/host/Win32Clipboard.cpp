// Win32Host: text on the clipboard.
#include <cstring>

#include "engine/Errors.h"
#include "win32/host/Win32Host.h"

namespace kv {

namespace {

constexpr int OpenAttempts = 10;
constexpr DWORD RetryPauseMs = 20;

// Holds the clipboard open; another program may have it for a moment. A
// clipboard that stays taken is a failure of the system, not "no text".
class OpenClipboardScope {
public:
    OpenClipboardScope() {
        for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
            if (::OpenClipboard(nullptr)) return;
            ::Sleep(RetryPauseMs);
        }
        throw KvError("Cannot open the clipboard");
    }
    ~OpenClipboardScope() { ::CloseClipboard(); }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

}  // namespace

std::optional<std::string> Win32Host::ClipboardText() {
    OpenClipboardScope clipboard;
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
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    char* target = memory ? static_cast<char*>(::GlobalLock(memory)) : nullptr;
    if (!target) {
        if (memory) ::GlobalFree(memory);
        throw KvError("Not enough memory for the clipboard text");
    }
    std::memcpy(target, text.c_str(), text.size() + 1);
    ::GlobalUnlock(memory);
    ::EmptyClipboard();
    // The clipboard owns the memory once it takes it.
    if (!::SetClipboardData(CF_TEXT, memory)) {
        ::GlobalFree(memory);
        throw KvError("Cannot put the text on the clipboard");
    }
}

void Win32Host::ClearClipboard() {
    OpenClipboardScope clipboard;
    ::EmptyClipboard();
}

}  // namespace kv
