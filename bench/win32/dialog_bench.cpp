// The script dialog's speed under the real system: how long DIALOG CREATE
// with 50 controls takes until its window shows, and what a DIALOG SET and
// @DLGTEXT round trip costs. Prints one line per figure; the best of a few runs.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/DialogState.h"
#include "engine/EngineState.h"
#include "engine/Lifecycle.h"
#include "language/Language.h"
#include "win32/dialogs/Win32DialogHost.h"

namespace {

double Seconds() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::int32_t lastCode = -1;

// Runs the lines and pauses after them, so that a dialog stays up.
void RunPaused(std::vector<std::string> lines) {
    lines.push_back("BREAK");
    lines.push_back("REM");
    kv::Engine().CurrentLine = 0;
    std::optional<kv::FinishReport> report = kv::RunScript(lines);
    lastCode = report ? report->Code : -1;
}

std::string FiftyControls() {
    std::string line = "DIALOG CREATE,Bench,-1,-1,640,480";
    const char* kinds[] = {"EDIT", "BUTTON", "CHECK", "LIST", "COMBO", "TEXT", "PROGRESS", "RADIO", "BITMAP", "EDIT"};
    for (int i = 0; i < 50; ++i) {
        int row = i % 10, column = i / 10;
        line += std::string(",") + kinds[row] + "(C" + std::to_string(i) + ";" + std::to_string(10 + row * 44) +
                ";" + std::to_string(10 + column * 124) + ";110;" + (row == 7 ? ";;Pick;a|b" : "");
        line += ")";
    }
    return line;
}

}  // namespace

int main() {
    kv::Win32DialogHost host;
    kv::SetHost(host);
    kv::InstallLanguage();
    kv::PrepareRun("");

    const std::string create = FiftyControls();
    double bestCreate = 1e9;
    for (int run = 0; run < 7; ++run) {
        double start = Seconds();
        RunPaused({create});
        double shown = Seconds() - start;
        if (lastCode != 30 || !kv::Dialog().DialogShowing) {
            std::fprintf(stderr, "dialog_bench: CREATE ended with code %d\n", static_cast<int>(lastCode));
            return 1;
        }
        bestCreate = std::min(bestCreate, shown);
        RunPaused({"DIALOG CLOSE"});
    }
    std::printf("  DIALOG CREATE, 50 controls, until shown  %8.2f ms  (goal: under 100 ms)\n",
                bestCreate * 1000);

    RunPaused({"DIALOG CREATE,Bench,,,300,200,EDIT(E1)"});
    constexpr int pairs = 20000;
    std::vector<std::string> lines;
    for (int i = 0; i < pairs; ++i) {
        lines.push_back("DIALOG SET,E1,value " + std::to_string(i % 100));
        lines.push_back("%A = @DLGTEXT(E1)");
    }
    double bestPair = 1e9;
    for (int run = 0; run < 3; ++run) {
        double start = Seconds();
        RunPaused(lines);
        double elapsed = Seconds() - start;
        if (lastCode != 30 || kv::Engine().Variables[10] != "value 99") {
            std::fprintf(stderr, "dialog_bench: the round trips ended with code %d\n", static_cast<int>(lastCode));
            return 1;
        }
        bestPair = std::min(bestPair, elapsed / pairs);
    }
    std::printf("  DIALOG SET and @DLGTEXT round trip       %8.2f us  (goal: under 50 us)\n", bestPair * 1e6);
    RunPaused({"DIALOG CLOSE"});
    return 0;
}
