// WINDOW SEND: typing a key text into another program's window.
#pragma once

#include <string>

namespace kv {

// Activates the window and posts the key text to whichever of its thread's
// windows has the keyboard focus, pausing after every byte so that both
// programs keep handling their messages. False when there is no such window
// or the system refused to share its input, so nothing could be typed.
bool SendKeys(const std::string& windowText, const std::string& keys);

}  // namespace kv
