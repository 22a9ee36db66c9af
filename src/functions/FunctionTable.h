// The @function names: eight packed strings, one per range of first
// characters. A name is known by the position where it first occurs in the
// string of its range, so prefixes and fragments select a function too.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "functions/FunctionHandlers.h"

namespace kv {

struct FunctionEntry {
    std::string_view Name;
    std::int32_t Position;
    FunctionHandler Handler;
};

struct FunctionRange {
    std::string_view Packed;
    std::span<const FunctionEntry> Entries;
};

// All eight ranges, in order of their first characters.
std::span<const FunctionRange> FunctionRanges();
// The range of a name whose upper-cased first character is this.
const FunctionRange& RangeOf(unsigned char first);
// The handler an upper-cased name selects; nullptr when it selects none.
FunctionHandler FindFunction(std::string_view name);

}  // namespace kv
