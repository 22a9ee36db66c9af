// The environment's help commands, through a call that tests replace. They
// open the help viewer on the help file beside the program; a second command
// reuses the open viewer, and Quit closes it.
#pragma once

#include <string>

#include "win32/host/WinApi.h"

namespace kv {

class THelpWin;

enum class HelpCommand {
    Contents,     // the contents (finder)
    Topic,        // a jump to the named topic; a name of no topic opens the index at its word
    PartialKey,   // the index, started with a partial key
    HelpOnHelp,   // the help system's own help
    Quit,         // closes the viewer, at the environment's exit
};

using HelpFunction = void (*)(HWND owner, HelpCommand command, const std::string& argument);
extern HelpFunction HelpCall;
void ShowHelp(HWND owner, HelpCommand command, const std::string& argument);

// The help file beside the running program.
std::string HelpFilePath();

// The open viewer, or nullptr.
THelpWin* HelpViewer();

}  // namespace kv
