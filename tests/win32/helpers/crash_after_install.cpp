// crash_after_install HOW [LINE SCRIPT]: installs the last-chance exit as
// KVRUN.EXE does, sets the executing line (1-based, 42 by default; for
// SCRIPT, the file KVRUN.EXE would be running) and then fails in the way
// asked: access, stack, terminate, abort or throw.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "engine/EngineState.h"
#include "ide/RuntimeContract.h"
#include "win32/host/LastChance.h"

namespace {

volatile int* nowhere = nullptr;

// Never returns: the stack overflow is what it is for.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
int Recurse(int depth) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    return Recurse(depth + 1) + frame[0];
}
#pragma GCC diagnostic pop

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    kv::InstallLastChanceExit(kv::CrashExitCode, kv::CrashResultText);
    kv::Engine().CurrentLine = (argc > 2 ? std::atoi(argv[2]) : 42) - 1;
    if (argc > 3) kv::SetLastChanceResultFile(kv::RunResultFileName(argv[3]));
    const char* how = argv[1];
    if (std::strcmp(how, "access") == 0) *nowhere = 1;
    if (std::strcmp(how, "stack") == 0) return Recurse(0);
    if (std::strcmp(how, "terminate") == 0) std::terminate();
    if (std::strcmp(how, "abort") == 0) std::abort();
    if (std::strcmp(how, "throw") == 0) throw std::runtime_error("unhandled");
    return 3;   // reads as a clean end at line 3: the test fails on it
}
