// Decodes a PNG file (every colour type, bit depth and interlacing of the
// format) into a picture: how current icon tools store their large images.
#pragma once

#include <optional>
#include <string_view>

#include "ide/RgbaImage.h"

namespace kv {

bool IsPng(std::string_view bytes);

// The picture, or nothing when the bytes are no PNG or are damaged (a chunk
// whose check sum is wrong, data that does not inflate to the picture's size).
std::optional<RgbaImage> DecodePng(std::string_view bytes);

}  // namespace kv
