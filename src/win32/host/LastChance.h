// What a program that runs the engine does when it crashes anyway.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// From now on, a crash (an access violation, a stack overflow, any unhandled
// exception), std::terminate or abort ends the process at once with the exit
// code that crashExitCode gives then (KVRUN.EXE's: error code 29 at the line
// that was executing), never with a code that reads as a clean end. When a
// result file is set and crashResultText gives a text, that text is written
// to it first.
void InstallLastChanceExit(std::uint32_t (*crashExitCode)(), std::string (*crashResultText)());

// The run result file that belongs to the script being run (a run copy's
// only; empty for none): a crash at a line beyond what the exit code holds
// writes it, as a run's regular end does.
void SetLastChanceResultFile(const std::string& resultFile);

}  // namespace kv
