// ENV, INIREAD.
#include "engine/Errors.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"

namespace kv {

namespace {
// The longest text INIREAD gives, value or default.
constexpr std::size_t MaxIniTextLength = 255;
}

// An unset variable gives the empty text.
void EnvFunction(StatementContext& ctx, std::string& result) {
    result = TheHost().EnvironmentVariable(NextArgument(ctx)).value_or(std::string());
}

void IniReadFunction(StatementContext& ctx, std::string& result) {
    const std::string section = ArgumentOrDefault(ctx, "Scripts");
    const std::string key = NextArgument(ctx);
    const std::string defaultValue = NextArgument(ctx);
    if (key.empty()) {
        Engine().ErrorCode = Err::MissingArgument;
        return;
    }
    result = TheHost()
                 .ReadIniString(Engine().IniFileName, section, key, defaultValue)
                 .substr(0, MaxIniTextLength);
}

}  // namespace kv
