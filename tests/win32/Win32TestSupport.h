// Small helpers shared by the Wine tests.
#pragma once

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "win32/host/Handles.h"

// Rectangles compare and print in test expectations (found by argument lookup).
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace kv::test {

// Lets the windows handle everything queued: pumps until the queue is empty
// and, for an idleMs above 0, nothing more has arrived for that long, as
// Wine's own tests flush events; a window that never stops posting or
// painting is given up 200 ms after that. translate, when given, sees each
// message first and keeps those it takes (the script dialog's keys).
inline void FlushEvents(DWORD idleMs = 0, const std::function<bool(MSG&)>& translate = {}) {
    const DWORD start = ::GetTickCount();
    do {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (translate && translate(message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        if (idleMs == 0) return;
        if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, idleMs, QS_ALLINPUT) == WAIT_TIMEOUT) return;
    } while (::GetTickCount() - start < idleMs + 200);
}

// The folder of the running test executable, with a closing backslash.
inline std::string ExecutableFolder() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

// The file's bytes, read without the host; "<missing>" when it cannot be opened.
inline std::string FileContent(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "<missing>";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// True when nobody holds the file or folder open: it can be opened without sharing.
inline bool OpenedByNobody(const std::string& path) {
    FileHandle exclusive(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return static_cast<bool>(exclusive);
}

// The helper program exit_with.exe that is built beside the tests.
inline std::string ExitWithProgram() { return ExecutableFolder() + "exit_with.exe"; }

// A fresh, empty folder in the temporary folder, removed with its files
// when the object goes away.
class TempFolder {
public:
    TempFolder() {
        char base[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, base);
        path_ = std::string(base) + "kvtest" + std::to_string(::GetCurrentProcessId()) + "_" +
                std::to_string(counter_++);
        ::CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~TempFolder() { RemoveTree(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Creates a file of that name and content in the folder and returns its full path.
    std::string AddFile(const std::string& name, const std::string& content = {}) const {
        std::string file = path_ + "\\" + name;
        FileHandle handle(::CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        if (handle)
            ::WriteFile(handle.Get(), content.data(), static_cast<DWORD>(content.size()), &written,
                        nullptr);
        return file;
    }

private:
    // Removes a folder with everything in it, read-only files and sub-folders included.
    static void RemoveTree(const std::string& path) {
        WIN32_FIND_DATAA entry;
        FindHandle find(::FindFirstFileA((path + "\\*").c_str(), &entry));
        if (find) {
            do {
                const std::string name = entry.cFileName;
                if (name == "." || name == "..") continue;
                const std::string full = path + "\\" + name;
                ::SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(full);
                else
                    ::DeleteFileA(full.c_str());
            } while (::FindNextFileA(find.Get(), &entry));
            find.Reset();   // an open search would keep the folder from going
        }
        ::RemoveDirectoryA(path.c_str());
    }

    static inline int counter_ = 0;
    std::string path_;
};

// A top-level window of its own class that counts the messages it receives
// and remembers the last one's parameters.
class ProbeWindow {
public:
    explicit ProbeWindow(DWORD style = WS_OVERLAPPEDWINDOW, int x = 50, int y = 60,
                         int width = 300, int height = 200) {
        static const char* className = [] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = Procedure;
            windowClass.hInstance = ::GetModuleHandleA(nullptr);
            windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
            windowClass.lpszClassName = "KvTestProbe";
            ::RegisterClassA(&windowClass);
            return "KvTestProbe";
        }();
        window_ = ::CreateWindowExA(0, className, "probe", style, x, y, width, height, nullptr,
                                    nullptr, ::GetModuleHandleA(nullptr), this);
    }
    ~ProbeWindow() {
        if (::IsWindow(window_)) ::DestroyWindow(window_);
    }
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    HWND Handle() const { return window_; }
    // How often the window received the message.
    int Count(UINT message) const { return message == counted_ ? count_ : 0; }
    // Counts this message from now on, starting at 0.
    void Watch(UINT message) {
        counted_ = message;
        count_ = 0;
    }
    // Called when the watched message arrives.
    void (*OnWatched)() = nullptr;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            ::SetWindowLongPtrA(window, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<ProbeWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self && message == self->counted_) {
            ++self->count_;
            if (self->OnWatched) self->OnWatched();
        }
        return ::DefWindowProcA(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    UINT counted_ = 0;
    int count_ = 0;
};

}  // namespace kv::test
