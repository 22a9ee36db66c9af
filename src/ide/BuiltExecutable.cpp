#include "ide/BuiltExecutable.h"

#include <algorithm>

#include "ide/Scramble.h"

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

std::string ScrambledReservedBlock() {
    std::string block(ReservedBlockSize, '\0');
    Scramble(block.data(), static_cast<std::int32_t>(block.size()));
    return block;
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
    image += ScrambledReservedBlock();
    std::string text(scriptText);
    text += '\0';
    Scramble(text.data(), static_cast<std::int32_t>(text.size()));
    return image + text;
}

BuiltImageRead ReadBuiltImage(std::string_view bytes, std::string& scriptText) {
    if (!bytes.starts_with("MZ")) return BuiltImageRead::Script;
    if (bytes.size() <= ScriptTextOffset) return BuiltImageRead::TooShort;
    if (bytes.substr(LauncherSize, ReservedBlockSize) != ScrambledReservedBlock())
        return BuiltImageRead::NotBuilt;
    std::string text(bytes.substr(ScriptTextOffset));
    Scramble(text.data(), static_cast<std::int32_t>(text.size()));
    // The editor's text holds no NUL byte: only the last one belongs.
    if (text.find('\0') != text.size() - 1) return BuiltImageRead::TextDamaged;
    text.pop_back();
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
        case BuiltImageRead::Script:
        case BuiltImageRead::Built:
            break;
    }
    return {};
}

}  // namespace kv
