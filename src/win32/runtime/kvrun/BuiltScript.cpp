#include "win32/runtime/kvrun/BuiltScript.h"

#include "ide/BuiltExecutable.h"

namespace kv {

std::optional<std::string> ScriptTextOfFile(std::string bytes, std::string& reason) {
    std::string text;
    switch (BuiltImageRead read = ReadBuiltImage(bytes, text)) {
        case BuiltImageRead::Script:
            return bytes;
        case BuiltImageRead::Built:
            return text;
        default:
            reason = BuiltImageProblem(read);
            return std::nullopt;
    }
}

}  // namespace kv
