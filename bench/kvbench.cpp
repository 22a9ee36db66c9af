// Runs one script with the native core against the fake host, the way KVRUN.EXE
// runs it, and prints how long it took and how it ended:
//   kvbench [--file NAME=PATH]... [--state] SCRIPT [PARAMETERS]
//   seconds=0.1234 lines=300000 code=0 line=300000
// `lines` counts executed lines (the dispatcher pumps once before each).
// --file puts the contents of a local file into the fake host's file system
// under NAME (say C:\KEYS.TXT); --state also prints OkFlag, the variables and
// the lists once the run has ended, to compare two builds of the engine.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "FakeHost.h"
#include "engine/EngineState.h"
#include "engine/RunOutcome.h"
#include "engine/ScriptText.h"
#include "language/Language.h"

namespace {

std::optional<std::string> ReadLocalFile(const char* path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string contents(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    if (!file.read(contents.data(), static_cast<std::streamsize>(contents.size()))) return std::nullopt;
    return contents;
}

void PrintState(const kv::RunOutcome& outcome) {
    const kv::EngineState& engine = kv::Engine();
    std::printf("message=%s\nok=%d\n", outcome.Message.c_str(), engine.OkFlag ? 1 : 0);
    for (std::size_t slot = 1; slot < engine.Variables.size(); ++slot)
        std::printf("var%zu=%s\n", slot, engine.Variables[slot].c_str());
    for (std::size_t k = 0; k < engine.ListSlots.size(); ++k) {
        std::printf("list%zu position=%d", k + 1, engine.ListPositions[k]);
        if (const auto& list = engine.ListSlots[k]) {
            std::printf(" sorted=%d items:", list->Sorted() ? 1 : 0);
            for (std::int32_t i = 0; i < list->Count(); ++i)
                std::printf(" [%s]", list->Item(i).c_str());
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    kv::FakeHost host;
    int next = 1;
    bool printState = false;
    for (; next < argc; ++next) {
        if (std::strcmp(argv[next], "--state") == 0) {
            printState = true;
        } else if (std::strcmp(argv[next], "--file") == 0 && next + 1 < argc) {
            const std::string mapping = argv[++next];
            const std::size_t equals = mapping.find('=');
            const std::optional<std::string> content =
                equals == std::string::npos ? std::nullopt
                                            : ReadLocalFile(mapping.c_str() + equals + 1);
            if (!content) {
                std::fprintf(stderr, "kvbench: bad --file %s\n", mapping.c_str());
                return 2;
            }
            host.AddFile(mapping.substr(0, equals), *content);
        } else {
            break;
        }
    }
    if (next >= argc) {
        std::fprintf(stderr, "usage: kvbench [--file NAME=PATH]... [--state] SCRIPT [PARAMETERS]\n");
        return 2;
    }
    const char* scriptPath = argv[next];
    std::string parameters;
    for (int i = next + 1; i < argc; ++i) parameters += (i > next + 1 ? " " : "") + std::string(argv[i]);

    kv::SetHost(host);
    kv::InstallLanguage();

    // Reading and splitting count, as they do for KVRUN.EXE.
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> bytes = ReadLocalFile(scriptPath);
    if (!bytes) {
        std::fprintf(stderr, "kvbench: cannot open %s\n", scriptPath);
        return 2;
    }
    const kv::RunOutcome outcome =
        kv::PrepareAndRunGuarded(kv::SplitScriptLines(*bytes), parameters);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::printf("seconds=%.6f lines=%d code=%d line=%d\n", elapsed.count(), host.processCalls,
                outcome.Code, outcome.Line);
    if (printState) PrintState(outcome);
    return 0;
}
