// The WINDOW command: driving other programs' top-level windows.
#pragma once

#include "engine/EngineState.h"
#include "engine/WrittenParameters.h"
#include "support/Keywords.h"

namespace kv {

enum class WindowSubCommand {
    Activate, Maximize, Iconize, Normal, Position, OnTop, Close, Send, Hide, Message
};

// "TOP" stands inside POSITIONTOP, at no sub-command of its own.
inline constexpr KeywordTable<WindowSubCommand, 10> WindowSubCommands{
    "ACTIVATEMAXIMIZEICONIZENORMALPOSITIONTOPCLOSENDHIDEMESSAGE",
    {"ACTIVATE", "MAXIMIZE", "ICONIZE", "NORMAL", "POSITION", "ONTOP", "CLOSE", "SEND", "HIDE",
     "MESSAGE"}};

// 'WINDOW <sub-command>,<window>[,<parameter>...]'.
void WindowCommand(StatementContext& ctx);
std::int32_t WindowCommandCheck(WrittenParameters& parameters);

}  // namespace kv
