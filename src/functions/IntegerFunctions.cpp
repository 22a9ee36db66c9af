// SUM, DIFF, PROD, DIV, SUCC, PRED: 32-bit arithmetic whose failures only
// clear OkFlag.
#include <limits>

#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"

namespace kv {

namespace {

// The next argument by the strict integer rule (the empty text is no number).
bool StrictIntegerArgument(StatementContext& ctx, std::int32_t& value) {
    std::string scratch;
    const bool valid = ParseInteger(NextArgumentView(ctx, scratch), value);
    Engine().OkFlag = valid;
    return valid;
}

void Finish(std::int64_t value, std::string& result) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        Engine().OkFlag = false;
        return;
    }
    result = NumberToText(static_cast<std::int32_t>(value));
}

// Reads two numbers; the second only when the first is valid.
bool TwoArguments(StatementContext& ctx, std::int64_t& first, std::int64_t& second) {
    std::int32_t a = 0, b = 0;
    if (!StrictIntegerArgument(ctx, a) || !StrictIntegerArgument(ctx, b)) return false;
    first = a;
    second = b;
    return true;
}

bool OneArgument(StatementContext& ctx, std::int64_t& first) {
    std::int32_t a = 0;
    if (!StrictIntegerArgument(ctx, a)) return false;
    first = a;
    return true;
}

}  // namespace

void SumFunction(StatementContext& ctx, std::string& result) {
    std::int64_t a, b;
    if (TwoArguments(ctx, a, b)) Finish(a + b, result);
}

void DiffFunction(StatementContext& ctx, std::string& result) {
    std::int64_t a, b;
    if (TwoArguments(ctx, a, b)) Finish(a - b, result);
}

void ProdFunction(StatementContext& ctx, std::string& result) {
    std::int64_t a, b;
    if (TwoArguments(ctx, a, b)) Finish(a * b, result);
}

void DivFunction(StatementContext& ctx, std::string& result) {
    std::int64_t a, b;
    if (!TwoArguments(ctx, a, b)) return;
    if (b == 0) {
        Engine().OkFlag = false;
        return;
    }
    Finish(a / b, result);   // truncated toward zero
}

void SuccFunction(StatementContext& ctx, std::string& result) {
    std::int64_t a;
    if (OneArgument(ctx, a)) Finish(a + 1, result);
}

void PredFunction(StatementContext& ctx, std::string& result) {
    std::int64_t a;
    if (OneArgument(ctx, a)) Finish(a - 1, result);
}

}  // namespace kv
