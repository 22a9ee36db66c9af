// The environment's help commands, through a call that tests replace. The
// help file is looked for beside the program; until the help viewer exists,
// each command says in a box that help cannot be shown.
#pragma once

#include <string>

#include "win32/host/WinApi.h"

namespace kv {

enum class HelpCommand {
    Contents,     // the contents (finder)
    Topic,        // a jump to the named topic
    PartialKey,   // the search, started with a partial key
    HelpOnHelp,   // the help system's own help
};

using HelpFunction = void (*)(HWND owner, HelpCommand command, const std::string& argument);
extern HelpFunction HelpCall;
void ShowHelp(HWND owner, HelpCommand command, const std::string& argument);

// The help file beside the running program.
std::string HelpFilePath();

}  // namespace kv
