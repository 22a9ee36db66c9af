#include "language/ScriptCheck.h"

#include "engine/Errors.h"
#include "engine/FlowControl.h"
#include "engine/LineShape.h"
#include "engine/Readers.h"
#include "functions/FunctionTable.h"
#include "ide/UnattendedRun.h"
#include "language/CommandTable.h"

namespace kv {

namespace {

// The first parameter as the reader meets it, from Cursor.
struct FirstParameter {
    bool Computed = false;     // holds a variable reference or a call
    std::int32_t CallCode = 0; // the error of its first call: 7, 8 or 0
};

// The error EvaluateFunction gives the call whose "@" is at `at`: 8 without a
// "(" before the line's last character, 7 for a name that selects no function.
std::int32_t CallError(const StatementContext& ctx, std::int32_t at) {
    std::int32_t cursor = at + 1;
    do ++cursor;
    while (CharAt(ctx, cursor) != '(' && cursor < ctx.LineLength);
    if (cursor >= ctx.LineLength) return Err::FunctionSyntax;
    const std::string_view name = std::string_view(ctx.LineText)
                                      .substr(static_cast<std::size_t>(at),
                                              static_cast<std::size_t>(cursor - at - 1));
    return FindFunction(name) ? 0 : Err::InvalidFunction;
}

// Walks the parameter as NextParameter does, without evaluating: quoted
// stretches are stepped over, a variable's value is never read again, and
// the first call decides the rest (where it ends depends on its function).
FirstParameter ReadFirstParameter(StatementContext ctx) {
    FirstParameter parameter;
    if (ctx.Cursor <= ctx.LineLength)
        while (CharAt(ctx, ctx.Cursor) == ' ' && ctx.Cursor < ctx.LineLength) ++ctx.Cursor;
    for (std::int32_t at = ctx.Cursor; at <= ctx.LineLength;) {
        const int c = CharAt(ctx, at);
        if (c == ',') break;
        if (c == '"') {
            do ++at;
            while (CharAt(ctx, at) != '"' && at < ctx.LineLength);
        } else if (c == '%' && VariableSlot(UpperAsciiChar(static_cast<char>(CharAt(ctx, at + 1)))) != 0) {
            parameter.Computed = true;
            ++at;
        } else if (c == '@') {
            parameter.Computed = true;
            parameter.CallCode = CallError(ctx, at);
            return parameter;
        }
        ++at;
    }
    return parameter;
}

enum class Reads { Condition, Required, Label };

// How a command reads its first parameter, for the commands that always read it.
std::optional<Reads> FirstParameterReading(std::string_view command) {
    if (command == "IF") return Reads::Condition;
    if (command == "GOTO" || command == "GOSUB") return Reads::Label;
    if (command == "INFO" || command == "WARN" || command == "TITLE") return Reads::Required;
    return std::nullopt;
}

class Checker {
public:
    explicit Checker(const ScriptLineList& lines) : lines_(lines) {}

    CheckReport Run() {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::int32_t code = CheckLine(static_cast<std::int32_t>(i));
            if (code != 0)
                report_.Findings.push_back({static_cast<std::int32_t>(i) + 1, code, ErrorMessage(code)});
        }
        return std::move(report_);
    }

private:
    std::int32_t CheckLine(std::int32_t index) {
        const std::string_view line = lines_[static_cast<std::size_t>(index)];
        const struct CommandWord found = FindCommandWord(line);
        if (found.Start == 0) return 0;
        StatementContext ctx;
        LoadLine(ctx, line);
        ctx.Cursor = found.End;
        const std::string_view word = line.substr(static_cast<std::size_t>(found.Start - 1),
                                                  static_cast<std::size_t>(found.End - found.Start));
        if (word[0] == '%') return CheckAssignment(ctx, word);
        if (!FindCommand(word)) return Err::InvalidCommand;
        // The command the word selects, by the same lookup ("INF" is INFO).
        const std::string_view command = CommandWord(word);
        if (command == "ELSE") return PartnerMissing(index, false) ? Err::MissingEndOrElse : 0;
        if (command == "REPEAT") ++repeatDepth_;
        if (command == "UNTIL") {
            if (repeatDepth_ == 0) return Err::UntilWithoutRepeat;
            --repeatDepth_;
        }
        const std::optional<Reads> reads = FirstParameterReading(command);
        return reads ? CheckFirstParameter(ctx, *reads, index) : 0;
    }

    std::int32_t CheckAssignment(StatementContext& ctx, std::string_view target) {
        const std::int32_t value = FindAssignedValue(ctx.LineText, ctx.Cursor);
        if (value == 0) return Err::EqualsExpected;
        // The value is read first, then the target refused.
        if (AssignmentSlot(target) == 0) return Err::InvalidVariable;
        ctx.Cursor = value;
        return ReadFirstParameter(ctx).CallCode;
    }

    std::int32_t CheckFirstParameter(StatementContext& ctx, Reads reads, std::int32_t index) {
        const FirstParameter parameter = ReadFirstParameter(ctx);
        if (parameter.CallCode != 0) return parameter.CallCode;
        switch (reads) {
            case Reads::Condition:
                // A literal true condition never skips.
                if (!parameter.Computed && IsTrue(NextParameter(ctx))) return 0;
                return PartnerMissing(index, true) ? Err::MissingEndOrElse : 0;
            case Reads::Required:
                if (parameter.Computed) return 0;
                return NextParameter(ctx).empty() ? Err::MissingParameter : 0;
            case Reads::Label:
                if (parameter.Computed) {
                    ++report_.Skipped;
                    return 0;
                }
                return CheckLabel(ctx);
        }
        return 0;
    }

    // The label as JumpToLabel reads it: plain text here, so the reader has
    // nothing to evaluate.
    std::int32_t CheckLabel(StatementContext& ctx) {
        const std::string label = UpperAscii(NextParameter(ctx));
        if (label.empty()) return Err::MissingParameter;
        return lines_.FindLabel(label) >= 0 ? 0 : Err::LabelNotFound;
    }

    bool PartnerMissing(std::int32_t index, bool stopAtElse) const {
        return FindBlockPartner(lines_, index, stopAtElse) >= static_cast<std::int32_t>(lines_.size());
    }

    const ScriptLineList& lines_;
    CheckReport report_;
    std::int32_t repeatDepth_ = 0;
};

}  // namespace

CheckReport CheckScript(const ScriptLineList& lines) { return Checker(lines).Run(); }

std::string CheckReportText(std::string_view file, const CheckReport& report) {
    std::string text;
    for (const CheckFinding& finding : report.Findings)
        text += ErrorLineText(file, finding.Line, finding.Code, finding.Message);
    if (report.Skipped > 0)
        text += std::string(file) + ": " + std::to_string(report.Skipped) +
                (report.Skipped == 1 ? " line" : " lines") +
                " not checked: GOTO or GOSUB to a label from a variable or a function\n";
    return text;
}

}  // namespace kv
