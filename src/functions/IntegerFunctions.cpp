// SUM, DIFF, PROD, DIV, SUCC, PRED: 32-bit arithmetic whose failures only
// clear OkFlag. Each operation is written once and read two ways: from the
// line, and from argument texts given whole (its pure form).
#include <limits>
#include <optional>

#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"

namespace kv {

namespace {

using Unary = std::int64_t (*)(std::int64_t);
// No value: the operation has no result (OkFlag false).
using Binary = std::optional<std::int64_t> (*)(std::int64_t, std::int64_t);

std::int64_t Succ(std::int64_t a) { return a + 1; }
std::int64_t Pred(std::int64_t a) { return a - 1; }
std::optional<std::int64_t> Sum(std::int64_t a, std::int64_t b) { return a + b; }
std::optional<std::int64_t> Diff(std::int64_t a, std::int64_t b) { return a - b; }
std::optional<std::int64_t> Prod(std::int64_t a, std::int64_t b) { return a * b; }
std::optional<std::int64_t> Div(std::int64_t a, std::int64_t b) {
    if (b == 0) return std::nullopt;
    return a / b;   // truncated toward zero
}

// The next argument by the strict integer rule (the empty text is no number).
bool StrictIntegerArgument(StatementContext& ctx, std::int32_t& value) {
    std::string scratch;
    const bool valid = ParseInteger(NextArgumentView(ctx, scratch), value);
    Engine().OkFlag = valid;
    return valid;
}

void Finish(std::optional<std::int64_t> value, std::string& result) {
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        Engine().OkFlag = false;
        return;
    }
    AssignNumberText(static_cast<std::int32_t>(*value), result);
}

template <Unary Op>
void FromLine(StatementContext& ctx, std::string& result) {
    std::int32_t a = 0;
    if (StrictIntegerArgument(ctx, a)) Finish(Op(a), result);
}

// The second argument is read only when the first is valid.
template <Binary Op>
void FromLine(StatementContext& ctx, std::string& result) {
    std::int32_t a = 0, b = 0;
    if (StrictIntegerArgument(ctx, a) && StrictIntegerArgument(ctx, b)) Finish(Op(a, b), result);
}

template <Unary Op>
bool FromTexts(std::span<const std::string_view> arguments, std::string& result) {
    std::int32_t a = 0;
    const bool valid = ParseInteger(arguments[0], a);
    Engine().OkFlag = valid;
    if (valid) Finish(Op(a), result);
    return true;
}

// A first argument that is no number leaves the second unread in the line,
// where it becomes text of its own: only the line tells what that gives.
template <Binary Op>
bool FromTexts(std::span<const std::string_view> arguments, std::string& result) {
    std::int32_t a = 0, b = 0;
    if (!ParseInteger(arguments[0], a)) return false;
    const bool valid = ParseInteger(arguments[1], b);
    Engine().OkFlag = valid;
    if (valid) Finish(Op(a, b), result);
    return true;
}

}  // namespace

void SumFunction(StatementContext& ctx, std::string& result) { FromLine<Sum>(ctx, result); }
void DiffFunction(StatementContext& ctx, std::string& result) { FromLine<Diff>(ctx, result); }
void ProdFunction(StatementContext& ctx, std::string& result) { FromLine<Prod>(ctx, result); }
void DivFunction(StatementContext& ctx, std::string& result) { FromLine<Div>(ctx, result); }
void SuccFunction(StatementContext& ctx, std::string& result) { FromLine<Succ>(ctx, result); }
void PredFunction(StatementContext& ctx, std::string& result) { FromLine<Pred>(ctx, result); }

const PureFunction PureSum{FromTexts<Sum>, 2};
const PureFunction PureDiff{FromTexts<Diff>, 2};
const PureFunction PureProd{FromTexts<Prod>, 2};
const PureFunction PureDiv{FromTexts<Div>, 2};
const PureFunction PureSucc{FromTexts<Succ>, 1};
const PureFunction PurePred{FromTexts<Pred>, 1};

}  // namespace kv
