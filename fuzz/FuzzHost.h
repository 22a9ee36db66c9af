// The engine on the fake host, set up once for a fuzz target's whole run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "FakeHost.h"

namespace kv::fuzz {

// The fake host with the language installed and a fresh engine state; time
// passes quickly on every pump, so that waits end.
FakeHost& FreshEngine();

// The input as text, at most maxBytes of it.
std::string InputText(const std::uint8_t* data, std::size_t size, std::size_t maxBytes);

// Runs the work on a thread with a stack as large as the programs reserve for
// the engine, as sanitized frames are larger; an exception of the engine's
// own (KvError) is a defined outcome and is dropped.
void OnEngineStack(void (*work)(const std::string& input), const std::string& input);

// Ends the process the way a sanitizer does, for a broken invariant.
[[noreturn]] void Broken(const char* what);

}  // namespace kv::fuzz
