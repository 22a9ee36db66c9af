// CRC-32 as zip and PNG compute it (reflected polynomial 0xEDB88320): a
// check that any change of one bit, or of a few bytes in a row, is seen.
#pragma once

#include <cstdint>
#include <string_view>

namespace kv {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace kv
