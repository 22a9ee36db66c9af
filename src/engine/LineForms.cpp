#include "engine/LineForms.h"

#include <array>
#include <limits>
#include <optional>

#include "engine/FlowControl.h"
#include "engine/LineShape.h"
#include "support/Text.h"

namespace kv {

namespace {

// The text of a line, read by 1-based position; NoChar outside it.
class LineText {
public:
    explicit LineText(std::string_view line) : line_(line), length_(static_cast<std::int32_t>(line.size())) {}
    int At(std::int32_t pos) const {
        if (pos < 1 || pos > length_) return NoChar;
        return static_cast<unsigned char>(line_[static_cast<std::size_t>(pos - 1)]);
    }
    std::int32_t Length() const { return length_; }
    std::string_view View() const { return line_; }
    // The variable a reference at pos names ("%" and its name character); 0 for none.
    int ReferencedSlot(std::int32_t pos) const {
        const int name = At(pos + 1);
        return At(pos) != '%' || name == NoChar ? 0 : VariableSlot(UpperAsciiChar(static_cast<char>(name)));
    }

private:
    std::string_view line_;
    std::int32_t length_;
};

Operand Stretch(std::int32_t from, std::int32_t to) {
    return {0, static_cast<std::uint32_t>(from - 1), static_cast<std::uint32_t>(to - from)};
}

// Characters that make a parameter more than plain text: a quoted stretch, a
// variable reference, a call.
bool IsActive(int c) { return c == '"' || c == '%' || c == '@'; }

// The bytes that end a plain stretch: the active characters and the comma.
constexpr std::array<bool, 256> EndsPlain = [] {
    std::array<bool, 256> ends{};
    for (unsigned char c : {'"', '%', '@', ','}) ends[c] = true;
    return ends;
}();

// The plain text from pos (at most one past the line's end) to the
// parameter's comma or the line's end, into rest; false when anything in it
// would be evaluated. (An optional Operand, built in parts and read whole,
// would stall the store it is read from.)
bool PlainRest(const LineText& line, std::int32_t pos, Operand& rest) {
    const std::string_view text = line.View();
    std::size_t end = static_cast<std::size_t>(pos - 1);
    while (end < text.size() && !EndsPlain[static_cast<unsigned char>(text[end])]) ++end;
    if (end < text.size() && text[end] != ',') return false;
    rest = Stretch(pos, static_cast<std::int32_t>(end + 1));
    return true;
}

// Reads one argument as the call's own reading would, from the "(" or ","
// before it at pos; the position of the "," or ")" it ends on.
std::optional<std::int32_t> ReadArgument(const LineText& line, std::int32_t pos, Operand& argument) {
    if (line.At(pos) != ')') ++pos;
    while (pos < line.Length() && line.At(pos) == ' ') ++pos;
    const int c = line.At(pos);
    if (pos >= line.Length() || c == ',' || c == ')') {
        argument = Stretch(pos, pos);
    } else if (c == '%') {
        argument.Slot = static_cast<std::uint8_t>(line.ReferencedSlot(pos));
        if (argument.Slot == 0) return std::nullopt;
        pos += 2;
    } else {
        const std::int32_t from = pos;
        while (pos <= line.Length() && !IsActive(line.At(pos)) && line.At(pos) != ',' &&
               line.At(pos) != ')')
            ++pos;
        argument = Stretch(from, pos);
    }
    return pos;
}

// The call whose "@" stands at pos, when it is one of a pure function with
// all its arguments, each plain text or one variable; the position of its ")".
std::optional<std::int32_t> ReadCall(const LineText& line, std::int32_t pos, ValueForm& value) {
    // The character after "@" always belongs to the name.
    std::int32_t open = pos + 1;
    do ++open;
    while (line.At(open) != '(' && open < line.Length());
    if (open >= line.Length()) return std::nullopt;
    const auto findPure = Extensions().FindPureFunction;
    if (!findPure) return std::nullopt;
    value.Call = findPure(line.View().substr(static_cast<std::size_t>(pos),
                                             static_cast<std::size_t>(open - pos - 1)));
    if (!value.Call.Apply || value.Call.Arity < 1 || value.Call.Arity > value.Arguments.size())
        return std::nullopt;
    std::optional<std::int32_t> at = open;
    for (std::size_t k = 0; k < value.Call.Arity; ++k) {
        at = ReadArgument(line, *at, value.Arguments[k]);
        const int expected = k + 1 == value.Call.Arity ? ')' : ',';
        if (!at || line.At(*at) != expected) return std::nullopt;
    }
    return at;
}

// The value of a parameter that starts with a variable or a call at pos;
// false when it has none of the forms' shapes.
bool ReadHeadedValue(const LineText& line, std::int32_t pos, ValueForm& value) {
    std::int32_t rest;
    if (line.At(pos) == '%') {
        value.Head = ValueHead::Variable;
        value.Slot = static_cast<std::uint8_t>(line.ReferencedSlot(pos));
        if (value.Slot == 0) return false;
        rest = pos + 2;
    } else {
        value.Head = ValueHead::Call;
        const std::optional<std::int32_t> close = ReadCall(line, pos, value);
        if (!close) return false;
        rest = *close + 1;
    }
    return PlainRest(line, rest, value.Rest);
}

bool StartsHeadedValue(int c) { return c == '%' || c == '@'; }

// The parameter whose first character stands at pos; false when it has none
// of the forms' shapes.
bool ReadValue(const LineText& line, std::int32_t pos, ValueForm& value) {
    if (StartsHeadedValue(line.At(pos))) return ReadHeadedValue(line, pos, value);
    value.Head = ValueHead::Text;
    return PlainRest(line, pos, value.Rest);
}

// The form of an IF or UNTIL line, whose command word is command; any other
// command keeps the General form. Out of line, like the next: CompileLine's
// own path, a plain assignment, then needs no registers saved.
[[gnu::noinline]] void CompileCondition(std::string_view text, std::int32_t wordEnd,
                                        std::string_view command,
                                        CommandHandler (*findCommand)(std::string_view),
                                        LineForm& form) {
    const CommandHandler handler = findCommand(command);
    if (handler != IfCommand && handler != UntilCommand) return;
    const LineText line(text);
    form.ReadFrom = wordEnd;
    // The condition's blanks are skipped up to the line's last character.
    std::int32_t start = wordEnd;
    if (start <= line.Length())
        while (line.At(start) == ' ' && start < line.Length()) ++start;
    if (ReadValue(line, start, form.Value))
        form.Kind = handler == IfCommand ? FormKind::If : FormKind::Until;
}

[[gnu::noinline]] void CompileHeadedAssignment(std::string_view text, std::int32_t pos,
                                               LineForm& form) {
    if (ReadHeadedValue(LineText(text), pos, form.Value)) form.Kind = FormKind::Assignment;
}

}  // namespace

// Every line that runs for the first time is worked out here: an assignment
// of plain text, the commonest, is read without a call, any other value and
// the conditions by calls that end the work.
void CompileLine(std::string_view text, CommandHandler (*findCommand)(std::string_view),
                 LineForm& form) {
    form.Kind = FormKind::General;
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return;
    const LineText line(text);
    const CommandWord word = FindCommandWord(text);
    if (word.Start == 0) {
        form.Kind = FormKind::Nothing;
        return;
    }
    // The word lies within the line, as FindCommandWord found it there.
    const std::string_view command(text.data() + word.Start - 1,
                                   static_cast<std::size_t>(word.End - word.Start));
    if (command[0] != '%') return CompileCondition(text, word.End, command, findCommand, form);
    const int slot = AssignmentSlot(command);
    if (slot == 0) return;
    const std::int32_t value = FindAssignedValue(text, word.End);
    if (value == 0) return;
    form.Target = static_cast<std::uint8_t>(slot);
    form.ReadFrom = value;
    if (StartsHeadedValue(line.At(value))) return CompileHeadedAssignment(text, value, form);
    form.Value.Head = ValueHead::Text;
    if (PlainRest(line, value, form.Value.Rest)) form.Kind = FormKind::Assignment;
}

}  // namespace kv
