// What a program that runs the engine does when it crashes anyway.
#pragma once

namespace kv {

// From now on, a crash (an access violation, a stack overflow, any unhandled
// exception), std::terminate or abort ends the process with error code 29 at
// the line that was executing: never with a code that reads as a clean end.
void InstallLastChanceExit();

}  // namespace kv
