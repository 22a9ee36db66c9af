// What a program that runs the engine does when it crashes anyway.
#pragma once

#include <string>

namespace kv {

// From now on, a crash (an access violation, a stack overflow, any unhandled
// exception), std::terminate or abort ends the process with error code 29 at
// the line that was executing: never with a code that reads as a clean end.
void InstallLastChanceExit();

// The script being run: a crash at a line beyond what the exit code holds
// also writes the run result file that belongs to it (a run copy's only), as
// a run's regular end does.
void SetLastChanceScript(const std::string& scriptFile);

}  // namespace kv
