// show_window [--log FILE] [--read DIALOG] MS TITLE...: shows a top-level window of the
// "KvScriptProbe" with that title (the words joined by blanks) at 40,30 and
// 320 x 240 for MS milliseconds, or until it is closed. This program ends as
// soon as the window is up (exit code 0; 1 when it did not come up), and a
// copy of it keeps the window, so a script that runs it and waits finds the
// window in place.
//
// The window holds an edit control that has the keyboard focus. With --log,
// FILE gets one line for each key message that reaches the edit control
// ("char 0061 001e0001", then "+shift", "+ctrl", "+alt" for the modifiers the
// control's thread sees pressed), for each message from WM_USER up that the
// window receives ("message c123 0002 fffffffb"), "close" when the window is
// asked to close and, as it goes, "text " and the edit control's text, with
// bytes below 32 written as <13>. With --read DIALOG as well, every message
// from WM_USER up is also answered by reading the texts of the controls of
// the top-level window titled DIALOG through their window messages, as a
// screen reader does, while the sender waits: one line "read " and the text
// for each.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr DWORD StartTimeoutMs = 20000;

HANDLE logFile = INVALID_HANDLE_VALUE;
std::string readTitle;
HWND edit = nullptr;
WNDPROC editProcedure = nullptr;

void Log(const std::string& line) {
    if (logFile == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\r\n";
    DWORD written = 0;
    ::WriteFile(logFile, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string Hex(std::uintptr_t value, int digits) {
    char text[16];
    wsprintfA(text, digits == 4 ? "%04x" : "%08x", static_cast<unsigned>(value));
    return text;
}

const char* KeyMessageName(UINT message) {
    switch (message) {
        case WM_KEYDOWN: return "keydown";
        case WM_KEYUP: return "keyup";
        case WM_CHAR: return "char";
        case WM_SYSKEYDOWN: return "syskeydown";
        case WM_SYSKEYUP: return "syskeyup";
        case WM_SYSCHAR: return "syschar";
        default: return nullptr;
    }
}

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const char* name = KeyMessageName(message)) {
        std::string line = std::string(name) + " " + Hex(wParam, 4) + " " + Hex(lParam, 8);
        if (::GetKeyState(VK_SHIFT) < 0) line += " +shift";
        if (::GetKeyState(VK_CONTROL) < 0) line += " +ctrl";
        if (::GetKeyState(VK_MENU) < 0) line += " +alt";
        Log(line);
    }
    return ::CallWindowProcA(editProcedure, window, message, wParam, lParam);
}

std::string EditText() {
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(edit)) + 1, '\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextA(edit, text.data(),
                                                          static_cast<int>(text.size()))));
    std::string shown;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 32)
            shown += "<" + std::to_string(static_cast<unsigned char>(c)) + ">";
        else
            shown += c;
    }
    return shown;
}

BOOL CALLBACK LogControlText(HWND control, LPARAM) {
    char text[256] = {};
    DWORD_PTR length = 0;
    ::SendMessageTimeoutA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                          SMTO_NORMAL, 5000, &length);
    Log(std::string("read ") + text);
    return TRUE;
}

void LogDialogTexts() {
    if (HWND dialog = ::FindWindowA(nullptr, readTitle.c_str()))
        ::EnumChildWindows(dialog, LogControlText, 0);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            edit = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                     WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN |
                                         ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                                     0, 0, 0, 0, window, nullptr,
                                     reinterpret_cast<CREATESTRUCTA*>(lParam)->hInstance,
                                     nullptr);
            editProcedure = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
                edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProcedure)));
            return 0;
        case WM_SIZE: ::MoveWindow(edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE); return 0;
        case WM_SETFOCUS: ::SetFocus(edit); return 0;
        case WM_CLOSE: Log("close"); break;
        case WM_TIMER: ::DestroyWindow(window); return 0;
        case WM_DESTROY: Log("text " + EditText()); return 0;
        case WM_NCDESTROY:
            // Keys may have opened a menu loop that outlives the window and
            // would never pass a quit message on; the program's work is done.
            ::ExitProcess(0);
        default:
            if (message >= WM_USER) {
                Log("message " + Hex(message, 4) + " " + Hex(wParam, 4) + " " + Hex(lParam, 8));
                if (!readTitle.empty()) LogDialogTexts();
            }
            break;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

// The copy that owns the window: signals the event once the window exists.
int ShowWindowFor(HANDLE shown, UINT milliseconds, const std::string& title) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "KvScriptProbe";
    ::RegisterClassA(&windowClass);
    HWND window = ::CreateWindowExA(0, "KvScriptProbe", title.c_str(),
                                    WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 320, 240, nullptr,
                                    nullptr, windowClass.hInstance, nullptr);
    if (!window) return 1;
    ::SetFocus(edit);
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
        int next = 3;
        if (std::string(argv[next]) == "--log" && argc >= 7) {
            logFile = ::CreateFileA(argv[next + 1], GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            next += 2;
        }
        if (std::string(argv[next]) == "--read" && argc >= next + 4) {
            readTitle = argv[next + 1];
            next += 2;
        }
        std::string title = argv[next + 1];
        for (int k = next + 2; k < argc; ++k) title += std::string(" ") + argv[k];
        HANDLE shown = reinterpret_cast<HANDLE>(std::strtoull(argv[2], nullptr, 10));
        return ShowWindowFor(shown, static_cast<UINT>(std::strtoul(argv[next], nullptr, 10)),
                             title);
    }
    if (argc < 3) return 2;

    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE shown = ::CreateEventA(&inheritable, TRUE, FALSE, nullptr);
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string commandLine = "\"" + std::string(self) + "\" --show " +
                              std::to_string(reinterpret_cast<std::uintptr_t>(shown));
    for (int k = 1; k < argc; ++k) commandLine += std::string(" \"") + argv[k] + "\"";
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
