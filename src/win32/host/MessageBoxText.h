// The text a message box is given: what fits on the screen of a long text
// (the system shows an empty box for a text far too long for it).
#pragma once

#include <string>

namespace kv {

std::string FitMessageBoxText(const std::string& text);

}  // namespace kv
