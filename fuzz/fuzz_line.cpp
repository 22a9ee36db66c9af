// One line's evaluation: its parameters read one after the other as a command
// would, with variables that hold the characters the readers act on.
#include "FuzzHost.h"
#include "engine/Lifecycle.h"
#include "engine/Readers.h"

namespace {

void EvaluateLine(const std::string& text) {
    using namespace kv;
    fuzz::FreshEngine();
    PrepareRun("");
    EngineState& engine = Engine();
    engine.Variables[VariableSlot('A')] = "a,b";
    engine.Variables[VariableSlot('Q')] = "\"";
    engine.Variables[VariableSlot('R')] = "@LEN(x)";
    engine.Variables[VariableSlot('P')] = ")(";
    StatementContext ctx;
    LoadLine(ctx, text);
    ctx.Cursor = 1;
    for (int k = 0; k < 8 && ctx.Cursor <= ctx.LineLength; ++k) {
        NextParameter(ctx);
        if (ctx.LineLength != static_cast<std::int32_t>(ctx.LineText.size()))
            fuzz::Broken("line length out of step");
    }
    ReleaseRunObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::OnEngineStack(EvaluateLine, kv::fuzz::InputText(data, size, 1 << 16));
    return 0;
}
