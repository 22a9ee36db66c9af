#include "ide/PngImage.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "support/Crc32.h"

namespace kv {

namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Header {
    std::uint32_t Width = 0, Height = 0;
    int BitDepth = 0, ColourType = 0;
    bool Interlaced = false;

    int Channels() const {
        switch (ColourType) {
            case 0: return 1;   // grey
            case 2: return 3;   // red, green, blue
            case 3: return 1;   // palette index
            case 4: return 2;   // grey, alpha
            case 6: return 4;   // red, green, blue, alpha
            default: return 0;
        }
    }
    bool Valid() const {
        const bool depth = ColourType == 0   ? BitDepth == 1 || BitDepth == 2 || BitDepth == 4 ||
                                                 BitDepth == 8 || BitDepth == 16
                           : ColourType == 3 ? BitDepth == 1 || BitDepth == 2 || BitDepth == 4 ||
                                                 BitDepth == 8
                                             : BitDepth == 8 || BitDepth == 16;
        return Channels() > 0 && depth && Width > 0 && Height > 0 &&
               Width <= LargestImageSide && Height <= LargestImageSide;
    }
    std::size_t RowBytes(std::uint32_t width) const {
        return (static_cast<std::size_t>(width) * Channels() * BitDepth + 7) / 8;
    }
    // The distance of the byte a filter compares with: a whole pixel, at least one byte.
    std::size_t FilterStep() const {
        return std::max<std::size_t>(1, static_cast<std::size_t>(Channels()) * BitDepth / 8);
    }
};

// Everything the picture needs from the chunks.
struct Chunks {
    Header Head;
    std::string Palette;        // red, green, blue for each entry
    std::string Transparency;   // tRNS as stored
    std::string Compressed;     // the IDAT chunks' data, joined
};

std::optional<Chunks> ReadChunks(std::string_view bytes) {
    Chunks chunks;
    bool haveHeader = false, ended = false;
    std::size_t at = Signature.size();
    while (!ended) {
        if (bytes.size() - at < 12) return std::nullopt;
        const std::uint32_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        const std::uint32_t crc = BigEndian32(bytes, at + 8 + length);
        if (Crc32(typeAndData) != crc) return std::nullopt;
        const std::string_view type = typeAndData.substr(0, 4);
        const std::string_view data = typeAndData.substr(4);
        if (type == "IHDR") {
            if (length != 13) return std::nullopt;
            Header& head = chunks.Head;
            head.Width = BigEndian32(data, 0);
            head.Height = BigEndian32(data, 4);
            head.BitDepth = static_cast<unsigned char>(data[8]);
            head.ColourType = static_cast<unsigned char>(data[9]);
            head.Interlaced = data[12] == 1;
            if (data[10] != 0 || data[11] != 0 || static_cast<unsigned char>(data[12]) > 1 ||
                !head.Valid())
                return std::nullopt;
            haveHeader = true;
        } else if (!haveHeader) {
            return std::nullopt;   // IHDR comes first
        } else if (type == "PLTE") {
            if (length % 3 != 0 || length > 3 * 256) return std::nullopt;
            chunks.Palette = data;
        } else if (type == "tRNS") {
            chunks.Transparency = data;
        } else if (type == "IDAT") {
            chunks.Compressed += data;
        } else if (type == "IEND") {
            ended = true;
        } else if ((static_cast<unsigned char>(type[0]) & 0x20) == 0) {
            return std::nullopt;   // a critical chunk this reader does not know
        }
        at += 12 + length;
    }
    if (!haveHeader || (chunks.Head.ColourType == 3 && chunks.Palette.empty()))
        return std::nullopt;
    return chunks;
}

// Inflates exactly `size` bytes, or nothing.
std::optional<std::string> Inflate(const std::string& compressed, std::size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

std::uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the filter of each row in place; `rows` starts with each row's filter byte.
bool Unfilter(std::string& rows, std::size_t rowBytes, std::uint32_t height, std::size_t step) {
    std::string previous(rowBytes, '\0');
    for (std::uint32_t y = 0; y < height; ++y) {
        char* row = rows.data() + y * (rowBytes + 1);
        const int filter = static_cast<unsigned char>(row[0]);
        auto* line = reinterpret_cast<std::uint8_t*>(row + 1);
        const auto* up = reinterpret_cast<const std::uint8_t*>(previous.data());
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= step ? line[i - step] : 0;
            const int upLeft = i >= step ? up[i - step] : 0;
            switch (filter) {
                case 0: break;
                case 1: line[i] = static_cast<std::uint8_t>(line[i] + left); break;
                case 2: line[i] = static_cast<std::uint8_t>(line[i] + up[i]); break;
                case 3: line[i] = static_cast<std::uint8_t>(line[i] + (left + up[i]) / 2); break;
                case 4: line[i] = static_cast<std::uint8_t>(line[i] + Paeth(left, up[i], upLeft)); break;
                default: return false;
            }
        }
        previous.assign(row + 1, rowBytes);
    }
    return true;
}

class PixelReader {
public:
    explicit PixelReader(const Chunks& chunks) : chunks_(chunks), head_(chunks.Head) {}

    // The pixel at column x of an unfiltered row.
    Rgba Pixel(const std::uint8_t* row, std::uint32_t x) const {
        const int channels = head_.Channels();
        std::array<unsigned, 4> raw{};
        for (int c = 0; c < channels; ++c) raw[c] = Sample(row, x * channels + c);
        switch (head_.ColourType) {
            case 0: {
                const std::uint8_t grey = ToByte(raw[0]);
                return {grey, grey, grey, IsTransparentKey(raw, 1) ? std::uint8_t{0} : std::uint8_t{255}};
            }
            case 2:
                return {ToByte(raw[0]), ToByte(raw[1]), ToByte(raw[2]),
                        IsTransparentKey(raw, 3) ? std::uint8_t{0} : std::uint8_t{255}};
            case 3: return PaletteEntry(raw[0]);
            case 4: return {ToByte(raw[0]), ToByte(raw[0]), ToByte(raw[0]), ToByte(raw[1])};
            default: return {ToByte(raw[0]), ToByte(raw[1]), ToByte(raw[2]), ToByte(raw[3])};
        }
    }

private:
    const Chunks& chunks_;
    const Header& head_;

    // The index-th sample of the row, at the picture's bit depth.
    unsigned Sample(const std::uint8_t* row, std::size_t index) const {
        const int depth = head_.BitDepth;
        if (depth == 16) return static_cast<unsigned>(row[2 * index] << 8 | row[2 * index + 1]);
        if (depth == 8) return row[index];
        const std::size_t bit = index * depth;
        const int shift = 8 - depth - static_cast<int>(bit % 8);
        return (row[bit / 8] >> shift) & ((1u << depth) - 1);
    }
    std::uint8_t ToByte(unsigned sample) const {
        const int depth = head_.BitDepth;
        if (depth == 16) return static_cast<std::uint8_t>(sample >> 8);
        if (head_.ColourType == 3) return static_cast<std::uint8_t>(sample);
        return static_cast<std::uint8_t>(sample * 255 / ((1u << depth) - 1));
    }
    // tRNS of a grey or colour picture: the one colour, at full depth, that is transparent.
    bool IsTransparentKey(const std::array<unsigned, 4>& raw, int channels) const {
        const std::string& key = chunks_.Transparency;
        if (key.size() != static_cast<std::size_t>(2 * channels)) return false;
        for (int c = 0; c < channels; ++c) {
            const unsigned wanted = static_cast<unsigned>(
                static_cast<unsigned char>(key[2 * c]) << 8 | static_cast<unsigned char>(key[2 * c + 1]));
            if (wanted != raw[c]) return false;
        }
        return true;
    }
    Rgba PaletteEntry(unsigned index) const {
        const std::string& palette = chunks_.Palette;
        if (3 * index + 2 >= palette.size()) return {};
        const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(palette[at]); };
        const std::uint8_t alpha = index < chunks_.Transparency.size()
                                       ? static_cast<std::uint8_t>(chunks_.Transparency[index])
                                       : std::uint8_t{255};
        return {byte(3 * index), byte(3 * index + 1), byte(3 * index + 2), alpha};
    }
};

struct Pass {
    std::uint32_t X, Y, StepX, StepY;
};
constexpr Pass WholePicture[] = {{0, 0, 1, 1}};
constexpr Pass Adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::uint32_t PassSize(std::uint32_t whole, std::uint32_t start, std::uint32_t step) {
    return whole > start ? (whole - start + step - 1) / step : 0;
}

}  // namespace

bool IsPng(std::string_view bytes) { return bytes.starts_with(Signature); }

std::optional<RgbaImage> DecodePng(std::string_view bytes) {
    if (!IsPng(bytes)) return std::nullopt;
    std::optional<Chunks> chunks = ReadChunks(bytes);
    if (!chunks) return std::nullopt;
    const Header& head = chunks->Head;
    std::span<const Pass> passes = head.Interlaced ? std::span<const Pass>(Adam7)
                                                   : std::span<const Pass>(WholePicture);
    std::size_t total = 0;
    for (const Pass& pass : passes) {
        const std::uint32_t width = PassSize(head.Width, pass.X, pass.StepX);
        if (width > 0) total += PassSize(head.Height, pass.Y, pass.StepY) * (head.RowBytes(width) + 1);
    }
    std::optional<std::string> data = Inflate(chunks->Compressed, total);
    if (!data) return std::nullopt;

    RgbaImage image(static_cast<int>(head.Width), static_cast<int>(head.Height));
    const PixelReader reader(*chunks);
    std::size_t at = 0;
    for (const Pass& pass : passes) {
        const std::uint32_t width = PassSize(head.Width, pass.X, pass.StepX);
        const std::uint32_t height = PassSize(head.Height, pass.Y, pass.StepY);
        if (width == 0 || height == 0) continue;
        const std::size_t rowBytes = head.RowBytes(width);
        std::string rows = data->substr(at, height * (rowBytes + 1));
        at += rows.size();
        if (!Unfilter(rows, rowBytes, height, head.FilterStep())) return std::nullopt;
        for (std::uint32_t y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint8_t*>(rows.data() + y * (rowBytes + 1) + 1);
            for (std::uint32_t x = 0; x < width; ++x)
                image.At(static_cast<int>(pass.X + x * pass.StepX),
                         static_cast<int>(pass.Y + y * pass.StepY)) = reader.Pixel(row, x);
        }
    }
    return image;
}

}  // namespace kv
