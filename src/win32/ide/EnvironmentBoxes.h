// The environment's own modal boxes, each through a call that tests replace
// to answer without a window.
#pragma once

#include <string>

#include "win32/host/WinApi.h"

namespace kv {

// A warning box titled with the application's title.
using WarningBoxFunction = void (*)(HWND owner, const std::string& text);
extern WarningBoxFunction WarningBoxCall;
void ShowWarningBox(HWND owner, const std::string& text);

// Opens a topic of the help file. Until the help viewer exists, a box says
// that help is not available.
using HelpTopicFunction = void (*)(HWND owner, const std::string& topic);
extern HelpTopicFunction HelpTopicCall;
void ShowHelpTopic(HWND owner, const std::string& topic);

}  // namespace kv
