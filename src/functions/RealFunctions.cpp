// FADD, FSUB, FMUL, FDIV, FLN, FEXP and FORMAT: double arithmetic whose
// failures only clear OkFlag; results in the locale's decimal separator.
#include <cmath>

#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"
#include "functions/NumberFormat.h"
#include "host/Host.h"

namespace kv {

namespace {

// A double holds 15 decimal digits reliably, so rounding there keeps binary noise out of the text:
// 0.1 + 0.2 does not show its stray 4 in the seventeenth digit.
constexpr int GeneralDigits = 15;
constexpr int MaxDecimals = 18;
constexpr int DefaultDecimals = 2;

// Sets OkFlag both ways, so a readable number also wipes out an earlier failure. Callers must stop
// on false and leave the result alone.
bool RealArgument(StatementContext& ctx, double& value) {
    const bool valid = ParseReal(NextArgument(ctx), value);
    Engine().OkFlag = valid;
    return valid;
}

// The && matters: after a bad first number the second is not read, so a valid second one cannot
// set OkFlag back to true.
bool TwoArguments(StatementContext& ctx, double& first, double& second) {
    return RealArgument(ctx, first) && RealArgument(ctx, second);
}

// Two finite arguments can still overflow, as 1E200 * 1E200 does; the result then stays as the
// caller passed it and only OkFlag tells of the failure.
void Finish(double value, std::string& result) {
    if (!std::isfinite(value)) {
        Engine().OkFlag = false;
        return;
    }
    result = FormatGeneral(value, GeneralDigits, TheHost().Locale().DecimalSeparator);
}

// [width][.decimals] in decimal digits; the width has no visible effect.
bool ParseLayout(const std::string& layout, int& decimals) {
    std::size_t i = 0;
    while (i < layout.size() && layout[i] >= '0' && layout[i] <= '9') ++i;
    decimals = DefaultDecimals;
    if (i == layout.size()) return true;
    if (layout[i] != '.') return false;
    ++i;
    // A point with nothing after it, as in "8.", keeps the default of 2 decimals.
    if (i == layout.size()) return true;
    int value = 0;
    for (; i < layout.size(); ++i) {
        const char c = layout[i];
        if (c < '0' || c > '9') return false;
        // Stops growing once past 18, so a long run of digits cannot overflow: "999" goes 9, 99
        // and stays 99. The loop still runs on to reject a later non-digit.
        if (value <= MaxDecimals) value = value * 10 + (c - '0');
    }
    // More than 18 decimals is not an error and is not cut to 18; the default of 2 stays in force.
    if (value <= MaxDecimals) decimals = value;
    return true;
}

}  // namespace

void FaddFunction(StatementContext& ctx, std::string& result) {
    double a, b;
    if (TwoArguments(ctx, a, b)) Finish(a + b, result);
}

void FsubFunction(StatementContext& ctx, std::string& result) {
    double a, b;
    if (TwoArguments(ctx, a, b)) Finish(a - b, result);
}

void FmulFunction(StatementContext& ctx, std::string& result) {
    double a, b;
    if (TwoArguments(ctx, a, b)) Finish(a * b, result);
}

void FdivFunction(StatementContext& ctx, std::string& result) {
    double a, b;
    if (!TwoArguments(ctx, a, b)) return;
    // Tested before dividing; negative zero compares equal to 0 and is caught too.
    if (b == 0) {
        Engine().OkFlag = false;
        return;
    }
    Finish(a / b, result);
}

void FlnFunction(StatementContext& ctx, std::string& result) {
    double a;
    if (!RealArgument(ctx, a)) return;
    // The logarithm has no finite real value at zero or below.
    if (a <= 0) {
        Engine().OkFlag = false;
        return;
    }
    Finish(std::log(a), result);
}

void FexpFunction(StatementContext& ctx, std::string& result) {
    double a;
    if (RealArgument(ctx, a)) Finish(std::exp(a), result);
}

void FormatFunction(StatementContext& ctx, std::string& result) {
    double value;
    if (!RealArgument(ctx, value)) return;
    int decimals;
    // The layout is read only after a valid number; a malformed one clears OkFlag without setting
    // ErrorCode.
    if (!ParseLayout(NextArgument(ctx), decimals)) {
        Engine().OkFlag = false;
        return;
    }
    result = FormatFixed(value, decimals, TheHost().Locale().DecimalSeparator);
}

}  // namespace kv
