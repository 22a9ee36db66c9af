// A whole script, run from its first line against the fake host, for at most
// a budget of lines: whatever the text, the run ends with a defined outcome.
#include "FuzzHost.h"
#include "engine/Errors.h"
#include "engine/Lifecycle.h"
#include "engine/RunOutcome.h"
#include "engine/ScriptText.h"

namespace {

void RunScriptText(const std::string& text) {
    using namespace kv;
    FakeHost& host = fuzz::FreshEngine();
    constexpr int LineBudget = 20000;
    host.onPump = [&host] {
        if (host.processCalls > LineBudget) StopScript();
    };
    const RunOutcome outcome = PrepareAndRunGuarded(SplitScriptLines(text), "one two");
    if (outcome.Code < 0 || outcome.Code > LastErrorCode) fuzz::Broken("error code out of range");
    if (outcome.Line < 0) fuzz::Broken("negative line");
    ReleaseRunObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::OnEngineStack(RunScriptText, kv::fuzz::InputText(data, size, 1 << 16));
    return 0;
}
