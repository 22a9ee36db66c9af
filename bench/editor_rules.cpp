// Times the editor's text rules on a script of the size the environment must
// handle: a 2 MB text of 60,000 lines.
//   kvbench_editor
//   load seconds=0.0041 ...
// Every figure is the best of a few runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "ide/ScriptFileText.h"
#include "ide/TextSearch.h"

namespace {

constexpr int LineCount = 60000;
constexpr int Repeats = 5;

// Lines of about 35 bytes; every sixth one holds "target", 10,000 in all,
// and the last line holds the only "needle".
std::string BenchScript() {
    std::string text;
    for (int i = 0; i < LineCount - 1; ++i) {
        text += i % 6 == 0 ? "%A = @LEN(target) + " : "INFO Line number ";
        text += std::to_string(i);
        text += " of the script\n";
    }
    return text + "GOTO needle\n";
}

double BestSeconds(const std::function<void()>& work) {
    double best = 1e9;
    for (int i = 0; i < Repeats; ++i) {
        auto start = std::chrono::steady_clock::now();
        work();
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

}  // namespace

int main() {
    const std::string file = BenchScript();
    std::string text;
    double load = BestSeconds([&] { text = kv::NormalizeLineEnds(file); });
    std::printf("load    seconds=%.6f bytes=%zu lines=%d (LF line ends made CR LF)\n", load,
                text.size(), LineCount);

    std::optional<std::size_t> found;
    double find = BestSeconds([&] {
        found = kv::SearchText(text, {0, 0}, "NEEDLE", {true, false, true});
    });
    std::printf("find    seconds=%.6f found=%s (whole word, case-blind, on the last line)\n", find,
                found && *found == text.size() - 8 ? "yes" : "no");

    std::size_t replaced = 0;
    double replace = BestSeconds([&] {
        replaced = kv::ReplaceAll(text, 0, "target", "new value", {true, false, false}).Count;
    });
    std::printf("replace seconds=%.6f count=%zu (Replace All)\n", replace, replaced);
    return found && replaced == 10000 ? 0 : 1;
}
