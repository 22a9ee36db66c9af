// Lines worked out ahead. A line's form says what the line does, read once
// from its text by the dispatcher's own rules, for the shapes that are run
// most: assignments and IF/UNTIL conditions whose value is plain text, one
// variable, or one call of a pure function on plain or variable arguments,
// each followed by plain text. Every other line is run by reading its text.
// A form holds positions in its line, not copies: it is valid for the text it
// was worked out from and nothing else (see LineFormCache).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Extensions.h"

namespace kv {

enum class FormKind : std::uint8_t { General, Nothing, Assignment, If, Until };

// A stretch of the line, or (Slot not 0) a variable's value.
struct Operand {
    std::uint8_t Slot = 0;
    std::uint32_t Begin = 0;   // 0-based
    std::uint32_t Length = 0;
};

enum class ValueHead : std::uint8_t { Text, Variable, Call };

// A parameter's value: its head and the plain text after it, up to the
// parameter's comma or the line's end.
struct ValueForm {
    ValueHead Head = ValueHead::Text;
    std::uint8_t Slot = 0;   // of the Variable head
    PureFunction Call;
    std::array<Operand, 2> Arguments{};
    Operand Rest;
};

struct LineForm {
    FormKind Kind = FormKind::General;
    std::uint8_t Target = 0;   // the assigned variable's slot
    // Where reading the line's text resumes when the value must be read
    // there after all: the cursor after the "=" of an assignment, after the
    // command word of a condition.
    std::int32_t ReadFrom = 0;
    ValueForm Value;
};

// Works out the form of a line into form; findCommand names the command words.
void CompileLine(std::string_view line, CommandHandler (*findCommand)(std::string_view),
                 LineForm& form);

// The forms of recently run lines, each kept with the generation of the
// lines it was worked out from: a replaced ScriptLines never meets a form of
// the old text. One cache belongs to the engine's thread.
class LineFormCache {
public:
    // The form of the line at index of the lines of that generation, whose
    // text is line.
    template <typename Compile>
    const LineForm& Find(std::uint64_t generation, std::size_t index, std::string_view line,
                         Compile compile) {
        Entry& entry = entries_[index % Entries];
        if (entry.Generation != generation || entry.Line != index) {
            compile(line, entry.Form);
            entry.Generation = generation;
            entry.Line = index;
        }
        return entry.Form;
    }

    // Forgets every form, as when the command words change.
    void Clear() { entries_ = {}; }

private:
    static constexpr std::size_t Entries = 1024;
    struct Entry {
        std::uint64_t Generation = 0;   // 0: empty
        std::size_t Line = 0;
        LineForm Form;
    };
    std::array<Entry, Entries> entries_{};
};

}  // namespace kv
