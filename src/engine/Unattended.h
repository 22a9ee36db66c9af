// Runs that nobody watches (KVRUN.EXE /unattended): what INFO and WARN would
// show in a box becomes a line of standard output, and whatever waits for a
// person's answer ends the run instead of waiting for ever.
#pragma once

#include <string>
#include <string_view>

#include "host/Host.h"
#include "support/Failures.h"

namespace kv {

// Ends an unattended run where it needs an answer: the run stops as an
// exception stops it, with code 29 and the text "WHAT needs a person".
class NeedsPerson : public KvError {
public:
    explicit NeedsPerson(std::string_view what)
        : KvError(std::string(what) + " needs a person") {}
};

// Throws NeedsPerson when the run is unattended; `what` names the command or
// function that would wait ("@INPUT", "WAIT EVENT").
void RequirePerson(std::string_view what);

// ScriptMessageBox's part in an unattended run: INFO's text, or WARN's after
// "warning: ", as one line of standard output (its line breaks become blanks),
// answered as OK; the questions of @ASK and @QUERY throw NeedsPerson.
BoxButton AnswerUnattended(const std::string& text, BoxStyle style);

}  // namespace kv
