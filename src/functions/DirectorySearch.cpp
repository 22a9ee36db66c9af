/*
 * Puts an attribute filter between the host's file search and the caller's visitor.
 */
#include "functions/DirectorySearch.h"

#include "host/Host.h"

namespace kv {

namespace {
constexpr std::uint32_t SpecialAttributes = FileAttribute::Hidden | FileAttribute::System |
                                            FileAttribute::Volume | FileAttribute::Directory;
}

void SearchDirectory(const std::string& pattern, std::uint16_t attributeMask,
                     const std::function<bool(const DirEntry&)>& visit) {
    const std::uint32_t excluded = SpecialAttributes & ~std::uint32_t{attributeMask};
    TheHost().FindFiles(pattern, [&](const DirEntry& entry) {
        // An excluded entry answers true, which continues the search without a visit. A hidden
        // directory needs both bits in the mask.
        return (entry.Attributes & excluded) != 0 || visit(entry);
    });
}

}  // namespace kv
