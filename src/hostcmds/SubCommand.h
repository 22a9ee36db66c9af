// How the host commands read their sub-command word.
#pragma once

#include <optional>
#include <string>

#include "engine/Errors.h"
#include "engine/Readers.h"

namespace kv {

// The sub-command the word selects from the table; nothing, and error 14
// unless an error is set already, when it selects none.
template <typename Id, std::size_t N>
std::optional<Id> SubCommand(const std::string& word, const KeywordTable<Id, N>& table) {
    const std::optional<Id> sub = FindSubKeyword(word, table);
    if (!sub) SetErrorUnlessSet(Err::InvalidParameter);
    return sub;
}

}  // namespace kv
