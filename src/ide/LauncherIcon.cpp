#include "ide/LauncherIcon.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "ide/BuiltExecutable.h"
#include "ide/IconFile.h"
#include "ide/RgbaImage.h"

namespace kv {

namespace {

constexpr int Side = 32;
constexpr std::size_t ColourRowBytes = Side / 2, MaskRowBytes = Side / 8;

// The 16 colours of the system's standard palette, in its order.
constexpr Rgba StandardColours[16] = {
    {0, 0, 0, 255},     {128, 0, 0, 255},   {0, 128, 0, 255},   {128, 128, 0, 255},
    {0, 0, 128, 255},   {128, 0, 128, 255}, {0, 128, 128, 255}, {192, 192, 192, 255},
    {128, 128, 128, 255}, {255, 0, 0, 255}, {0, 255, 0, 255},   {255, 255, 0, 255},
    {0, 0, 255, 255},   {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 255, 255, 255}};

// Pixels more transparent than this are left out by the mask.
constexpr std::uint8_t OpaqueFrom = 128;

unsigned NearestStandardColour(const Rgba& colour) {
    unsigned best = 0;
    long bestDistance = -1;
    for (unsigned n = 0; n < 16; ++n) {
        const Rgba& candidate = StandardColours[n];
        const long dr = colour.R - candidate.R, dg = colour.G - candidate.G,
                   db = colour.B - candidate.B;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = n;
            bestDistance = distance;
        }
    }
    return best;
}

// How much each source pixel covers of one of the 32 target pixels along an axis.
struct Share {
    int Source;
    double Weight;
};

std::vector<Share> Shares(int target, int sourceLength) {
    const double scale = static_cast<double>(sourceLength) / Side;
    const double from = target * scale, to = (target + 1) * scale;
    std::vector<Share> shares;
    for (int s = static_cast<int>(std::floor(from)); s < sourceLength && s < to; ++s) {
        const double weight = std::min<double>(s + 1, to) - std::max<double>(s, from);
        if (weight > 0) shares.push_back({s, weight});
    }
    return shares;
}

// The picture at 32 x 32: each target pixel the average of the source
// pixels it covers, weighted by their alpha so that transparent ones add no colour.
RgbaImage ScaledTo32(const RgbaImage& source) {
    if (source.Width == Side && source.Height == Side) return source;
    RgbaImage scaled(Side, Side);
    std::vector<std::vector<Share>> columns;
    for (int x = 0; x < Side; ++x) columns.push_back(Shares(x, source.Width));
    for (int y = 0; y < Side; ++y) {
        const std::vector<Share> rows = Shares(y, source.Height);
        for (int x = 0; x < Side; ++x) {
            double area = 0, alpha = 0, red = 0, green = 0, blue = 0;
            for (const Share& row : rows)
                for (const Share& column : columns[static_cast<std::size_t>(x)]) {
                    const Rgba& pixel = source.At(column.Source, row.Source);
                    const double weight = row.Weight * column.Weight;
                    const double opacity = weight * pixel.A;
                    area += weight;
                    alpha += opacity;
                    red += opacity * pixel.R;
                    green += opacity * pixel.G;
                    blue += opacity * pixel.B;
                }
            const auto channel = [](double value) {
                return static_cast<std::uint8_t>(std::lround(std::min(value, 255.0)));
            };
            Rgba& target = scaled.At(x, y);
            target.A = channel(alpha / area);
            if (alpha > 0)
                target = {channel(red / alpha), channel(green / alpha), channel(blue / alpha), target.A};
        }
    }
    return scaled;
}

// The image to convert: 32 x 32 if there is one, else the nearest size,
// larger before smaller (scaling down keeps more), then the most colours.
std::optional<RgbaImage> BestImage(std::string_view iconFile) {
    std::optional<RgbaImage> best;
    std::tuple<int, bool, int> bestRank{};
    for (const IconEntry& entry : IconEntries(iconFile)) {
        std::optional<RgbaImage> picture = DecodeIconImage(entry.Data);
        if (!picture) continue;
        const int side = std::max(picture->Width, picture->Height);
        const std::tuple<int, bool, int> rank{std::abs(side - Side), side < Side, -entry.BitCount};
        if (!best || rank < bestRank) {
            best = std::move(picture);
            bestRank = rank;
        }
    }
    return best;
}

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int n = 0; n < bytes; ++n) out += static_cast<char>(value >> (8 * n) & 0xFF);
}

// The icon file of the launcher's form for a 32 x 32 picture.
std::string LauncherFormFile(const RgbaImage& picture) {
    std::string file;
    // The file header and its one directory entry.
    AppendLittleEndian(file, 0, 2);
    AppendLittleEndian(file, 1, 2);
    AppendLittleEndian(file, 1, 2);
    file += {static_cast<char>(Side), static_cast<char>(Side), 16, 0};
    AppendLittleEndian(file, 1, 2);   // planes
    AppendLittleEndian(file, 4, 2);   // bits per pixel
    AppendLittleEndian(file, IconImageSize, 4);
    AppendLittleEndian(file, static_cast<std::uint32_t>(IconFileSize - IconImageSize), 4);
    // The bitmap header: the height counts the colour rows and the mask rows.
    AppendLittleEndian(file, 40, 4);
    AppendLittleEndian(file, Side, 4);
    AppendLittleEndian(file, 2 * Side, 4);
    AppendLittleEndian(file, 1, 2);
    AppendLittleEndian(file, 4, 2);
    AppendLittleEndian(file, 0, 4);   // no compression
    AppendLittleEndian(file, static_cast<std::uint32_t>((ColourRowBytes + MaskRowBytes) * Side), 4);
    file.append(16, '\0');            // resolutions and colour counts
    for (const Rgba& colour : StandardColours)
        file += {static_cast<char>(colour.B), static_cast<char>(colour.G),
                 static_cast<char>(colour.R), '\0'};
    // Colour rows, then mask rows, both from the bottom; a hidden pixel is black.
    std::string colours, mask;
    for (int y = Side - 1; y >= 0; --y) {
        for (int x = 0; x < Side; x += 2) {
            unsigned pair = 0;
            for (int half = 0; half < 2; ++half) {
                const Rgba& pixel = picture.At(x + half, y);
                const unsigned index = pixel.A >= OpaqueFrom ? NearestStandardColour(pixel) : 0;
                pair |= index << (half == 0 ? 4 : 0);
            }
            colours += static_cast<char>(pair);
        }
        for (int x = 0; x < Side; x += 8) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (picture.At(x + bit, y).A < OpaqueFrom) bits |= 0x80u >> bit;
            mask += static_cast<char>(bits);
        }
    }
    return file + colours + mask;
}

}  // namespace

std::optional<std::string> LauncherIconFileFrom(std::string_view iconFile) {
    if (IsLauncherIconFile(iconFile)) return std::string(iconFile);
    std::optional<RgbaImage> picture = BestImage(iconFile);
    if (!picture) return std::nullopt;
    return LauncherFormFile(ScaledTo32(*picture));
}

std::string LauncherOwnIconFile(std::string_view launcher) {
    std::string file = LauncherFormFile(RgbaImage(Side, Side));
    file.replace(IconFileSize - IconImageSize, IconImageSize,
                 launcher.substr(LauncherIconOffset, IconImageSize));
    return file;
}

}  // namespace kv
