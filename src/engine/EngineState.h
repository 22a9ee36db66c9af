// The one record of the running script, and the per-line working record that
// every command handler receives.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Styles.h"
#include "engine/ScriptLineList.h"
#include "engine/ScriptList.h"
#include "host/Host.h"

namespace kv {

constexpr int VariableCount = 35;
constexpr int MaxNesting = 7;
constexpr int ListCount = 4;

// The slot of the variable a name character stands for: 1 to 9 for '1' to
// '9', 10 to 35 for 'A' to 'Z'; 0 for any other character.
constexpr int VariableSlot(char name) {
    if (name >= '1' && name <= '9') return name - '0';
    if (name >= 'A' && name <= 'Z') return name - 'A' + 10;
    return 0;
}

struct GosubEntry {
    std::int32_t ReturnLine = 0;
    std::int32_t SavedRepeatDepth = 0;
};

struct EngineState {
    // Slots 1..35; slot 0 is unused so that indices read like the variable numbers.
    std::array<std::string, VariableCount + 1> Variables;
    ScriptLineList ScriptLines;
    std::int32_t CurrentLine = 0;
    std::int32_t ErrorCode = 0;
    bool OkFlag = true;
    bool StopRequested = false;
    bool StepMode = false;
    bool ScriptEnded = false;
    std::string EventText;
    std::string MessageTitle;
    std::int32_t LastExitCode = 0;
    std::int32_t RepeatDepth = 0;
    std::array<std::int32_t, MaxNesting + 1> RepeatStack{};
    std::int32_t GosubDepth = 0;
    std::array<GosubEntry, MaxNesting + 1> GosubStack{};
    std::string IniFileName;
    bool ShortFileNames = false;
    char FieldSeparator = '|';
    std::int32_t RegistryBufferSize = 256;
    std::int32_t SleepTime = 50;
    std::unique_ptr<StyleList> Styles;
    ProcessHandle RunningProcess = 0;
    std::string DefaultDirCache;
    std::array<std::unique_ptr<ScriptList>, ListCount> ListSlots;
    std::array<std::int32_t, ListCount> ListPositions{};
    bool DdeLinkOpen = false;
    // Nobody watches the run (KVRUN.EXE /unattended): see engine/Unattended.h.
    bool Unattended = false;
};

// The dispatcher's working record of the line being executed, handed to every
// command and function handler.
struct StatementContext {
    std::string LineText;   // the line as evaluation has rewritten it so far
    std::int32_t Cursor = 0;   // 1-based position in LineText
    std::int32_t LineLength = 0;
    bool BreakHit = false;   // a BREAK line ran: the run pauses after it
    std::int32_t CallDepth = 0;   // @function calls being evaluated, one inside the other
};

// Calls nested deeper than this end the line with Err::NestedTooDeeply, well
// before the evaluation's recursion could exhaust the engine thread's stack.
constexpr std::int32_t MaxCallDepth = 10000;

// The process-wide engine state; inline, as every line reaches it many times.
inline EngineState& Engine() {
    static EngineState state;
    return state;
}

// A position beyond the end of the line holds no character.
constexpr int NoChar = -1;

// The character at 1-based position pos of LineText, or NoChar past its end.
inline int CharAt(const StatementContext& ctx, std::int32_t pos) {
    if (pos < 1 || pos > ctx.LineLength) return NoChar;
    return static_cast<unsigned char>(ctx.LineText[static_cast<std::size_t>(pos - 1)]);
}

}  // namespace kv
