#include "language/ScriptCheck.h"

#include "engine/Errors.h"
#include "engine/FlowControl.h"
#include "engine/LineShape.h"
#include "engine/Readers.h"
#include "engine/WrittenParameters.h"
#include "functions/FunctionTable.h"
#include "ide/HelpTopics.h"
#include "ide/UnattendedRun.h"
#include "language/CommandTable.h"
#include "language/HelpWords.h"

namespace kv {

namespace {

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

// How the checker itself reads the first parameter of the commands whose
// check needs the other lines.
enum class Reads { Condition, Label };

std::optional<Reads> FirstParameterReading(std::string_view command) {
    if (command == "IF") return Reads::Condition;
    if (command == "GOTO" || command == "GOSUB") return Reads::Label;
    return std::nullopt;
}

class Checker {
public:
    explicit Checker(const ScriptLineList& lines) : lines_(lines) {}

    CheckReport Run() {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::int32_t code = CheckLine(static_cast<std::int32_t>(i));
            if (code != 0)
                report_.Findings.push_back({static_cast<std::int32_t>(i) + 1, code,
                                            ErrorMessage(code), FindingTopic(i, code)});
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
        WrittenParameters parameters(ctx, CallError);
        if (const std::optional<Reads> reads = FirstParameterReading(command))
            return CheckFirstParameter(parameters, *reads, index);
        const CommandCheck check = FindCommandCheck(word);
        return check ? Counted(parameters, check(parameters)) : 0;
    }

    std::int32_t CheckAssignment(StatementContext& ctx, std::string_view target) {
        const std::int32_t value = FindAssignedValue(ctx.LineText, ctx.Cursor);
        if (value == 0) return Err::EqualsExpected;
        // The value is read first, then the target refused.
        if (AssignmentSlot(target) == 0) return Err::InvalidVariable;
        ctx.Cursor = value;
        WrittenParameters parameters(ctx, CallError);
        parameters.Next();
        return parameters.Outcome(0);
    }

    std::int32_t CheckFirstParameter(WrittenParameters& parameters, Reads reads, std::int32_t index) {
        switch (reads) {
            case Reads::Condition: {
                const std::optional<std::string> condition = parameters.Next();
                if (const std::int32_t code = parameters.Outcome(0)) return code;
                // A literal true condition never skips.
                if (condition && IsTrue(*condition)) return 0;
                return PartnerMissing(index, true) ? Err::MissingEndOrElse : 0;
            }
            case Reads::Label: return Counted(parameters, CheckLabel(parameters));
        }
        return 0;
    }

    // The label as JumpToLabel reads it, found by the engine's own search.
    std::int32_t CheckLabel(WrittenParameters& parameters) {
        const std::optional<std::string> label = parameters.Required();
        if (!parameters.NeedWord(label)) return parameters.Outcome(0);
        return parameters.Outcome(lines_.FindLabel(UpperAscii(*label)) >= 0 ? 0 : Err::LabelNotFound);
    }

    // A line left to the run because a word its check needs is computed.
    std::int32_t Counted(const WrittenParameters& parameters, std::int32_t code) {
        if (code == 0 && parameters.WordComputed()) ++report_.Skipped;
        return code;
    }

    // The command's own page; the references for a word or call that selects
    // nothing; the language page for assignments.
    std::string FindingTopic(std::size_t index, std::int32_t code) const {
        switch (code) {
            case Err::InvalidCommand: return std::string(CommandReferenceTopic);
            case Err::InvalidFunction:
            case Err::FunctionSyntax: return std::string(FunctionReferenceTopic);
            case Err::InvalidVariable:
            case Err::EqualsExpected: return std::string(LanguageTopic);
            default: break;
        }
        const std::string_view line = lines_[index];
        const struct CommandWord found = FindCommandWord(line);
        return CommandTopic(CommandWord(line.substr(static_cast<std::size_t>(found.Start - 1),
                                                    static_cast<std::size_t>(found.End - found.Start))));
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
                " not checked: a label or keyword from a variable or a function\n";
    return text;
}

}  // namespace kv
