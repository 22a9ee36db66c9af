#include "engine/WrittenParameters.h"

#include <utility>

#include "engine/Errors.h"
#include "engine/Readers.h"

namespace kv {

WrittenParameters::WrittenParameters(StatementContext ctx, CallCheck callCheck)
    : ctx_(std::move(ctx)), callCheck_(callCheck) {}

std::optional<std::string> WrittenParameters::Next() {
    if (lost_ || callError_ != 0) return std::nullopt;
    // Walks the parameter as the reader does: quoted stretches are stepped
    // over, and a variable's value is never read again, so commas in it do
    // not count.
    std::int32_t at = ctx_.Cursor;
    if (at <= ctx_.LineLength)
        while (CharAt(ctx_, at) == ' ' && at < ctx_.LineLength) ++at;
    bool computed = false;
    for (; at <= ctx_.LineLength; ++at) {
        const int c = CharAt(ctx_, at);
        if (c == ',') break;
        if (c == '"') {
            do ++at;
            while (CharAt(ctx_, at) != '"' && at < ctx_.LineLength);
        } else if (c == '%' &&
                   VariableSlot(UpperAsciiChar(static_cast<char>(CharAt(ctx_, at + 1)))) != 0) {
            computed = true;
            ++at;
        } else if (c == '@') {
            callError_ = callCheck_(ctx_, at);
            lost_ = true;
            return std::nullopt;
        }
    }
    if (!computed) return NextParameter(ctx_);
    ctx_.Cursor = at + 1;   // past its comma
    return std::nullopt;
}

std::optional<std::string> WrittenParameters::Required() {
    std::optional<std::string> value = Next();
    if (!value)
        maybeMissing_ = true;
    else if (value->empty())
        missing_ = true;
    return value;
}

bool WrittenParameters::NeedWord(const std::optional<std::string>& word) {
    if (!word && callError_ == 0) wordComputed_ = true;
    return word.has_value();
}

std::int32_t WrittenParameters::Outcome(std::int32_t wordCode) const {
    if (callError_ != 0) return callError_;
    if (lost_) return 0;
    if (missing_) return Err::MissingParameter;
    return maybeMissing_ ? 0 : wordCode;
}

std::int32_t FirstParameterRequired(WrittenParameters& parameters) {
    parameters.Required();
    return parameters.Outcome(0);
}

}  // namespace kv
