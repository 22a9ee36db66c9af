// The reversible byte scrambler of built executables, shared by the
// builders and by KVRUN.EXE, which undoes it.
#pragma once

#include <cstdint>

namespace kv {

// Scrambles n bytes in place; applying it again restores them. The first
// byte stays as it is, and every call starts with the same key, so blocks
// scrambled apart are read back apart.
void Scramble(char* buffer, std::int32_t n);

}  // namespace kv
