// The script dialog's speed under the real system: how long DIALOG CREATE
// with 50 controls takes until its window shows, and what a DIALOG SET and
// @DLGTEXT round trip costs. Prints each figure with its goal; the best of a
// few runs. Exits with 1 when a run did not do its work or a figure missed
// its goal.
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
    // The initialiser runs on the first call only; the counter's frequency is fixed while the
    // system runs, so later calls pay for one query, not two.
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The code FinishHandler reported last. main accepts only 30 after a RunPaused, so any other value
// ends the benchmark with exit code 1.
std::int32_t lastCode = -1;

// Runs the lines and pauses after them, so that a dialog stays up.
void RunPaused(std::vector<std::string> lines) {
    lines.push_back("BREAK");
    lines.push_back("REM");
    kv::Engine().CurrentLine = 0;
    std::optional<kv::FinishReport> report = kv::RunScript(lines);
    lastCode = report ? report->Code : -1;
}

// Prints the figure beside its goal; false when it missed it.
bool Report(const char* what, double value, const char* unit, double goal) {
    const bool met = value < goal;
    std::printf("  %-40s %8.2f %s  (goal: under %.0f %s)%s\n", what, value, unit, goal, unit,
                met ? "" : "  MISSED");
    return met;
}

std::string FiftyControls() {
    std::string line = "DIALOG CREATE,Bench,-1,-1,640,480";
    const char* kinds[] = {"EDIT", "BUTTON", "CHECK", "LIST", "COMBO", "TEXT", "PROGRESS", "RADIO", "BITMAP", "EDIT"};
    for (int i = 0; i < 50; ++i) {
        // Ten rows by five columns. Control 23 has row 3 and column 2, so it becomes
        // LIST(C23;142;258;110;), top before left, with the height field left empty.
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
    bool met = Report("DIALOG CREATE, 50 controls, until shown", bestCreate * 1000, "ms", 100);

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
    met = Report("DIALOG SET and @DLGTEXT round trip", bestPair * 1e6, "us", 50) && met;
    RunPaused({"DIALOG CLOSE"});
    if (!met) std::fprintf(stderr, "bench: a figure of the script dialog benchmark missed its goal\n");
    return met ? 0 : 1;
}
