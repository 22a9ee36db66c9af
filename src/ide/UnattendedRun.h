// What KVRUN.EXE writes for runs nobody watches: a script's error on the
// standard error stream, in the form build tools read as a compiler's, one
// line per run in a log file, and the exit status of /unattended.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/RunOutcome.h"
#include "host/LocaleSettings.h"

namespace kv {

// "FILE(LINE): error CODE: TEXT" and a line break; ": TEXT" is left out when
// the text is empty. Check Script's findings use the same form.
std::string ErrorLineText(std::string_view file, std::int32_t line, std::int32_t code,
                          std::string_view text);

// The outcome's error as ErrorLineText, then the line's text (trimmed, when
// the line has any) on a line of its own; empty for a clean end.
std::string UnattendedErrorText(std::string_view file, const RunOutcome& outcome);

struct RunLogEntry {
    LocalDateTime Start;
    std::string Script;
    std::string Arguments;
    std::int32_t ExitCode = 0;
    std::uint32_t Milliseconds = 0;
};

// One line, fields separated by tabs: start ("YYYY-MM-DD HH:MM:SS"), script,
// arguments, exit code, the error's line and message (0 and empty for a clean
// end), and the run's time ("N ms"). Tabs and line breaks inside a field
// become blanks so that each run stays one line.
std::string RunLogLine(const RunLogEntry& entry, const RunOutcome& outcome);
// The same for a run whose script never ran (missing, unreadable, not given):
// line 0 and the reason as the message.
std::string NotRunLogLine(const RunLogEntry& entry, std::string_view reason);

// The exit status of KVRUN.EXE /unattended, which a shell reads whole (it
// keeps only the low 8 bits of an exit code); the run log keeps the full code.
namespace UnattendedStatus {
constexpr int Clean = 0;
constexpr int ScriptError = 1;   // any error code, an unexpected error (a crash too) and BREAK
constexpr int NotRead = 2;       // the script is missing, unreadable or not given
}  // namespace UnattendedStatus

int UnattendedExitStatus(const RunOutcome& outcome);

}  // namespace kv
