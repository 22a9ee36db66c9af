// FILE, CURDIR, WINDIR.
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/DirectorySearch.h"
#include "functions/FunctionHandlers.h"

namespace kv {

// The first matching entry only; the search is not continued.
void FileFunction(StatementContext& ctx, std::string& result) {
    const std::string pattern = NextArgument(ctx);
    const DirListing listing = ParseAttributeLetters(NextArgument(ctx));
    SearchDirectory(pattern, listing.AttributeMask, [&](const DirEntry& entry) {
        result = FormatDirEntry(listing, entry);
        return false;
    });
}

// "@" is the current drive, A the first; a drive that does not exist gives the
// current directory.
void CurDirFunction(StatementContext& ctx, std::string& result) {
    const char drive = UpperAsciiChar(ArgumentOrDefault(ctx, "@")[0]);
    Host& host = TheHost();
    result = drive == '@' ? host.CurrentDirectory()
                          : host.DriveDirectory(drive).value_or(host.CurrentDirectory());
}

void WinDirFunction(StatementContext& ctx, std::string& result) {
    NextArgument(ctx);
    result = TheHost().WindowsDirectory();
}

}  // namespace kv
