// A whole script, run from its first line against the fake host, for at most
// a budget of lines: whatever the text, the run ends with a defined outcome.
// A script may ask for memory on its own (a text doubled in a loop); the run
// stops once its variables or lists hold more than the budget allows, as that
// is no fault of the engine.
#include "FuzzHost.h"
#include "engine/EngineState.h"
#include "engine/Errors.h"
#include "engine/Lifecycle.h"
#include "engine/RunOutcome.h"
#include "engine/ScriptText.h"

namespace {

void RunScriptText(const std::string& text) {
    using namespace kv;
    FakeHost& host = fuzz::FreshEngine();
    constexpr int LineBudget = 20000;
    constexpr std::size_t TextBudget = 1 << 16;
    constexpr std::int32_t ItemBudget = 2000;
    host.onPump = [&host] {
        const EngineState& engine = Engine();
        std::size_t text = 0;
        for (const std::string& variable : engine.Variables) text += variable.size();
        std::int32_t items = 0;
        for (const auto& list : engine.ListSlots) items += list ? list->Count() : 0;
        if (host.processCalls > LineBudget || text > TextBudget || items > ItemBudget)
            StopScript();
    };
    const RunOutcome outcome = PrepareAndRunGuarded(SplitScriptLines(text), "one two");
    if (outcome.Code < 0 || outcome.Code > LastErrorCode) fuzz::Broken("error code out of range");
    if (outcome.Line < 0) fuzz::Broken("negative line");
    ReleaseRunObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Short enough that one line cannot multiply the text budget past memory.
    kv::fuzz::OnEngineStack(RunScriptText, kv::fuzz::InputText(data, size, 1 << 13));
    return 0;
}
