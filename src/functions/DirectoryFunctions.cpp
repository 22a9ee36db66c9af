// FILE, CURDIR, WINDIR.
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/DirectorySearch.h"
#include "functions/FunctionHandlers.h"

namespace kv {

// The first matching entry only; the search is not continued.
void FileFunction(StatementContext& ctx, std::string& result) {
    const std::string pattern = NextArgument(ctx);
    ParseAttributeLetters(ctx, NextArgument(ctx));
    SearchDirectory(ctx, pattern, [&] {
        result = FormatDirEntry(ctx);
        return false;
    });
}

// "@" is the current drive, A the first; a drive that does not exist gives the
// current directory.
void CurDirFunction(StatementContext& ctx, std::string& result) {
    char drive = ArgumentOrDefault(ctx, "@")[0];
    if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
    Host& host = TheHost();
    result = drive == '@' ? host.CurrentDirectory()
                          : host.DriveDirectory(drive).value_or(host.CurrentDirectory());
}

void WinDirFunction(StatementContext& ctx, std::string& result) {
    NextArgument(ctx);
    result = TheHost().WindowsDirectory();
}

}  // namespace kv
