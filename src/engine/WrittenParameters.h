// A command's parameters as a run would read them, for checks that run
// nothing. A parameter of plain text is read by the run's own reader; one
// with a variable reference or an @function call keeps its value to the run,
// and after a call whose function is known not even where the next parameter
// begins is certain (that depends on the function).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/EngineState.h"
#include "support/Keywords.h"

namespace kv {

class WrittenParameters {
public:
    // The error a call whose "@" stands at `at` stops the line with for its
    // name or form alone (7, 8), or 0 when only evaluating it can tell.
    using CallCheck = std::int32_t (*)(const StatementContext& ctx, std::int32_t at);

    // ctx's cursor stands where the parameters begin.
    WrittenParameters(StatementContext ctx, CallCheck callCheck);

    // The next parameter's text; nothing when only a run knows it.
    std::optional<std::string> Next();
    // Next() by RequiredParameter's rule: an empty parameter is error 2.
    std::optional<std::string> Required();
    // The word a check needs, which only a run can tell when it is computed.
    bool NeedWord(const std::optional<std::string>& word);

    // The error the line stops with when the command, having read what was
    // read so far, would refuse its words with wordCode (0 for none): a bad
    // call preempts everything, a missing parameter comes next; 0 when only a
    // run can tell.
    std::int32_t Outcome(std::int32_t wordCode) const;

    // The check needed a word that comes from a variable or a call.
    bool WordComputed() const { return wordComputed_; }

private:
    StatementContext ctx_;
    CallCheck callCheck_;
    std::int32_t callError_ = 0;
    bool lost_ = false;          // past a call the reader cannot follow
    bool missing_ = false;       // a plain required parameter is empty
    bool maybeMissing_ = false;  // a computed required parameter may be
    bool wordComputed_ = false;
};

// A command's check of its written words: the error a run of the line stops
// with, 0 when none is certain. Each reads the parameters in the order its
// command does, and only those the command reads before it decides.
using CommandCheck = std::int32_t (*)(WrittenParameters& parameters);

// The outcome of a sub-command word looked up in table, refused with refused.
template <typename Id, std::size_t N>
std::int32_t SubCommandOutcome(WrittenParameters& parameters, const std::optional<std::string>& word,
                               const KeywordTable<Id, N>& table, std::int32_t refused) {
    if (!parameters.NeedWord(word)) return parameters.Outcome(0);
    return parameters.Outcome(table.Select(*word) ? 0 : refused);
}

// The check of a command whose first parameter is required and whose other
// parameters are read only once it is there.
std::int32_t FirstParameterRequired(WrittenParameters& parameters);

}  // namespace kv
