// A built executable's bytes: the launcher (with the chosen icon copied over
// its own), a scrambled reserved block of 96 bytes that holds the script
// text's checksum, then the script's text and a NUL byte, scrambled as one
// block. The builders write it; KVRUN.EXE reads the script back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

inline constexpr std::size_t LauncherSize = 9216;
// The launcher's 32 x 32, 16-colour icon image, with two zero bytes before it.
inline constexpr std::size_t LauncherIconOffset = 8372;
inline constexpr std::size_t IconImageSize = 744;
inline constexpr std::size_t ReservedBlockSize = 96;
// The reserved block before it is scrambled: zeros, then in its last eight
// bytes the tag "CRC1" and the CRC-32 of the script's text (without its NUL),
// least significant byte first. Executables built before it was kept have
// zeros throughout.
inline constexpr std::string_view ChecksumTag = "CRC1";
inline constexpr std::size_t ChecksumTagOffset = ReservedBlockSize - 8;
inline constexpr std::size_t ChecksumOffset = ReservedBlockSize - 4;
inline constexpr std::size_t ScriptTextOffset = LauncherSize + ReservedBlockSize;

// An icon file of the one form whose image fits the launcher's: a header,
// one directory entry (32 x 32, 4 bits per pixel) and the image at 22.
inline constexpr std::size_t IconFileSize = 766;
bool IsLauncherIconFile(std::string_view bytes);

// The whole executable. iconFile is empty for the launcher's own icon, or an
// icon file of the form above: its bytes from 20 on (the upper half of the
// image's offset, zero, then the image) go over the launcher's from 8370.
std::string BuildExecutableImage(std::string_view launcher, std::string_view iconFile,
                                 std::string_view scriptText);

enum class BuiltImageRead {
    Script,            // not a program: the bytes are the script itself
    Built,             // a built executable; its text is the script
    TooShort,          // a program too short to hold a script
    NotBuilt,          // a program, but no built executable
    TextDamaged,       // its text does not end with the NUL byte
    ChecksumMismatch,  // its text is not the one its checksum was taken of
};

// What a file that KVRUN.EXE is given holds. The launcher's own bytes are not
// compared, since an updated launcher must still read older executables:
// a built one is a program ("MZ") whose reserved block is the scrambled
// zeros with the checksum, or, from an older build, without one.
BuiltImageRead ReadBuiltImage(std::string_view bytes, std::string& scriptText);

// Why such a file is refused; empty for Script and Built.
std::string BuiltImageProblem(BuiltImageRead read);

}  // namespace kv
