// Check Script under Wine, in the real main window and editor: a script of
// 50,000 lines that each stop a run, checked until its findings window has
// painted them. Prints the figure with its goal; the best of the runs. Exits
// with 1 when the window did not list every finding or the figure missed
// its goal.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "WindowBench.h"
#include "win32/host/WinApi.h"

#include <commctrl.h>

#include "language/Language.h"
#include "win32/host/Win32Host.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/IdeIds.h"
#include "win32/ide/MainWin.h"

namespace {

constexpr int Runs = 3;
constexpr int Findings = 50'000;
constexpr double Goal = 0.300;   // seconds

using kv::bench::Now;
using kv::bench::Settle;

}  // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_WIN95_CLASSES | ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    kv::Win32Host host;
    kv::SetHost(host);
    kv::InstallLanguage();
    kv::WarningBoxCall = [](HWND, const std::string& text) {
        std::fprintf(stderr, "warning: %s\n", text.c_str());
    };
    std::string text;
    for (int i = 0; i < Findings; ++i) text += "FROB " + std::to_string(i) + "\r\n";

    double best = 1e9;
    bool worked = true;
    for (int run = 0; run < Runs; ++run) {
        auto main = std::make_unique<kv::TMainWin>(host, [] {});
        ::ShowWindow(main->Handle(), SW_SHOW);
        ::SendMessageA(main->Handle(), WM_COMMAND, IDM_NEW, 0);
        main->Editor().Editor().SetText(text);
        Settle();
        const double start = Now();
        ::SendMessageA(main->Handle(), WM_COMMAND, IDM_CHECKSCRIPT, 0);
        HWND findings = main->CheckWindow();
        if (findings) ::RedrawWindow(findings, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        best = std::min(best, Now() - start);
        HWND list = findings ? ::FindWindowExA(findings, nullptr, WC_LISTVIEWA, nullptr) : nullptr;
        worked = worked && list && ::IsWindowVisible(findings) &&
                 ::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == Findings;
        main->Editor().Editor().SetModified(false);
        main.reset();
        Settle();
    }
    std::printf("Check Script under Wine (best of %d)\n", Runs);
    const bool met = best < Goal;
    std::printf("  %-46s %9.2f ms  (goal: under %.0f ms)%s\n", "check 50000 findings until they show",
                best * 1000, Goal * 1000, met ? "" : "  MISSED");
    if (!worked) std::fprintf(stderr, "bench: the findings window did not list every finding\n");
    if (!met) std::fprintf(stderr, "bench: the Check Script figure missed its goal\n");
    return worked && met ? 0 : 1;
}
