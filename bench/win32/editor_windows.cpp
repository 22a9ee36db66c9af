// The environment's editor under Wine, in the real main window and editor:
// start-up to a shown main window, opening a 2 MB script of 60,000 lines,
// finding a word on its last line from the top, and Replace All of 10,000
// occurrences. Prints each figure with its goal; the best of three runs.
// Exits with 1 when a step did not do its work.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "win32/host/WinApi.h"

#include <commctrl.h>
#include <dlgs.h>

#include "language/Language.h"
#include "win32/host/Win32Host.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/IdeDialogs.h"
#include "win32/ide/IdeIds.h"
#include "win32/ide/MainWin.h"

namespace {

constexpr int Runs = 3;
constexpr int Lines = 60'000;
constexpr int Occurrences = 10'000;
constexpr char LastWord[] = "ZEBRAWORD";

double Now() {
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Settle() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

// 60,000 lines of about 35 bytes; every sixth line holds "foo" for Replace
// All, and only the last one the word the search looks for.
std::string WriteScript() {
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    std::string name = std::string(folder) + "kvbench_editor.kvs";
    std::ofstream file(name, std::ios::binary);
    for (int i = 0; i < Lines - 1; ++i) {
        if (i % 6 == 0 && i / 6 < Occurrences)
            file << "%A = @SUCC(%A) REM foo line " << i << "\r\n";
        else
            file << "%B = @LEN(%A) REM plain line " << i << "\r\n";
    }
    file << "INFO " << LastWord << "\r\n";
    return name;
}

void Report(const char* what, double seconds, double goal) {
    std::printf("  %-44s %9.1f ms  (goal: under %.0f ms)%s\n", what, seconds * 1000, goal * 1000,
                seconds < goal ? "" : "  MISSED");
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    kv::Win32Host host;
    kv::SetHost(host);
    kv::InstallLanguage();
    kv::WarningBoxCall = [](HWND, const std::string& text) {
        std::fprintf(stderr, "warning: %s\n", text.c_str());
    };
    kv::QuestionBoxCall = [](HWND, const std::string&) { return false; };
    const std::string script = WriteScript();

    double startUp = 1e9, open = 1e9, find = 1e9, replaceAll = 1e9;
    bool worked = true;
    for (int run = 0; run < Runs; ++run) {
        double start = Now();
        auto main = std::make_unique<kv::TMainWin>(host, [] {});
        ::ShowWindow(main->Handle(), SW_SHOW);
        ::UpdateWindow(main->Handle());
        startUp = std::min(startUp, Now() - start);
        Settle();

        start = Now();
        main->OpenDroppedFile(script);
        open = std::min(open, Now() - start);
        kv::EditorControl& text = main->Editor().Editor();
        worked = worked && text.LineCount() == Lines + 1;

        text.Select(0, 0);
        start = Now();
        bool found = main->Editor().FindInEditor(LastWord, kv::SearchOptions{});
        find = std::min(find, Now() - start);
        worked = worked && found && text.LineOfOffset(text.Selection().Start) == Lines - 1;

        text.Select(0, 0);
        ::SendMessageA(main->Handle(), WM_COMMAND, IDM_SEARCH, 0);
        HWND dialog = main->Editor().FindDialog();
        ::SetDlgItemTextA(dialog, edt1, "foo");
        ::SetDlgItemTextA(dialog, edt2, "bar");
        start = Now();
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, psh2)));
        replaceAll = std::min(replaceAll, Now() - start);
        worked = worked && text.Text().find("foo") == std::string::npos;
        main.reset();
        Settle();
    }
    ::DeleteFileA(script.c_str());

    std::printf("The environment's editor under Wine (best of %d)\n", Runs);
    Report("start-up to a shown main window", startUp, 0.300);
    Report("open a 2 MB, 60000-line script", open, 0.300);
    Report("find a word on the last line from the top", find, 0.020);
    Report("Replace All of 10000 occurrences", replaceAll, 1.0);
    if (!worked) std::fprintf(stderr, "bench: a step of the editor benchmark did not do its work\n");
    return worked ? 0 : 1;
}
