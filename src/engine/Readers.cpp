/*
 * Reads a statement's parameters from left to right, evaluating each inside the working line
 * itself: a variable reference is replaced in LineText by its value, and the finished parameter is
 * then cut out of the altered text. Cursor, LineText and LineLength are shared by the readers and
 * must stay in step, so edits here go through ReplaceInLine. A missing parameter reads as empty.
 * Bad parameters set ErrorCode, while a line too long for 32-bit positions throws RangeError.
 */
#include "engine/Readers.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/Errors.h"
#include "engine/Extensions.h"
#include "engine/Utilities.h"

namespace kv {

namespace {

std::int32_t CheckedLength(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw RangeError("Line too long");
    return static_cast<std::int32_t>(text.size());
}

}  // namespace

void LoadLine(StatementContext& ctx, std::string_view text) {
    ctx.LineText = text;
    ctx.LineLength = CheckedLength(ctx.LineText);
}

void ReplaceInLine(StatementContext& ctx, std::int32_t pos, std::int32_t count,
                   std::string_view text) {
    std::string& line = ctx.LineText;
    const auto at = static_cast<std::size_t>(pos - 1);
    // A pos of 0 wraps to a huge index and fails here like one beyond the end; the position just
    // past the last character is allowed and appends.
    if (at > line.size()) line.replace(at, static_cast<std::size_t>(count), text);   // throws
    const std::size_t removed = std::min(static_cast<std::size_t>(count), line.size() - at);
    const std::size_t tail = line.size() - at - removed;
    // Moved by hand: the general replace costs more than the short texts it
    // mostly moves here.
    if (text.size() > removed) {
        // The line grows before its tail is shifted, or the tail would be written past the end;
        // shrinking goes the other way round, or the resize would cut the tail off. Putting five
        // characters in place of the two at position 3 of a six-character line grows it to 9 and
        // moves the last two from index 4 to 7.
        line.resize(line.size() + text.size() - removed);
        std::memmove(line.data() + at + text.size(), line.data() + at + removed, tail);
    } else if (text.size() < removed) {
        std::memmove(line.data() + at + text.size(), line.data() + at + removed, tail);
        line.resize(line.size() - (removed - text.size()));
    }
    if (!text.empty()) std::memcpy(line.data() + at, text.data(), text.size());
    ctx.LineLength = CheckedLength(line);
}

namespace {

// For each byte, the readings it interrupts.
constexpr std::array<std::uint8_t, 256> ActiveCharacters = [] {
    std::array<std::uint8_t, 256> table{};
    constexpr auto both = static_cast<std::uint8_t>(static_cast<int>(ReadStop::Parameter) |
                                                    static_cast<int>(ReadStop::Argument));
    for (unsigned char c : {'"', '%', '@', ','}) table[c] = both;
    // A closing parenthesis ends an argument only, so a parameter written a)b is read whole.
    table[static_cast<unsigned char>(')')] = static_cast<std::uint8_t>(ReadStop::Argument);
    return table;
}();

}  // namespace

std::int32_t NextActivePosition(const StatementContext& ctx, std::int32_t pos, ReadStop stop) {
    const auto* const text = reinterpret_cast<const unsigned char*>(ctx.LineText.data());
    const auto mask = static_cast<std::uint8_t>(stop);
    // Positions before the line hold no character: nothing to act on.
    if (pos < 1) pos = 1;
    while (pos <= ctx.LineLength && (ActiveCharacters[text[pos - 1]] & mask) == 0) ++pos;
    return pos;
}

bool EvaluateAtCursor(StatementContext& ctx, int c) {
    switch (c) {
        case '"':
            // Cursor stops on the closing quote or, when there is none, on the line's last
            // character; references, calls and commas in between are passed unread.
            do ++ctx.Cursor;
            while (CharAt(ctx, ctx.Cursor) != '"' && ctx.Cursor < ctx.LineLength);
            return true;
        case '%': SubstituteVariable(ctx); return false;
        case '@': Extensions().EvaluateFunction(ctx); return false;
        default: return false;
    }
}

namespace {

// Stops on the line's last character even when that is a blank, so a parameter of blanks alone at
// the end of the line reads as one blank, not as empty.
void SkipParameterBlanks(StatementContext& ctx) {
    if (ctx.Cursor <= ctx.LineLength)
        while (CharAt(ctx, ctx.Cursor) == ' ' && ctx.Cursor < ctx.LineLength) ++ctx.Cursor;
}

// Evaluates the parameter from Cursor to its comma or the line's end and
// returns its text; quoted tells whether a quoted stretch was stepped over.
std::string EvaluateParameterText(StatementContext& ctx, bool& quoted) {
    const std::int32_t start = ctx.Cursor;
    int c = CharAt(ctx, ctx.Cursor);
    std::string result;
    quoted = false;
    if (ctx.Cursor > ctx.LineLength || c == ',') return result;
    // Reading resumes after the character evaluation leaves Cursor on, so commas and % signs that
    // came out of a variable's value are not read as syntax.
    do {
        if (EvaluateAtCursor(ctx, c)) quoted = true;
        // Plain characters in between need no evaluation.
        ctx.Cursor = NextActivePosition(ctx, ctx.Cursor + 1, ReadStop::Parameter);
        c = CharAt(ctx, ctx.Cursor);
    } while (c != ',' && ctx.Cursor <= ctx.LineLength);
    // A reference replaced by an empty value can leave the text ending before start; the result
    // then stays empty.
    const std::int32_t last = std::min(ctx.Cursor - 1, ctx.LineLength);
    if (start >= 1 && last >= start)
        result.assign(ctx.LineText, static_cast<std::size_t>(start - 1),
                      static_cast<std::size_t>(last - start + 1));
    return result;
}

void StepOverComma(StatementContext& ctx) {
    if (CharAt(ctx, ctx.Cursor) == ',') ++ctx.Cursor;
}

}  // namespace

std::string NextParameter(StatementContext& ctx) {
    SkipParameterBlanks(ctx);
    bool quoted = false;
    std::string result = EvaluateParameterText(ctx, quoted);
    // Without a written quoted stretch, quotes that came from a variable's value are kept; with
    // one, they go too.
    if (quoted) std::erase(result, '"');
    StepOverComma(ctx);
    return result;
}

// With %A holding ab, assigning %Ax to it drops the reference from the line, reads x and appends
// it, giving abx without ab entering the line.
void AssignParameterTo(StatementContext& ctx, std::int32_t slot) {
    std::string& variable = Engine().Variables[static_cast<std::size_t>(slot)];
    SkipParameterBlanks(ctx);
    const std::string_view line(ctx.LineText);
    const auto at = static_cast<std::size_t>(ctx.Cursor - 1);
    // The value is the variable's own text and what follows it; with no call
    // after it, nothing can change the variable while the rest is read.
    const bool ownTextFirst =
        CharAt(ctx, ctx.Cursor) == '%' &&
        VariableSlot(UpperAsciiChar(static_cast<char>(CharAt(ctx, ctx.Cursor + 1)))) == slot &&
        line.find('@', at + 2) == std::string_view::npos;
    if (!ownTextFirst) {
        variable = NextParameter(ctx);
        return;
    }
    // The reference is read as if its text stood in the line, which must fit.
    ReplaceInLine(ctx, ctx.Cursor, 2, {});
    bool quoted = false;
    // Blanks are not skipped again, since any here follow the reference and belong to the value. A
    // second reference to the variable still reads its old text, because nothing is appended until
    // the rest is complete.
    std::string rest = EvaluateParameterText(ctx, quoted);
    if (variable.size() + static_cast<std::size_t>(ctx.LineLength) >
        static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw RangeError("Line too long");
    if (quoted) {
        std::erase(variable, '"');
        std::erase(rest, '"');
    }
    variable += rest;
    StepOverComma(ctx);
}

std::string ParameterOrDefault(StatementContext& ctx, const std::string& defaultValue) {
    std::string value = NextParameter(ctx);
    // A quoted empty text counts as empty and gets the default too.
    return value.empty() ? defaultValue : value;
}

std::string RequiredParameter(StatementContext& ctx) {
    std::string value = NextParameter(ctx);
    // Only the code is set and the empty text is still returned, so callers have to test ErrorSet
    // before relying on it.
    if (value.empty()) Engine().ErrorCode = Err::MissingParameter;
    return value;
}

void SubstituteVariable(StatementContext& ctx) {
    // A reference names its variable in either case; past the line's end, none.
    const int name = CharAt(ctx, ctx.Cursor + 1);
    const int slot = name == NoChar ? 0 : VariableSlot(UpperAsciiChar(static_cast<char>(name)));
    // The % stays in the line as plain text.
    if (slot == 0) return;
    const std::string& value = Engine().Variables[static_cast<std::size_t>(slot)];
    ReplaceInLine(ctx, ctx.Cursor, 2, value);
    // Cursor lands on the value's last character, as the caller resumes one further: a
    // three-character value at 5 leaves it on 7. An empty value puts it one before the reference,
    // so that the character which moved up is read next.
    ctx.Cursor += value.empty() ? -1 : static_cast<std::int32_t>(value.size()) - 1;
}

void AssignVariable(const std::string& target, const std::string& value) {
    EngineState& engine = Engine();
    if (!target.empty() && target[0] == '%') {
        // The target is taken as written: a lower-case name is no variable.
        const int slot = target.size() > 1 ? VariableSlot(target[1]) : 0;
        // Only the character after % counts, so %AB assigns the same variable as %A.
        if (slot != 0)
            engine.Variables[static_cast<std::size_t>(slot)] = value;
        else
            engine.ErrorCode = Err::InvalidVariable;
    } else if (!Extensions().DialogShowing() || !Extensions().SetControlValue(target, value)) {
        // No variable and no control of a showing dialog: the value would be lost.
        engine.ErrorCode = Err::InvalidVariable;
    }
}

// Splitting "a,b",c at commas into %A;%B gives %A the text a,b and %B the text c. It stops as soon
// as either side runs out: surplus fields are dropped, and surplus targets keep their values.
void SplitIntoVariables(const std::string& text, const std::string& targets, char separator) {
    std::string work = text;
    std::string names = targets;
    for (;;) {
        // With a blank as separator, this makes a run of blanks count as one.
        work.erase(0, work.find_first_not_of(' '));
        if (!work.empty()) {
            // The 1-based position of the separator that ends the field. After a quoted start the
            // search begins behind the closing quote, so separators inside do not split; an
            // unclosed quote is just removed.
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
            // An empty name between two semicolons skips its field.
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
    // An error set before the call means that nothing is read.
    for (std::size_t k = 1; k <= 4 && !ErrorSet(); ++k) {
        std::int32_t value = TextToNumber(NextParameter(ctx));
        numbers[k] = value == NotANumber ? -1 : value;
    }
}

}  // namespace kv
