#include "ide/BuiltExecutable.h"

#include <algorithm>
#include <optional>

#include "ide/Scramble.h"
#include "support/Crc32.h"

namespace kv {

namespace {

constexpr std::size_t IconFileImageOffset = 22;
// From the upper half of the icon file's image offset on.
constexpr std::size_t IconPatchSource = IconFileImageOffset - 2;
constexpr std::size_t IconPatchOffset = LauncherIconOffset - 2;

std::uint16_t Word(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Long(std::string_view bytes, std::size_t at) {
    return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

std::string Scrambled(std::string bytes) {
    Scramble(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return bytes;
}

std::string ReservedBlockFor(std::string_view scriptText) {
    std::string block(ReservedBlockSize, '\0');
    block.replace(ChecksumTagOffset, ChecksumTag.size(), ChecksumTag);
    const std::uint32_t checksum = Crc32(scriptText);
    for (std::size_t k = 0; k < 4; ++k)
        block[ChecksumOffset + k] = static_cast<char>(checksum >> (8 * k) & 0xFF);
    return block;
}

// The checksum the reserved block holds; nothing for the zeros of an older
// build. False when it is neither.
bool ReadReservedBlock(std::string_view scrambled, std::optional<std::uint32_t>& checksum) {
    const std::string block = Scrambled(std::string(scrambled));
    const std::string_view zeros = std::string_view(block).substr(0, ChecksumTagOffset);
    if (zeros.find_first_not_of('\0') != std::string_view::npos) return false;
    if (block.substr(ChecksumTagOffset) == std::string(8, '\0')) {
        checksum.reset();
        return true;
    }
    if (block.substr(ChecksumTagOffset, ChecksumTag.size()) != ChecksumTag) return false;
    checksum = Long(block, ChecksumOffset);
    return true;
}

}  // namespace

bool IsLauncherIconFile(std::string_view bytes) {
    if (bytes.size() != IconFileSize) return false;
    const bool header = Word(bytes, 0) == 0 && Word(bytes, 2) == 1 && Word(bytes, 4) == 1;
    const bool entry = bytes[6] == 32 && bytes[7] == 32 && Long(bytes, 14) == IconImageSize &&
                       Long(bytes, 18) == IconFileImageOffset;
    const std::size_t image = IconFileImageOffset;
    const bool bitmap = Long(bytes, image) == 40 && Long(bytes, image + 4) == 32 &&
                        Long(bytes, image + 8) == 64 && Word(bytes, image + 14) == 4;
    return header && entry && bitmap;
}

std::string BuildExecutableImage(std::string_view launcher, std::string_view iconFile,
                                 std::string_view scriptText) {
    std::string image(launcher);
    if (!iconFile.empty())
        std::copy(iconFile.begin() + IconPatchSource, iconFile.end(),
                  image.begin() + IconPatchOffset);
    image += Scrambled(ReservedBlockFor(scriptText));
    std::string text(scriptText);
    text += '\0';
    return image + Scrambled(std::move(text));
}

BuiltImageRead ReadBuiltImage(std::string_view bytes, std::string& scriptText) {
    if (!bytes.starts_with("MZ")) return BuiltImageRead::Script;
    if (bytes.size() <= ScriptTextOffset) return BuiltImageRead::TooShort;
    std::optional<std::uint32_t> checksum;
    if (!ReadReservedBlock(bytes.substr(LauncherSize, ReservedBlockSize), checksum))
        return BuiltImageRead::NotBuilt;
    std::string text = Scrambled(std::string(bytes.substr(ScriptTextOffset)));
    // The editor's text holds no NUL byte: only the last one belongs.
    if (text.find('\0') != text.size() - 1) return BuiltImageRead::TextDamaged;
    text.pop_back();
    if (checksum && Crc32(text) != *checksum) return BuiltImageRead::ChecksumMismatch;
    scriptText = std::move(text);
    return BuiltImageRead::Built;
}

std::string BuiltImageProblem(BuiltImageRead read) {
    switch (read) {
        case BuiltImageRead::TooShort:
            return "The file is a program too short to hold a script: the executable is "
                   "incomplete.";
        case BuiltImageRead::NotBuilt:
            return "The file is a program, not a script or an executable built from one.";
        case BuiltImageRead::TextDamaged:
            return "The script inside the file is damaged: its text does not end where it should.";
        case BuiltImageRead::ChecksumMismatch:
            return "The script inside the file is damaged: its text is not the one it was built "
                   "with (the checksum differs).";
        case BuiltImageRead::Script:
        case BuiltImageRead::Built:
            break;
    }
    return {};
}

}  // namespace kv
