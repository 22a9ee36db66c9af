// Win32Host: text on the clipboard.
#include <cstring>

#include "support/Failures.h"
#include "win32/host/Handles.h"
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
    // The clipboard keeps the memory; we only look at it.
    LockedGlobal<const char> text(::GetClipboardData(CF_TEXT));
    if (!text.Data()) return std::nullopt;
    return std::string(text.Data(), ::strnlen(text.Data(), text.Size()));
}

void Win32Host::SetClipboardText(const std::string& text) {
    OpenClipboardScope clipboard;
    GlobalMemoryHandle memory(::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
    {
        LockedGlobal<char> target(memory.Get());
        if (!target.Data()) throw KvError("Not enough memory for the clipboard text");
        std::memcpy(target.Data(), text.c_str(), text.size() + 1);
    }
    ::EmptyClipboard();
    if (!::SetClipboardData(CF_TEXT, memory.Get()))
        throw KvError("Cannot put the text on the clipboard");
    // The clipboard owns the memory once it has taken it.
    memory.Release();
}

void Win32Host::ClearClipboard() {
    OpenClipboardScope clipboard;
    ::EmptyClipboard();
}

}  // namespace kv
