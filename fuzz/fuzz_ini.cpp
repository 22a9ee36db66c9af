// INI values through the fake host's profile: a file, section, key and value
// from the input are written by INIFILE WRITE and read back by @INIREAD.
#include "FuzzHost.h"
#include "engine/Lifecycle.h"
#include "engine/RunOutcome.h"

namespace {

void WriteAndRead(const std::string& text) {
    using namespace kv;
    FakeHost& host = fuzz::FreshEngine();
    host.onPump = [&host] {
        if (host.processCalls > 100) StopScript();
    };
    // The fields arrive through variables, so that no character of theirs
    // changes how the lines read.
    std::string fields[4];
    std::size_t field = 0;
    for (char c : text) {
        if (c == '\n' && field < 3) ++field;
        else fields[field] += c;
    }
    PrepareRun("");
    EngineState& engine = Engine();
    engine.Variables[VariableSlot('F')] = fields[0];
    engine.Variables[VariableSlot('S')] = fields[1];
    engine.Variables[VariableSlot('K')] = fields[2];
    engine.Variables[VariableSlot('V')] = fields[3];
    RunGuarded({"INIFILE WRITE,%S,%K,%V", "%R = @INIREAD(%S,%K)", "OPTION FILENAME,%F",
                "INIFILE WRITE,%S,%K,%V", "%T = @INIREAD(%S,%K)"});
    ReleaseRunObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::OnEngineStack(WriteAndRead, kv::fuzz::InputText(data, size, 1 << 12));
    return 0;
}
