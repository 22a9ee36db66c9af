#include "win32/ide/StartUp.h"

#include <memory>

#include "ide/ErrorDialogText.h"
#include "language/Language.h"
#include "support/Text.h"
#include "win32/dialogs/Win32DialogHost.h"
#include "win32/host/ProcedureGuard.h"
#include "win32/ide/MainWin.h"
#include "win32/ide/MessageFilter.h"

namespace kv {

namespace {

Win32DialogHost* filterHost = nullptr;
TMainWin* filterMain = nullptr;

// The modal loops of message boxes, dialog boxes and menus call no filter of
// ours: through this hook the script dialog and the find dialog keep their
// keys, and the shortcuts act, while a script's box is up during a debug run.
LRESULT CALLBACK ModalLoopFilter(int code, WPARAM wParam, LPARAM lParam) {
    return GuardedProcedure<LRESULT>(0, [&]() -> LRESULT {
        if (code >= 0 && filterHost && filterMain) {
            MSG& message = *reinterpret_cast<MSG*>(lParam);
            if (filterHost->TranslateWindowMessage(message) ||
                FilterEnvironmentMessage(*filterMain, message))
                return TRUE;
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    });
}

}  // namespace

std::string ScriptFileArgument(std::string_view arguments) {
    std::string name = TrimControls(std::string(arguments));
    // The length test keeps a lone quote from counting as both ends: "a b.txt" in quotes loses two
    // characters, while a single quote stays as it is.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    return name;
}

int StartEnvironment(int showCommand, std::string_view arguments) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    Win32DialogHost host;
    SetHost(host);
    InstallLanguage();

    std::unique_ptr<TMainWin> main;
    try {
        main = std::make_unique<TMainWin>(host, [] { ::PostQuitMessage(0); });
    } catch (const std::exception& error) {
        ::MessageBoxA(nullptr, ProgramErrorMessage(error.what()).c_str(),
                      host.ApplicationTitle().c_str(), MB_OK | MB_ICONERROR);
        return 1;
    }
    host.SetMessageFilter([&main](MSG& message) { return FilterEnvironmentMessage(*main, message); });
    filterHost = &host;
    filterMain = main.get();
    HHOOK modalLoops = ::SetWindowsHookExA(WH_MSGFILTER, ModalLoopFilter, nullptr,
                                           ::GetCurrentThreadId());
    ::ShowWindow(main->Handle(), showCommand == SW_SHOWDEFAULT ? SW_SHOW : showCommand);
    ::UpdateWindow(main->Handle());
    std::string script = ScriptFileArgument(arguments);
    if (!script.empty()) main->OpenDroppedFile(script);

    MSG message;
    // WM_QUIT makes GetMessageA return 0 and ends the loop; its wParam, the 0 given to
    // PostQuitMessage above, becomes the exit code.
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (host.TranslateWindowMessage(message)) continue;
        if (FilterEnvironmentMessage(*main, message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    // The filter and the hook both reach into the main window, so they are taken away before it is
    // destroyed.
    host.SetMessageFilter(nullptr);
    if (modalLoops) ::UnhookWindowsHookEx(modalLoops);
    filterMain = nullptr;
    main.reset();
    return static_cast<int>(message.wParam);
}

}  // namespace kv
