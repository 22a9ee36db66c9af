// Runs one script with the native core against the fake host, the way KVRUN.EXE
// runs it, and prints how long it took and how it ended:
//   kvbench SCRIPT [PARAMETERS]
//   seconds=0.1234 lines=300000 code=0 line=300000
// `lines` counts executed lines (the dispatcher pumps once before each).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "FakeHost.h"
#include "engine/EngineState.h"
#include "engine/Lifecycle.h"
#include "engine/ScriptText.h"
#include "language/Language.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kvbench SCRIPT [PARAMETERS]\n");
        return 2;
    }
    std::string parameters;
    for (int i = 2; i < argc; ++i) parameters += (i > 2 ? " " : "") + std::string(argv[i]);

    kv::FakeHost host;
    kv::SetHost(host);
    kv::InstallLanguage();
    std::int32_t endLine = 0, endCode = 0;
    kv::Engine().FinishHandler = [&](bool, std::int32_t line, std::int32_t code) {
        endLine = line;
        endCode = code;
    };

    // Reading and splitting count, as they do for KVRUN.EXE.
    const auto start = std::chrono::steady_clock::now();
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "kvbench: cannot open %s\n", argv[1]);
        return 2;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    const std::string bytes = contents.str();
    kv::PrepareRun(parameters);
    kv::RunScript(kv::SplitScriptLines(bytes));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::printf("seconds=%.6f lines=%d code=%d line=%d\n", elapsed.count(), host.processCalls,
                endCode, endLine);
    return 0;
}
