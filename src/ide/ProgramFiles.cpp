/*
 * Keeps the path through its last separator, so "C:\A\x.exe" yields "C:\A\" and "C:x.exe" yields
 * "C:" before the name.
 */
#include "ide/ProgramFiles.h"

namespace kv {

std::string BesideProgram(std::string_view programPath, std::string_view fileName) {
    std::size_t folderEnd = programPath.find_last_of("\\/:");
    if (folderEnd == std::string_view::npos) return std::string(fileName);
    return std::string(programPath.substr(0, folderEnd + 1)) + std::string(fileName);
}

}  // namespace kv
