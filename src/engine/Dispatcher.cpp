#include "engine/Dispatcher.h"

#include <cstring>
#include <limits>

#include "engine/Errors.h"
#include "engine/Extensions.h"
#include "engine/FlowControl.h"
#include "engine/LineForms.h"
#include "engine/LineShape.h"
#include "engine/Readers.h"
#include "support/WordCache.h"

namespace kv {

namespace {

WordCache<CommandHandler> commandCache;
CommandHandler (*cachedFindCommand)(std::string_view) = nullptr;
LineFormCache lineForms;
const EngineExtensions* formsExtensions = nullptr;

CommandHandler FindCommandCached(std::string_view word) {
    const auto findCommand = Extensions().FindCommand;
    if (findCommand != cachedFindCommand) {
        commandCache.Clear();
        cachedFindCommand = findCommand;
    }
    return commandCache.Find(word, findCommand);
}

// '%X = value': the name is the whole word, so a blank must follow it; its
// second character, in either case, names the variable.
void Assignment(StatementContext& ctx, std::string_view target) {
    const std::int32_t value = FindAssignedValue(ctx.LineText, ctx.Cursor);
    if (value == 0) {
        Engine().ErrorCode = Err::EqualsExpected;
        return;
    }
    ctx.Cursor = value;
    const int slot = AssignmentSlot(target);
    if (slot != 0) {
        AssignParameterTo(ctx, slot);
    } else {
        NextParameter(ctx);
        Engine().ErrorCode = Err::InvalidVariable;
    }
}

// Finds the line's command word and runs the command.
void ExecuteLine(StatementContext& ctx) {
    const CommandWord found = FindCommandWord(ctx.LineText);
    if (found.Start == 0) return;
    ctx.Cursor = found.End;
    const std::string_view word = std::string_view(ctx.LineText)
                                      .substr(static_cast<std::size_t>(found.Start - 1),
                                              static_cast<std::size_t>(found.End - found.Start));
    if (word[0] == '%') {
        Assignment(ctx, word);
        return;
    }
    CommandHandler handler = FindCommandCached(word);
    if (handler)
        handler(ctx);
    else
        Engine().ErrorCode = Err::InvalidCommand;
}

// The form was worked out from this very line: the stretch lies within it.
std::string_view StretchOf(const Operand& operand, std::string_view line) {
    return {line.data() + operand.Begin, operand.Length};
}

std::string_view TextOf(const Operand& operand, std::string_view line) {
    if (operand.Slot != 0) return Engine().Variables[operand.Slot];
    return StretchOf(operand, line);
}

// Plain text into a variable. Most such values are a few characters that fit
// the room the variable has: they are copied in place, without the library's
// general assign (its overlap checks and its copy call); the text never lies
// in the variable, it is the line's.
void AssignPlain(std::string& variable, std::string_view text) {
    const std::size_t length = text.size();
    if (length > 16 || length > variable.capacity()) {
        variable.assign(text);
        return;
    }
    variable.resize(length);
    char* to = variable.data();
    const char* from = text.data();
    // Two stretches of a fixed size that overlap where the text is shorter.
    if (length >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + length - 8, from + length - 8, 8);
    } else if (length >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + length - 4, from + length - 4, 4);
    } else if (length > 0) {
        to[0] = from[0];
        to[length / 2] = from[length / 2];
        to[length - 1] = from[length - 1];
    }
}

// The head of a form's value: a variable's text or a call's result, in
// result; false where the value must be read from the line after all (a
// pure function that declines, or texts too long for a line to hold them).
bool EvaluateHead(const ValueForm& value, std::string_view line, std::string& result) {
    constexpr auto longest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    if (value.Head == ValueHead::Variable) {
        result = Engine().Variables[value.Slot];
        return result.size() <= longest - line.size();
    }
    std::array<std::string_view, 2> arguments;
    std::size_t length = line.size();
    for (std::size_t k = 0; k < value.Call.Arity; ++k) {
        arguments[k] = TextOf(value.Arguments[k], line);
        if (arguments[k].size() > longest - length) return false;
        length += arguments[k].size();
    }
    return value.Call.Apply(std::span(arguments.data(), value.Call.Arity), result);
}

// The truth of a condition form; reads the line when the form cannot tell.
bool ConditionOf(StatementContext& ctx, const LineForm& form, std::string_view line) {
    const std::string_view rest = StretchOf(form.Value.Rest, line);
    if (form.Value.Head == ValueHead::Text) return IsTrue(rest);
    std::string head;
    if (EvaluateHead(form.Value, line, head)) return IsTrue(head) || IsTrue(rest);
    LoadLine(ctx, line);
    ctx.Cursor = form.ReadFrom;
    return ConditionHolds(ctx);
}

void Assign(StatementContext& ctx, EngineState& engine, const LineForm& form, std::string_view line) {
    std::string& variable = engine.Variables[form.Target];
    const std::string_view rest = StretchOf(form.Value.Rest, line);
    if (form.Value.Head == ValueHead::Text) {
        AssignPlain(variable, rest);
        return;
    }
    std::string head;
    if (EvaluateHead(form.Value, line, head)) {
        variable = std::move(head);
        variable += rest;
        return;
    }
    LoadLine(ctx, line);
    ctx.Cursor = form.ReadFrom;
    AssignParameterTo(ctx, form.Target);
}

void RunLine(StatementContext& ctx, EngineState& engine, std::string_view line) {
    const LineForm& form =
        lineForms.Find(engine.ScriptLines.Generation(), static_cast<std::size_t>(engine.CurrentLine),
                       line, [](std::string_view text, LineForm& form) {
                           CompileLine(text, FindCommandCached, form);
                       });
    switch (form.Kind) {
        case FormKind::Nothing: return;
        case FormKind::Assignment: Assign(ctx, engine, form, line); return;
        case FormKind::If: If(ConditionOf(ctx, form, line)); return;
        case FormKind::Until: Until([&] { return ConditionOf(ctx, form, line); }); return;
        case FormKind::General:
            LoadLine(ctx, line);
            ExecuteLine(ctx);
            return;
    }
}

}  // namespace

void ExecuteScript() {
    EngineState& engine = Engine();
    Host& host = TheHost();
    engine.ErrorCode = 0;
    engine.ScriptEnded = false;
    engine.StopRequested = false;
    // The forms name the command handlers and pure functions of the extensions.
    if (&Extensions() != formsExtensions) {
        lineForms.Clear();
        formsExtensions = &Extensions();
    }
    StatementContext ctx;
    for (;;) {
        host.ProcessMessages();
        std::size_t lineCount = engine.ScriptLines.size();
        if (engine.CurrentLine < 0 || static_cast<std::size_t>(engine.CurrentLine) >= lineCount)
            throw RangeError("List index out of bounds (" + std::to_string(engine.CurrentLine) +
                             ")");
        try {
            RunLine(ctx, engine, engine.ScriptLines[static_cast<std::size_t>(engine.CurrentLine)]);
        } catch (const CallsTooDeep&) {
            engine.ErrorCode = Err::NestedTooDeeply;
        }
        ++engine.CurrentLine;
        engine.ScriptEnded = engine.ScriptEnded ||
                             static_cast<std::size_t>(engine.CurrentLine) >= lineCount ||
                             engine.ErrorCode != 0;
        if (engine.ScriptEnded || engine.StepMode || ctx.BreakHit || engine.StopRequested) break;
    }
    if (engine.StopRequested) engine.ErrorCode = Err::Stopped;
    if (ctx.BreakHit) engine.ErrorCode = Err::Breakpoint;
    if (Extensions().DialogShowing()) host.ResetCursor();
}

}  // namespace kv
