// An icon file (.ico) of any current form: its directory, and each image
// decoded, whether stored as a device-independent bitmap of 1 to 32 bits
// with its mask or as a PNG.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ide/RgbaImage.h"

namespace kv {

struct IconEntry {
    int Width = 0, Height = 0;   // as the directory gives them (0 there means 256)
    int BitCount = 0;            // the directory's, or what the colour count implies
    std::string_view Data;       // the image's bytes, within the file
};

// The directory's entries whose bytes lie within the file; none when the
// bytes are no icon file.
std::vector<IconEntry> IconEntries(std::string_view iconFile);

// One image of an icon file as a picture; transparent where its mask or its
// alpha says so. Nothing when the image cannot be read.
std::optional<RgbaImage> DecodeIconImage(std::string_view image);

}  // namespace kv
