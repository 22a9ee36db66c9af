// INIFILE: choosing the run's INI file and writing keys into it.
#include "engine/Readers.h"
#include "hostcmds/HostCommandWords.h"
#include "hostcmds/HostCommands.h"
#include "hostcmds/SubCommand.h"

namespace kv {

namespace {

using HostCommandWords::IniFileWord;

const std::string DefaultSection = "Scripts";

// 'INIFILE OPEN,<file>': the name is kept exactly as given; the system's
// profile rules decide where a name without a directory lives.
void IniOpen(StatementContext& ctx) {
    const std::string file = RequiredParameter(ctx);
    if (ErrorSet()) return;
    Engine().IniFileName = file;
}

// 'INIFILE WRITE,[<section>],<key>[,<value>]': creates the file, section and
// key as needed; the outcome is not reported.
void IniWrite(StatementContext& ctx) {
    const std::string section = ParameterOrDefault(ctx, DefaultSection);
    const std::string key = RequiredParameter(ctx);
    const std::string value = NextParameter(ctx);
    if (ErrorSet()) return;
    TheHost().WriteIniString(Engine().IniFileName, section, key, value);
}

}  // namespace

void IniFileCommand(StatementContext& ctx) {
    const std::optional<IniFileWord> sub =
        SubCommand(RequiredParameter(ctx), HostCommandWords::IniFile);
    if (!sub) return;
    switch (*sub) {
        case IniFileWord::Open: IniOpen(ctx); break;
        case IniFileWord::Write: IniWrite(ctx); break;
    }
}

std::int32_t IniFileCommandCheck(WrittenParameters& parameters) {
    return SubCommandOutcome(parameters, parameters.Required(), HostCommandWords::IniFile,
                             Err::InvalidParameter);
}

}  // namespace kv
