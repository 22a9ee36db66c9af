// The command words of the language and the handlers of every subsystem.
#pragma once

#include <string>

#include "engine/Extensions.h"

namespace kv {

// The handler of an upper-cased command word, or nullptr: the word's first
// character picks one packed keyword string, the word's position in it the command.
CommandHandler FindCommand(const std::string& word);

}  // namespace kv
