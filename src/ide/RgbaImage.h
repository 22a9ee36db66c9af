// A picture as 8-bit red, green, blue and alpha, rows from the top: what
// the icon and PNG readers decode into and the launcher's icon is made from.
#pragma once

#include <cstdint>
#include <vector>

namespace kv {

struct Rgba {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct RgbaImage {
    int Width = 0, Height = 0;
    std::vector<Rgba> Pixels;

    RgbaImage() = default;
    RgbaImage(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}
    Rgba& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Rgba& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// The largest side either reader decodes; an icon's images are at most 256.
inline constexpr int LargestImageSide = 4096;

}  // namespace kv
