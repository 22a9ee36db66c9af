// WINDOW SEND: typing a key text into another program's window.
#pragma once

#include <string>

namespace kv {

// Activates the window and posts the key text to whichever of its thread's
// windows has the keyboard focus, pausing after every byte so that both
// programs keep handling their messages. False when there is no such window;
// true otherwise, also when the system refused to share the window's input.
bool SendKeys(const std::string& windowText, const std::string& keys);

}  // namespace kv
