#include "engine/Options.h"

#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Styles.h"
#include "engine/Utilities.h"

namespace kv {

namespace {

const std::string OptionNames = "FILENAMESTYLEFIELDSEPREGBUFSLEEPTIME";

enum OptionPosition { FileNameOption = 1, StyleOption = 9, FieldSepOption = 14,
                      RegBufOption = 22, SleepTimeOption = 28 };

void DefineStyleFromLine(StatementContext& ctx, const std::string& name) {
    EngineState& engine = Engine();
    if (FindStyle(name)) {
        engine.ErrorCode = Err::StyleDefined;
        return;
    }
    std::string font = ParameterOrDefault(ctx, "MS Sans Serif");
    std::int32_t size = TextToNumber(ParameterOrDefault(ctx, "8"));
    std::string attributes = NextParameter(ctx);
    std::string background = ParameterOrDefault(ctx, "BACKGRND");
    std::string foreground = ParameterOrDefault(ctx, "FOREGRND");
    if (!DefineStyle(name, background, foreground, attributes, size, font))
        engine.ErrorCode = Err::InvalidParameter;
}

}  // namespace

void OptionCommand(StatementContext& ctx) {
    EngineState& engine = Engine();
    std::int32_t position = FindSubKeyword(RequiredParameter(ctx), OptionNames);
    std::string value = RequiredParameter(ctx);
    if (engine.ErrorCode != 0) return;
    switch (position) {
        case FileNameOption: engine.ShortFileNames = UpperAscii(value) == "SHORT"; break;
        case StyleOption: DefineStyleFromLine(ctx, value); break;
        case FieldSepOption: engine.FieldSeparator = value[0]; break;
        case RegBufOption: engine.RegistryBufferSize = TextToNumber(value); break;
        case SleepTimeOption: engine.SleepTime = TextToNumber(value); break;
        default: engine.ErrorCode = Err::InvalidListOperation; break;
    }
}

}  // namespace kv
