#include "functions/DirectorySearch.h"

namespace kv {

namespace {
constexpr std::uint32_t SpecialAttributes = FileAttribute::Hidden | FileAttribute::System |
                                            FileAttribute::Volume | FileAttribute::Directory;
}

void SearchDirectory(StatementContext& ctx, const std::string& pattern,
                     const std::function<bool()>& visit) {
    const std::uint32_t excluded = SpecialAttributes & ~std::uint32_t{ctx.AttributeMask};
    TheHost().FindFiles(pattern, [&](const DirEntry& entry) {
        if (entry.Attributes & excluded) return true;
        ctx.Search = {entry.Time, entry.Size, entry.Attributes, entry.Name, entry.ShortName};
        return visit();
    });
}

}  // namespace kv
