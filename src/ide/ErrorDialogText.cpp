#include "ide/ErrorDialogText.h"

#include "engine/Errors.h"
#include "support/Text.h"

namespace kv {

ErrorDialogTexts FillErrorDialog(std::int32_t line, std::int32_t code, std::string_view text) {
    const std::string& message = ErrorMessage(code);
    return {std::to_string(line), TrimControls(std::string(text)), message, code};
}

std::string ErrorCodeLabel(std::int32_t code) { return "Error " + std::to_string(code) + ":"; }

ErrorDialogTexts FillExceptionDialog(std::int32_t currentLine, std::string_view message,
                                     std::string_view text) {
    return {std::to_string(static_cast<std::int64_t>(currentLine) + 1),
            TrimControls(std::string(text)), "Unexpected error: " + std::string(message),
            Err::Unexpected};
}

ErrorDialogTexts OutcomeDialogTexts(const RunOutcome& outcome) {
    // An absent line text becomes empty, which makes ErrorReportText leave out the command part.
    const std::string text = outcome.LineText.value_or(std::string());
    return outcome.FromException
               ? FillExceptionDialog(outcome.ExecutingLine(), outcome.Message, text)
               : FillErrorDialog(outcome.Line, outcome.Code, text);
}

std::string ErrorReportText(const ErrorDialogTexts& texts) {
    std::string report = texts.ErrMsg + "\n\nLine No: " + texts.LineNo;
    // The command has been through TrimControls by now when a fill function made it.
    if (!texts.Command.empty()) report += "\nCommand: " + texts.Command;
    return report;
}

std::string ProgramErrorMessage(std::string_view message) {
    return "Program error: " + std::string(message);
}

}  // namespace kv
