// The command words of the language and the handlers of every subsystem.
#pragma once

#include <string_view>

#include "engine/Extensions.h"
#include "engine/WrittenParameters.h"

namespace kv {

// The handler of a command word (a to z in either case), or nullptr: the word's first
// character picks one packed keyword string, the word's position in it the command.
CommandHandler FindCommand(std::string_view word);

// The check of the written words of the command a word selects, by the same
// rule; nullptr when the command has none (or the word selects none).
CommandCheck FindCommandCheck(std::string_view word);

// The command word that word selects by the same rule ("INF" is INFO); empty when none.
std::string_view CommandWord(std::string_view word);

}  // namespace kv
