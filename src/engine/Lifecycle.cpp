#include "engine/Lifecycle.h"

#include "engine/Dispatcher.h"
#include "engine/Extensions.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"

namespace kv {

namespace {
// Time the dialog's close needs before the new run goes on.
constexpr std::int32_t DialogCloseDelayMs = 250;
}

std::optional<FinishReport> RunScript(const std::vector<std::string>& lines) {
    Engine().ScriptLines = lines;
    return RunLoadedScript();
}

std::optional<FinishReport> RunLoadedScript() {
    std::optional<FinishReport> report = ExecuteLoadedScript();
    if (report && report->Ended) FinishRun();
    return report;
}

std::optional<FinishReport> ExecuteLoadedScript() {
    EngineState& engine = Engine();
    if (engine.ScriptLines.empty()) return std::nullopt;
    ExecuteScript();
    return FinishReport{engine.ScriptEnded, engine.CurrentLine, engine.ErrorCode};
}

void FinishRun() {
    Engine().ScriptEnded = true;
    ReleaseRunObjects();
    if (Extensions().DialogShowing()) Extensions().CloseDialog();
}

// ExecuteScript clears this flag when it starts, so a request made between runs has no effect.
void StopScript() { Engine().StopRequested = true; }

void SetDebug(bool step) { Engine().StepMode = step; }

void PrepareRun(const std::string& commandLine) {
    EngineState& engine = Engine();
    for (std::string& variable : engine.Variables) variable.clear();
    ReleaseRunObjects();
    if (Extensions().DialogShowing()) {
        // Must be set before CloseDialog, as the dialog closes only when the script has ended.
        engine.ScriptEnded = true;
        Extensions().CloseDialog();
        Delay(DialogCloseDelayMs);
    }
    SplitIntoVariables(commandLine, "%1;%2;%3;%4;%5;%6;%7;%8;%9", ' ');
    engine.OkFlag = true;
    engine.CurrentLine = 0;
    engine.RepeatDepth = 0;
    engine.GosubDepth = 0;
    engine.DdeLinkOpen = false;
    Extensions().ResetDialogForRun();
    engine.EventText.clear();
    engine.MessageTitle = TheHost().ApplicationTitle();
    engine.ShortFileNames = false;
    engine.RegistryBufferSize = 256;
    engine.SleepTime = 50;
    engine.FieldSeparator = '|';
    engine.Styles = std::make_unique<StyleList>();
    engine.IniFileName = ResolveFileName("DEFAULT.INI");
}

void ReleaseRunObjects() {
    EngineState& engine = Engine();
    for (auto& slot : engine.ListSlots) slot.reset();
    engine.Styles.reset();
}

}  // namespace kv
