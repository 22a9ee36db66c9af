// The system's keyboard message numbers, which the key plan of WINDOW SEND
// posts and the Win32 host checks against the system's own.
#pragma once

#include <cstdint>

namespace kv::KeyMessage {

constexpr std::uint32_t KeyDown = 0x0100;
constexpr std::uint32_t KeyUp = 0x0101;
constexpr std::uint32_t Char = 0x0102;
constexpr std::uint32_t SysKeyDown = 0x0104;
constexpr std::uint32_t SysKeyUp = 0x0105;
constexpr std::uint32_t SysChar = 0x0106;

}  // namespace kv::KeyMessage
