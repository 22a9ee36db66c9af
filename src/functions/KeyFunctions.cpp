// KEY, ALT, CTRL, SHIFT: texts of key bytes for sending keys to windows.
#include <string_view>

#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"
#include "functions/FunctionWords.h"

namespace kv {

namespace {

constexpr int FirstFunctionKey = 228;   // F1
constexpr int FirstEditingKey = 240;    // HOME

void Enclose(StatementContext& ctx, std::string& result, unsigned char press,
             unsigned char release) {
    result.assign(1, static_cast<char>(press));
    result += NextArgument(ctx);
    result += static_cast<char>(release);
}

}  // namespace

void KeyFunction(StatementContext& ctx, std::string& result) {
    result.assign(1, ' ');
    const std::string name = UpperAscii(NextArgument(ctx));
    int code;
    if (!name.empty() && name[0] == 'F') {
        code = TextToNumber(name.substr(1, 2)) + FirstFunctionKey - 1;
        if (code >= FirstEditingKey) code = 0;
    } else {
        // A name counts for the key whose field it is found in, by the
        // fields' rule; one found nowhere is HOME.
        using FunctionWords::EditingKeys;
        code = FirstEditingKey + static_cast<int>(EditingKeys.FieldAt(EditingKeys.Position(name)));
    }
    if (code < 1) {
        Engine().ErrorCode = Err::InvalidArgument;
        return;
    }
    result.assign(1, static_cast<char>(code));
}

void AltFunction(StatementContext& ctx, std::string& result) { Enclose(ctx, result, 254, 255); }
void CtrlFunction(StatementContext& ctx, std::string& result) { Enclose(ctx, result, 252, 253); }
void ShiftFunction(StatementContext& ctx, std::string& result) { Enclose(ctx, result, 250, 251); }

}  // namespace kv
