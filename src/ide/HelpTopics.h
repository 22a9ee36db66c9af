// The help file's name and the topics the environment jumps to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Found beside the environment's own program.
inline constexpr std::string_view HelpFileName = "Kestov.hlp";
inline constexpr std::string_view CommandReferenceTopic = "cmdref";
inline constexpr std::string_view FunctionReferenceTopic = "funcref";
inline constexpr std::string_view ErrorMessagesTopic = "Error_Messages";
inline constexpr std::string_view MakeExeTopic = "makeexe";
inline constexpr std::string_view LanguageTopic = "language";

// The entry of an error code in the error messages' topic.
std::string ErrorHelpTopic(std::int32_t code);

// Help at Cursor: "fn_NAME" for the @function whose name holds the caret,
// otherwise "key_WORD" for the word there. The word is found from the
// character two to the left of the caret, so a caret just after a blank
// still names the word before that blank.
std::string CursorHelpTopic(std::string_view lineText, std::int32_t cursorCol);

// Search for Help On: a selection of 1 to 15 characters is the partial key.
std::string HelpSearchKey(std::string_view selectedText);

}  // namespace kv
