// Integers as script text: decimal with an optional sign, or "$" and hex digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

constexpr std::int32_t NotANumber = -32767;

std::string NumberToText(std::int32_t value);
// 0 for the empty text, the value of an integer text, NotANumber otherwise.
std::int32_t TextToNumber(std::string_view text);
// The strict integer reading: decimal with optional sign, or "$" and 1..8 hex
// digits; leading blanks allowed, nothing after the digits.
bool ParseInteger(std::string_view text, std::int32_t& value);

}  // namespace kv
