/*
 * Carries out the OPTION statement, whose first parameter picks a setting and whose second gives
 * its value. Plain settings go straight into the shared engine state; a style takes the value as
 * its name and reads five more parameters from the same statement. Failures are left in ErrorCode.
 */
#include "engine/Options.h"

#include "engine/EngineWords.h"
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Styles.h"
#include "engine/Utilities.h"

namespace kv {

namespace {

using EngineWords::OptionWord;

void DefineStyleFromLine(StatementContext& ctx, const std::string& name) {
    EngineState& engine = Engine();
    // An existing style wins: the statement stops here with its other parameters unread.
    if (FindStyle(name)) {
        engine.ErrorCode = Err::StyleDefined;
        return;
    }
    StyleDefinition style;
    style.Name = name;
    // Each read moves the cursor, so these reads must stay in the order the parameters are
    // written.
    style.FontName = ParameterOrDefault(ctx, "MS Sans Serif");
    style.FontSize = TextToNumber(ParameterOrDefault(ctx, "8"));
    style.Attributes = NextParameter(ctx);
    style.Background = ParameterOrDefault(ctx, "BACKGRND");
    style.Foreground = ParameterOrDefault(ctx, "FOREGRND");
    if (!DefineStyle(style)) engine.ErrorCode = Err::InvalidParameter;
}

}  // namespace

void OptionCommand(StatementContext& ctx) {
    EngineState& engine = Engine();
    const std::optional<OptionWord> option =
        FindSubKeyword(RequiredParameter(ctx), EngineWords::Option);
    std::string value = RequiredParameter(ctx);
    // Tested before the unknown word so that a missing parameter keeps its own error code; it also
    // guarantees that value[0] below exists.
    if (ErrorSet()) return;
    if (!option) {
        engine.ErrorCode = Err::InvalidListOperation;
        return;
    }
    switch (*option) {
        case OptionWord::FileName:
            // Any value but SHORT, in either case, switches short names off.
            engine.ShortFileNames = EqualsIgnoringAsciiCase(value, "SHORT");
            break;
        case OptionWord::Style: DefineStyleFromLine(ctx, value); break;
        case OptionWord::FieldSep: engine.FieldSeparator = value[0]; break;
        case OptionWord::RegBuf: engine.RegistryBufferSize = TextToNumber(value); break;
        case OptionWord::SleepTime: engine.SleepTime = TextToNumber(value); break;
    }
}

std::int32_t OptionCommandCheck(WrittenParameters& parameters) {
    const std::optional<std::string> word = parameters.Required();
    parameters.Required();
    return SubCommandOutcome(parameters, word, EngineWords::Option, Err::InvalidListOperation);
}

}  // namespace kv
