// WINEXISTS, WINPOS.
#include "automation/TargetWindow.h"
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"

namespace kv {

void WinExistsFunction(StatementContext& ctx, std::string& result) {
    // When no window is found the result is left alone; OkFlag and ErrorCode are not set here.
    if (FindTargetWindow(NextArgument(ctx)) != 0) result = "1";
}

// Fields L, T, W, H and S of the window; a wrong letter sets error 13 and ends
// the fields.
void WinPosFunction(StatementContext& ctx, std::string& result) {
    const WindowHandle window = FindTargetWindow(NextArgument(ctx));
    const std::string letters = UpperAscii(NextArgument(ctx));
    EngineState& engine = Engine();
    // Serves as the mark for "no field read yet"; OkFlag is worked out from it at the end.
    std::int64_t value = NotANumber;
    // The system is asked only when there is a window and at least one letter; otherwise no field
    // is written.
    const std::optional<WindowRect> rect =
        window != 0 && !letters.empty() ? TheHost().WindowRectangle(window) : std::nullopt;
    if (rect) {
        for (std::size_t k = 0; k < letters.size(); ++k) {
            bool known = true;
            switch (letters[k]) {
                case 'L': value = rect->Left; break;
                case 'T': value = rect->Top; break;
                // Widened before subtracting, so extreme coordinates cannot overflow. Left -8 and
                // Right 1928 give 1936.
                case 'W': value = std::int64_t{rect->Right} - rect->Left; break;
                case 'H': value = std::int64_t{rect->Bottom} - rect->Top; break;
                case 'S': value = TheHost().WindowShowState(window); break;
                default: known = false; break;
            }
            if (known)
                result += std::to_string(value);
            else
                engine.ErrorCode = Err::InvalidArgument;
            // Runs before the error check, so a wrong letter with more letters after it still adds
            // its separator before the loop ends.
            if (k + 1 < letters.size()) result += engine.FieldSeparator;
            if (ErrorSet()) break;
        }
    }
    // True once any field has been read, even if a later letter was wrong; false when the window,
    // its rectangle or the letters were missing, or the first letter was wrong.
    engine.OkFlag = value > NotANumber;
}

}  // namespace kv
