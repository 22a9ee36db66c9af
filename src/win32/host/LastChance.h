// What a program that runs the engine does when it crashes anyway.
#pragma once

#include <cstdint>

namespace kv {

// From now on, a crash (an access violation, a stack overflow, any unhandled
// exception), std::terminate or abort ends the process at once with the exit
// code that crashExitCode gives then (KVRUN.EXE's: error code 29 at the line
// that was executing), never with a code that reads as a clean end.
void InstallLastChanceExit(std::uint32_t (*crashExitCode)());

}  // namespace kv
