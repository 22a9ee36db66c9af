// The environment's debugger under Wine: a debug run of a whole script, and
// how long Single Step takes to answer, in the real main window and editor.
//   debug_bench SCRIPT
// Prints "run_seconds=R debug_seconds=S command_seconds=T step_ms_first=F
// step_ms_median=M step_ms_max=X code=C": R what KVRUN.EXE does after its start
// (read, split and run the script by the same calls on the same host), S the debug
// run up to the engine's check of the queue before the script's last line, T with
// the end line marked. SCRIPT must run each of its lines once.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "win32/host/WinApi.h"

#include <commctrl.h>

#include "engine/EngineState.h"
#include "engine/RunOutcome.h"
#include "engine/ScriptLineList.h"
#include "language/Language.h"
#include "win32/dialogs/Win32DialogHost.h"
#include "win32/host/FileBytes.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/ErrorDlg.h"
#include "win32/ide/MainWin.h"

namespace {

bool errorShown = false;

LARGE_INTEGER Now();   // below; the host has a Now of its own

// The host of the runs, which notes when the engine checks the queue before
// the last line: the run has ended one line later. It reads the clock at that
// check alone: under Wine a read costs several times a line's run, and one
// at every line would be most of what both runs measure.
class TimedHost : public kv::Win32DialogHost {
public:
    void ProcessMessages() override {
        kv::Win32DialogHost::ProcessMessages();
        if (++checks == lastLineCheck) lastCheck = ::Now();
    }
    void Count(std::size_t lines) {
        checks = 0;
        lastLineCheck = lines;
    }
    std::size_t checks = 0;
    std::size_t lastLineCheck = 0;
    LARGE_INTEGER lastCheck{};
};

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return now;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: debug_bench SCRIPT\n");
        return 2;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    TimedHost host;
    kv::SetHost(host);
    kv::InstallLanguage();

    // KVRUN.EXE's own work after its start: read the script, split it, run it.
    double runSeconds = 0;
    std::size_t scriptLines = 0;
    for (int i = 0; i < 2; ++i) {
        LARGE_INTEGER runStart = Now();
        kv::FileBytes file = kv::ReadWholeFile(argv[1]);
        if (!file.Bytes) {
            std::fprintf(stderr, "debug_bench: cannot read %s\n", argv[1]);
            return 2;
        }
        kv::ScriptLineList lines = kv::ScriptLineList::FromText(std::move(*file.Bytes));
        scriptLines = lines.size();
        host.Count(scriptLines);
        kv::RunOutcome outcome = kv::PrepareAndRunGuarded(std::move(lines), "");
        double seconds = Seconds(runStart, Now());
        if (outcome.Code != 0 || host.checks != scriptLines) {
            std::fprintf(stderr, "debug_bench: the plain run ended with code %d after %zu of %zu lines\n",
                         outcome.Code, host.checks, scriptLines);
            return 1;
        }
        runSeconds = i == 0 ? seconds : std::min(runSeconds, seconds);
    }
    kv::ErrorDialogCall = [](HWND, const kv::ErrorDialogTexts&) { errorShown = true; };
    kv::WarningBoxCall = [](HWND, const std::string& message) {
        std::fprintf(stderr, "warning: %s\n", message.c_str());
    };
    kv::TMainWin main(host, [] {});
    ::ShowWindow(main.Handle(), SW_SHOW);
    main.OpenDroppedFile(argv[1]);
    kv::RunControl& control = main.Run();
    host.PumpMessages();

    // The run's own cost ends where the engine returns; marking the end line
    // in the editor follows.
    host.Count(scriptLines);
    LARGE_INTEGER start = Now();
    control.TraceBtnClick(kv::RunSender::TraceBtn);
    double commandSeconds = Seconds(start, Now());
    double debugSeconds = Seconds(start, host.lastCheck);
    int code = errorShown || control.State() != kv::RunState::Ready || host.checks != scriptLines ? 1 : 0;

    // Single Step from the ready state starts a run; each further one continues it.
    constexpr int Steps = 21;
    std::vector<double> ms;
    for (int i = 0; i < Steps; ++i) {
        start = Now();
        control.StepBtnClick(kv::RunSender::StepBtn);
        ms.push_back(Seconds(start, Now()) * 1000);
        if (control.State() != kv::RunState::Paused) code = 1;
    }
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    std::printf("run_seconds=%.6f debug_seconds=%.6f command_seconds=%.6f step_ms_first=%.2f "
                "step_ms_median=%.2f step_ms_max=%.2f code=%d\n",
                runSeconds, debugSeconds, commandSeconds, first, ms[ms.size() / 2], ms.back(), code);
    ::DestroyWindow(main.Handle());
    return code;
}
