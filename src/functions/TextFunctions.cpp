// ASC, CHR, CR, TAB, LEN, POS, SUBSTR, UPPER.
#include <algorithm>

#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"

namespace kv {

void AscFunction(StatementContext& ctx, std::string& result) {
    const std::string text = NextArgument(ctx);
    // Empty text gives 0. The cast keeps codes from 128 to 255 positive where char is signed.
    result = NumberToText(text.empty() ? 0 : static_cast<unsigned char>(text[0]));
}

void ChrFunction(StatementContext& ctx, std::string& result) {
    // Only the low eight bits count, so 321 gives "A" (65) and -1 gives character 255. The result
    // has exactly one character, even for code 0.
    result.assign(1, static_cast<char>(IntegerArgument(ctx) & 0xFF));
}

// Adds a lone carriage return after the argument, with no line feed.
void CrFunction(StatementContext& ctx, std::string& result) {
    result = NextArgument(ctx);
    result += '\r';
}

void TabFunction(StatementContext& ctx, std::string& result) {
    result = NextArgument(ctx);
    result += '\t';
}

void LenFunction(StatementContext& ctx, std::string& result) {
    result = NumberToText(static_cast<std::int32_t>(NextArgument(ctx).size()));
}

void PosFunction(StatementContext& ctx, std::string& result) {
    const std::string part = UpperAscii(NextArgument(ctx));
    const std::string text = UpperAscii(NextArgument(ctx));
    // Searching for empty text would succeed at offset 0 and report position 1, so an empty part
    // is treated as not found.
    const std::size_t found = part.empty() ? std::string::npos : text.find(part);
    // Positions count from 1, which leaves 0 free for "not found": cd in abcdef is at offset 2 and
    // gives 3.
    result = NumberToText(found == std::string::npos ? 0 : static_cast<std::int32_t>(found + 1));
}

void SubstrFunction(StatementContext& ctx, std::string& result) {
    result = NextArgument(ctx);
    const std::int64_t from = IntegerArgument(ctx);
    std::int64_t to = 0;
    // The end is read only after a good start; otherwise a valid end could hide the failure of the
    // start.
    if (Engine().OkFlag) to = IntegerArgument(ctx);
    if (!Engine().OkFlag) {
        Engine().ErrorCode = Err::InvalidArgument;
        return;
    }
    // The count is taken before a start below 1 is moved up to the first
    // character, so SUBSTR(abcdef,0,2) is abc.
    const std::int64_t count = to - from + 1;
    const std::int64_t first = std::max<std::int64_t>(from, 1);
    const auto length = static_cast<std::int64_t>(result.size());
    // An end before the start, or a start past the last character, gives empty text. The test also
    // protects substr, which throws when its offset lies beyond the end.
    if (count <= 0 || first > length) {
        result.clear();
        return;
    }
    // Cuts the count to what is left: abcdef from 5 to 9 asks for 5 characters, but 6 - 5 + 1 = 2
    // remain, giving ef.
    const std::int64_t taken = std::min(count, length - first + 1);
    result = result.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(taken));
}

void UpperFunction(StatementContext& ctx, std::string& result) {
    result = UpperAscii(NextArgument(ctx));
}

}  // namespace kv
