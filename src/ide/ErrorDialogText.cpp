#include "ide/ErrorDialogText.h"

#include "engine/Errors.h"
#include "support/Text.h"

namespace kv {

ErrorDialogTexts FillErrorDialog(std::int32_t line, std::int32_t code, std::string_view text) {
    const std::string& message = ErrorMessage(code);
    return {std::to_string(line), TrimControls(std::string(text)), message};
}

ErrorDialogTexts FillExceptionDialog(std::int32_t currentLine, std::string_view message,
                                     std::string_view text) {
    return {std::to_string(static_cast<std::int64_t>(currentLine) + 1),
            TrimControls(std::string(text)), "Unexpected error: " + std::string(message)};
}

std::string ProgramErrorMessage(std::string_view message) {
    return "Program error: " + std::string(message);
}

}  // namespace kv
