#include "ide/IconFile.h"

#include <cstdint>

#include "ide/PngImage.h"

namespace kv {

namespace {

std::uint32_t Word(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Long(std::string_view bytes, std::size_t at) {
    return Word(bytes, at) | Word(bytes, at + 2) << 16;
}

constexpr std::size_t FileHeaderSize = 6, EntrySize = 16, BitmapHeaderSize = 40;

std::size_t Stride(std::size_t width, std::size_t bits) { return (width * bits + 31) / 32 * 4; }

// A bitmap image: the header, a palette for 8 bits or fewer, the colour
// rows and the mask rows, both from the bottom.
class BitmapImage {
public:
    // The image's layout, or nothing when its header or size does not hold.
    static std::optional<BitmapImage> Read(std::string_view image) {
        if (image.size() < BitmapHeaderSize) return std::nullopt;
        BitmapImage bitmap(image);
        const std::size_t headerSize = Long(image, 0);
        const auto width = static_cast<std::int32_t>(Long(image, 4));
        const auto doubleHeight = static_cast<std::int32_t>(Long(image, 8));
        const std::size_t bits = Word(image, 14);
        const std::uint32_t compression = Long(image, 16);
        const bool knownDepth =
            bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
        if (headerSize < BitmapHeaderSize || headerSize > image.size() || compression != 0 ||
            !knownDepth || width <= 0 || width > LargestImageSide || doubleHeight < 2 ||
            doubleHeight / 2 > LargestImageSide)
            return std::nullopt;
        bitmap.bits_ = bits;
        bitmap.width_ = static_cast<std::size_t>(width);
        bitmap.height_ = static_cast<std::size_t>(doubleHeight / 2);
        const std::size_t fullPalette = bits <= 8 ? std::size_t{1} << bits : 0;
        const std::size_t used = Long(image, 32);
        bitmap.paletteSize_ = used > 0 && used < fullPalette ? used : fullPalette;
        bitmap.palette_ = headerSize;
        bitmap.colourRows_ = bitmap.palette_ + 4 * bitmap.paletteSize_;
        bitmap.maskRows_ = bitmap.colourRows_ + Stride(bitmap.width_, bits) * bitmap.height_;
        if (bitmap.maskRows_ > image.size()) return std::nullopt;
        // A mask that is not there hides nothing.
        bitmap.hasMask_ = bitmap.maskRows_ + Stride(bitmap.width_, 1) * bitmap.height_ <= image.size();
        return bitmap;
    }

    RgbaImage Picture() const {
        RgbaImage picture(static_cast<int>(width_), static_cast<int>(height_));
        bool anyAlpha = false;
        for (std::size_t y = 0; y < height_; ++y)
            for (std::size_t x = 0; x < width_; ++x) {
                Rgba& pixel = picture.At(static_cast<int>(x), static_cast<int>(y));
                pixel = Colour(x, y);
                anyAlpha = anyAlpha || pixel.A != 0;
            }
        // 32-bit images carry their own alpha; one that is all zero relies on the mask.
        if (bits_ == 32 && anyAlpha) return picture;
        for (std::size_t y = 0; y < height_; ++y)
            for (std::size_t x = 0; x < width_; ++x)
                picture.At(static_cast<int>(x), static_cast<int>(y)).A = Masked(x, y) ? 0 : 255;
        return picture;
    }

private:
    explicit BitmapImage(std::string_view image) : image_(image) {}

    std::string_view image_;
    std::size_t width_ = 0, height_ = 0, bits_ = 0, paletteSize_ = 0;
    std::size_t palette_ = 0, colourRows_ = 0, maskRows_ = 0;
    bool hasMask_ = false;

    std::uint8_t Byte(std::size_t at) const { return static_cast<std::uint8_t>(image_[at]); }

    // The colour of the pixel (x, y), counted from the top.
    Rgba Colour(std::size_t x, std::size_t y) const {
        const std::size_t row = colourRows_ + Stride(width_, bits_) * (height_ - 1 - y);
        switch (bits_) {
            case 32: {
                const std::size_t at = row + 4 * x;
                return {Byte(at + 2), Byte(at + 1), Byte(at), Byte(at + 3)};
            }
            case 24: {
                const std::size_t at = row + 3 * x;
                return {Byte(at + 2), Byte(at + 1), Byte(at), 0};
            }
            case 16: {
                const std::uint32_t value = Word(image_, row + 2 * x);
                const auto five = [](std::uint32_t v) { return static_cast<std::uint8_t>(v * 255 / 31); };
                return {five(value >> 10 & 31), five(value >> 5 & 31), five(value & 31), 0};
            }
            default: {
                const std::size_t bit = x * bits_;
                const unsigned index =
                    Byte(row + bit / 8) >> (8 - bits_ - bit % 8) & ((1u << bits_) - 1);
                if (index >= paletteSize_) return {};
                const std::size_t at = palette_ + 4 * index;
                return {Byte(at + 2), Byte(at + 1), Byte(at), 0};
            }
        }
    }
    bool Masked(std::size_t x, std::size_t y) const {
        if (!hasMask_) return false;
        const std::size_t row = maskRows_ + Stride(width_, 1) * (height_ - 1 - y);
        return (Byte(row + x / 8) >> (7 - x % 8) & 1) != 0;
    }
};

}  // namespace

std::vector<IconEntry> IconEntries(std::string_view iconFile) {
    std::vector<IconEntry> entries;
    if (iconFile.size() < FileHeaderSize || Word(iconFile, 0) != 0 || Word(iconFile, 2) != 1)
        return entries;
    const std::size_t count = Word(iconFile, 4);
    if (iconFile.size() < FileHeaderSize + count * EntrySize) return entries;
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t entry = FileHeaderSize + n * EntrySize;
        const std::size_t size = Long(iconFile, entry + 8), offset = Long(iconFile, entry + 12);
        if (offset > iconFile.size() || size > iconFile.size() - offset || size == 0) continue;
        const auto side = [](unsigned char value) { return value == 0 ? 256 : int{value}; };
        const unsigned colourCount = static_cast<unsigned char>(iconFile[entry + 2]);
        int bits = static_cast<int>(Word(iconFile, entry + 6));
        if (bits == 0) bits = colourCount == 0 ? 8 : colourCount <= 2 ? 1 : colourCount <= 16 ? 4 : 8;
        entries.push_back({side(static_cast<unsigned char>(iconFile[entry])),
                           side(static_cast<unsigned char>(iconFile[entry + 1])), bits,
                           iconFile.substr(offset, size)});
    }
    return entries;
}

std::optional<RgbaImage> DecodeIconImage(std::string_view image) {
    if (IsPng(image)) return DecodePng(image);
    std::optional<BitmapImage> bitmap = BitmapImage::Read(image);
    if (!bitmap) return std::nullopt;
    return bitmap->Picture();
}

}  // namespace kv
