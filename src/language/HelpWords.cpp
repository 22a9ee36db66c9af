#include "language/HelpWords.h"

#include "functions/FunctionTable.h"
#include "language/CommandTable.h"

namespace kv {

namespace {
constexpr std::string_view CommandPrefix = "key_";
constexpr std::string_view FunctionPrefix = "fn_";
}  // namespace

std::string_view TopicWord(std::string_view topic) {
    if (topic.starts_with(CommandPrefix)) return topic.substr(CommandPrefix.size());
    if (topic.starts_with(FunctionPrefix)) return topic.substr(FunctionPrefix.size());
    return topic;
}

std::string CommandTopic(std::string_view command) {
    return std::string(CommandPrefix) + std::string(command);
}

std::optional<std::string> KeywordTopic(std::string_view topic) {
    const std::string_view word = TopicWord(topic);
    const bool function = topic.starts_with(FunctionPrefix);
    if (!function && !topic.starts_with(CommandPrefix)) return std::nullopt;
    const std::string_view keyword = function ? FunctionWord(word) : CommandWord(word);
    if (keyword.empty()) return std::nullopt;
    return std::string(function ? FunctionPrefix : CommandPrefix) + std::string(keyword);
}

}  // namespace kv
