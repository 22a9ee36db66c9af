#include "ide/UnattendedRun.h"

#include <cstdio>

#include "ide/ErrorDialogText.h"
#include "support/Text.h"

namespace kv {
namespace {

std::string OneLineField(std::string_view text) {
    std::string field(text);
    for (char& c : field)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return field;
}

std::string StartText(const LocalDateTime& at) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.Year, at.Month, at.Day,
                  at.Hour, at.Minute, at.Second);
    return text;
}

std::string LogLine(const RunLogEntry& entry, std::int32_t line, std::string_view message) {
    return StartText(entry.Start) + "\t" + OneLineField(entry.Script) + "\t" +
           OneLineField(entry.Arguments) + "\t" + std::to_string(entry.ExitCode) + "\t" +
           std::to_string(line) + "\t" + OneLineField(message) + "\t" +
           std::to_string(entry.Milliseconds) + " ms\n";
}

}  // namespace

std::string ErrorLineText(std::string_view file, std::int32_t line, std::int32_t code,
                          std::string_view text) {
    std::string result = std::string(file) + "(" + std::to_string(line) + "): error " +
                         std::to_string(code);
    if (!text.empty()) result += ": " + std::string(text);
    return result + "\n";
}

std::string UnattendedErrorText(std::string_view file, const RunOutcome& outcome) {
    if (outcome.Code <= 0) return {};
    ErrorDialogTexts texts = OutcomeDialogTexts(outcome);
    std::string result = ErrorLineText(file, outcome.Line, outcome.Code, texts.ErrMsg);
    if (!texts.Command.empty()) result += "    " + texts.Command + "\n";
    return result;
}

std::string RunLogLine(const RunLogEntry& entry, const RunOutcome& outcome) {
    if (outcome.Code <= 0) return LogLine(entry, 0, {});
    return LogLine(entry, outcome.Line, OutcomeDialogTexts(outcome).ErrMsg);
}

std::string NotRunLogLine(const RunLogEntry& entry, std::string_view reason) {
    return LogLine(entry, 0, reason);
}

int UnattendedExitStatus(const RunOutcome& outcome) {
    return outcome.Code > 0 ? UnattendedStatus::ScriptError : UnattendedStatus::Clean;
}

}  // namespace kv
