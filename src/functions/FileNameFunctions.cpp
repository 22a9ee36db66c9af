// NAME, EXT, PATH, SHORTNAME: parts and forms of a path.
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"

namespace kv {

namespace {

// A longer extension is cut, so "page.html" gives "htm".
constexpr std::size_t MaxExtensionLength = 3;

// Where the last path component starts: behind the last "\" or ":".
std::size_t ComponentStart(const std::string& path) {
    // For "C:\a\b.txt" this gives 5. A path that ends on a separator gives its own length, and the
    // component is then empty.
    const std::size_t separator = path.find_last_of("\\:");
    return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

void NameFunction(StatementContext& ctx, std::string& result) {
    const std::string path = NextArgument(ctx);
    const std::string component = path.substr(ComponentStart(path));
    // NAME cuts at the first point and EXT at the last: "a.b.txt" gives "a" and "txt". Without a
    // point both leave result empty.
    const std::size_t point = component.find('.');
    if (point != std::string::npos) result = component.substr(0, point);
}

void ExtFunction(StatementContext& ctx, std::string& result) {
    const std::string path = NextArgument(ctx);
    const std::string component = path.substr(ComponentStart(path));
    const std::size_t point = component.rfind('.');
    if (point != std::string::npos) result = component.substr(point + 1, MaxExtensionLength);
}

void PathFunction(StatementContext& ctx, std::string& result) {
    const std::string path = NextArgument(ctx);
    // The closing separator stays, so PATH's result followed by the last component is the whole
    // path again.
    result = path.substr(0, ComponentStart(path));
}

void ShortNameFunction(StatementContext& ctx, std::string& result) {
    result = ShortFileName(NextArgument(ctx));
}

}  // namespace kv
