#include "engine/Readers.h"

#include <algorithm>
#include <limits>

#include "engine/Errors.h"
#include "engine/Extensions.h"
#include "engine/Utilities.h"

namespace kv {

namespace {

std::int32_t CheckedLength(const std::string& text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw RangeError("Line too long");
    return static_cast<std::int32_t>(text.size());
}

}  // namespace

void LoadLine(StatementContext& ctx, const std::string& text) {
    ctx.LineText = text;
    ctx.LineLength = CheckedLength(ctx.LineText);
}

void ReplaceInLine(StatementContext& ctx, std::int32_t pos, std::int32_t count,
                   const std::string& text) {
    ctx.LineText.replace(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count), text);
    ctx.LineLength = CheckedLength(ctx.LineText);
}

bool EvaluateAtCursor(StatementContext& ctx, int c) {
    switch (c) {
        case '"':
            do ++ctx.Cursor;
            while (CharAt(ctx, ctx.Cursor) != '"' && ctx.Cursor < ctx.LineLength);
            return true;
        case '%': SubstituteVariable(ctx); return false;
        case '@': Extensions().EvaluateFunction(ctx); return false;
        default: return false;
    }
}

std::string NextParameter(StatementContext& ctx) {
    int c = ' ';
    std::int32_t start = 0;
    if (ctx.Cursor <= ctx.LineLength) {
        while (CharAt(ctx, ctx.Cursor) == ' ' && ctx.Cursor < ctx.LineLength) ++ctx.Cursor;
        start = ctx.Cursor;
        c = CharAt(ctx, ctx.Cursor);
    }
    std::string result;
    if (ctx.Cursor <= ctx.LineLength && c != ',') {
        bool quoted = false;
        do {
            if (EvaluateAtCursor(ctx, c)) quoted = true;
            ++ctx.Cursor;
            c = CharAt(ctx, ctx.Cursor);
        } while (c != ',' && ctx.Cursor <= ctx.LineLength);

        std::int32_t last = std::min(ctx.Cursor - 1, ctx.LineLength);
        if (start >= 1 && last >= start)
            result.assign(ctx.LineText, static_cast<std::size_t>(start - 1),
                          static_cast<std::size_t>(last - start + 1));
        if (quoted) result.erase(std::remove(result.begin(), result.end(), '"'), result.end());
    }
    if (c == ',') ++ctx.Cursor;
    return result;
}

std::string ParameterOrDefault(StatementContext& ctx, const std::string& defaultValue) {
    std::string value = NextParameter(ctx);
    return value.empty() ? defaultValue : value;
}

std::string RequiredParameter(StatementContext& ctx) {
    std::string value = NextParameter(ctx);
    if (value.empty()) Engine().ErrorCode = Err::MissingParameter;
    return value;
}

void SubstituteVariable(StatementContext& ctx) {
    // A reference names its variable in either case; past the line's end, none.
    const int name = CharAt(ctx, ctx.Cursor + 1);
    const int slot = name == NoChar ? 0 : VariableSlot(UpperAsciiChar(static_cast<char>(name)));
    if (slot == 0) return;
    const std::string& value = Engine().Variables[static_cast<std::size_t>(slot)];
    ctx.LineText.replace(static_cast<std::size_t>(ctx.Cursor - 1), 2, value);
    ctx.LineLength = CheckedLength(ctx.LineText);
    ctx.Cursor += value.empty() ? -1 : static_cast<std::int32_t>(value.size()) - 1;
}

void AssignVariable(const std::string& target, const std::string& value) {
    EngineState& engine = Engine();
    if (!target.empty() && target[0] == '%') {
        // The target is taken as written: a lower-case name is no variable.
        const int slot = target.size() > 1 ? VariableSlot(target[1]) : 0;
        if (slot != 0)
            engine.Variables[static_cast<std::size_t>(slot)] = value;
        else
            engine.ErrorCode = Err::InvalidVariable;
    } else if (Extensions().DialogShowing()) {
        if (!Extensions().SetControlValue(target, value)) engine.ErrorCode = Err::InvalidVariable;
    }
}

void SplitIntoVariables(const std::string& text, const std::string& targets, char separator) {
    std::string work = text;
    std::string names = targets;
    for (;;) {
        work.erase(0, work.find_first_not_of(' '));
        if (!work.empty()) {
            std::size_t i = 1;
            if (work[0] == '"') {
                work.erase(0, 1);
                std::size_t close = work.find('"');
                if (close != std::string::npos) {
                    work.erase(close, 1);
                    i = close + 1;
                }
            }
            while (i <= work.size() && work[i - 1] != separator) ++i;

            std::size_t semicolon = names.find(';');
            std::string name = names.substr(0, semicolon);
            names.erase(0, semicolon == std::string::npos ? names.size() : semicolon + 1);
            if (!name.empty()) AssignVariable(name, work.substr(0, i - 1));
            work.erase(0, std::min(i, work.size()));
        }
        if (work.empty() || names.empty()) return;
    }
}

std::int32_t FindSubKeyword(const std::string& word, std::string_view packed) {
    if (word.empty()) {
        Engine().ErrorCode = Err::MissingParameter;
        return -1;
    }
    return static_cast<std::int32_t>(PackedPosition(packed, word));
}

void ReadFourNumbers(StatementContext& ctx, FourNumbers& numbers) {
    for (std::size_t k = 1; k <= 4 && !ErrorSet(); ++k) {
        std::int32_t value = TextToNumber(NextParameter(ctx));
        numbers[k] = value == NotANumber ? -1 : value;
    }
}

}  // namespace kv
