// show_window MS TITLE...: shows a top-level window of the class
// "KvScriptProbe" with that title (the words joined by blanks) at 40,30 and
// 320 x 240 for MS milliseconds, or until it is closed. This program ends as
// soon as the window is up (exit code 0; 1 when it did not come up), and a
// copy of it keeps the window, so a script that runs it and waits finds the
// window in place.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr DWORD StartTimeoutMs = 20000;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER: ::DestroyWindow(window); return 0;
        case WM_DESTROY: ::PostQuitMessage(0); return 0;
        default: return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

// The copy that owns the window: signals the event once the window exists.
int ShowWindowFor(HANDLE shown, UINT milliseconds, const std::string& title) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "KvScriptProbe";
    ::RegisterClassA(&windowClass);
    HWND window = ::CreateWindowExA(0, "KvScriptProbe", title.c_str(),
                                    WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 320, 240, nullptr,
                                    nullptr, windowClass.hInstance, nullptr);
    if (!window) return 1;
    ::SetTimer(window, 1, milliseconds, nullptr);
    ::SetEvent(shown);
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::string(argv[1]) == "--show") {
        std::string title = argv[4];
        for (int k = 5; k < argc; ++k) title += std::string(" ") + argv[k];
        HANDLE shown = reinterpret_cast<HANDLE>(std::strtoull(argv[2], nullptr, 10));
        return ShowWindowFor(shown, static_cast<UINT>(std::strtoul(argv[3], nullptr, 10)), title);
    }
    if (argc < 3) return 2;

    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE shown = ::CreateEventA(&inheritable, TRUE, FALSE, nullptr);
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string commandLine = "\"" + std::string(self) + "\" --show " +
                              std::to_string(reinterpret_cast<std::uintptr_t>(shown));
    for (int k = 1; k < argc; ++k) commandLine += std::string(" ") + argv[k];
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          nullptr, &startup, &process))
        return 1;
    ::CloseHandle(process.hThread);
    // Ends when the window is up, or when the copy failed before showing it.
    HANDLE waits[] = {shown, process.hProcess};
    DWORD outcome = ::WaitForMultipleObjects(2, waits, FALSE, StartTimeoutMs);
    ::CloseHandle(process.hProcess);
    return outcome == WAIT_OBJECT_0 ? 0 : 1;
}
