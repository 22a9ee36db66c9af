// The input box: a modal dialog that asks for one line of text. The script's
// @INPUT and the environment's prompts all use it.
#pragma once

#include <optional>
#include <string>

#include "win32/host/WinApi.h"

namespace kv {

// Characters the edit field takes from the keyboard.
constexpr int InputBoxTextLimit = 255;

struct InputBoxRequest {
    HWND Owner = nullptr;   // nullptr: no owner
    std::string Caption;
    std::string Prompt;
    std::string DefaultText;   // shown selected in the edit field
};

// Shows the box centred on the screen and waits for it: the field's text when
// closed with OK, nothing when cancelled or closed.
std::optional<std::string> RunInputBox(const InputBoxRequest& request);

// The call every input box of the program goes through; tests replace it to
// answer without a window.
using InputBoxFunction = std::optional<std::string> (*)(const InputBoxRequest& request);
extern InputBoxFunction InputBoxCall;

}  // namespace kv
