// Help at Cursor's topic, found the way the engine finds the word: a command
// word or @function name that a fragment selects names its full keyword's
// topic, so "key_INF" is key_INFO and "fn_le" is fn_LEN.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The topic for a "key_" or "fn_" topic name whose word selects a keyword;
// nothing when the word selects none.
std::optional<std::string> KeywordTopic(std::string_view topic);

// The topic of a command word as CommandWord gives it ("key_INFO").
std::string CommandTopic(std::string_view command);

// The word of a "key_" or "fn_" topic name, without its prefix.
std::string_view TopicWord(std::string_view topic);

}  // namespace kv
