#include "functions/FunctionTable.h"

#include <array>

#include "dialogs/DialogWindow.h"
#include "functions/FunctionWords.h"

namespace kv {

namespace {

using namespace FunctionWords;

// The handlers in the order of each range's names. Those through which other
// programs may look at the script's dialog hand its texts over first.
constexpr std::array<FunctionHandler, 9> UpToCHandlers{
    AscFunction,   ChrFunction,    HandOverTextsThen<AskFunction>, ClickFunction, CountFunction,
    CrFunction,    CurDirFunction, AltFunction,                    CtrlFunction};
constexpr std::array<FunctionHandler, 5> DHandlers{DivFunction, HandOverTextsThen<DdeItemFunction>,
                                                   DiffFunction, DlgTextFunction, DateTimeFunction};
constexpr std::array<FunctionHandler, 14> EToGHandlers{
    EqualFunction,   FileFunction, EnvFunction,    EventFunction, ExtFunction,
    GreaterFunction, FaddFunction, FsubFunction,   FmulFunction, FdivFunction,
    FlnFunction,     FexpFunction, FormatFunction, HandOverTextsThen<FileDlgFunction>};
constexpr std::array<FunctionHandler, 8> HToMHandlers{
    IniReadFunction, HandOverTextsThen<InputFunction>, ItemFunction, MatchFunction,
    LenFunction,     MciFunction,                      IndexFunction, KeyFunction};
constexpr std::array<FunctionHandler, 5> NToOHandlers{OkFunction, NameFunction, NextFunction,
                                                      NotFunction, NotFunction};
constexpr std::array<FunctionHandler, 7> PToRHandlers{
    PredFunction,    PosFunction,     ProdFunction, HandOverTextsThen<QueryFunction>,
    RegReadFunction, RetCodeFunction, PathFunction};
constexpr std::array<FunctionHandler, 7> SToTHandlers{
    SumFunction,   SuccFunction, SubstrFunction,   SysInfoFunction,
    ShiftFunction, TabFunction,  ShortNameFunction};
constexpr std::array<FunctionHandler, 6> FromUHandlers{ZeroFunction,   UpperFunction,
                                                       WinDirFunction, WinExistsFunction,
                                                       WinPosFunction, VolInfoFunction};

// A template because each range has its own enum type. The cast relies on enumerators that count
// up from 0 without gaps.
template <typename Table, std::size_t N>
void AppendNames(const Table& table, const std::array<FunctionHandler, N>& handlers,
                 std::vector<FunctionName>& names) {
    for (std::size_t i = 0; i < N; ++i)
        names.push_back({table.Keyword(static_cast<typename Table::KeywordId>(i)), handlers[i]});
}

// Calls select with the packed table of the name's first-letter range and its handlers.
template <typename Select>
auto InNameRange(std::string_view name, Select select) {
    // The tables compare a to z regardless of case; the range needs the upper-cased letter.
    const auto first = static_cast<unsigned char>(UpperAsciiChar(name.front()));
    if (first <= 'C') return select(UpToC, UpToCHandlers);
    if (first == 'D') return select(D, DHandlers);
    if (first <= 'G') return select(EToG, EToGHandlers);
    if (first <= 'M') return select(HToM, HToMHandlers);
    if (first <= 'O') return select(NToO, NToOHandlers);
    if (first <= 'R') return select(PToR, PToRHandlers);
    if (first <= 'T') return select(SToT, SToTHandlers);
    return select(FromU, FromUHandlers);
}

}  // namespace

FunctionHandler FindFunction(std::string_view name) {
    if (name.empty()) return nullptr;
    return InNameRange(name, [name](const auto& table, const auto& handlers) {
        return table.SelectFrom(handlers, name);
    });
}

std::string_view FunctionWord(std::string_view name) {
    if (name.empty()) return {};
    return InNameRange(name, [name](const auto& table, const auto&) {
        const auto id = table.Select(name);
        return id ? table.Keyword(*id) : std::string_view();
    });
}

PureFunction FindPureFunction(std::string_view name) {
    struct Pure {
        FunctionHandler Handler;
        const PureFunction& Form;
    };
    static const std::array<Pure, 7> pure{{{EqualFunction, PureEqual},
                                           {SumFunction, PureSum},
                                           {DiffFunction, PureDiff},
                                           {ProdFunction, PureProd},
                                           {DivFunction, PureDiv},
                                           {SuccFunction, PureSucc},
                                           {PredFunction, PurePred}}};
    const FunctionHandler handler = FindFunction(name);
    for (const Pure& entry : pure)
        if (entry.Handler == handler) return entry.Form;
    return {};
}

// A new range has to be added here as well as in FindFunction, or its names work but are not
// listed.
std::vector<FunctionName> FunctionNames() {
    std::vector<FunctionName> names;
    AppendNames(UpToC, UpToCHandlers, names);
    AppendNames(D, DHandlers, names);
    AppendNames(EToG, EToGHandlers, names);
    AppendNames(HToM, HToMHandlers, names);
    AppendNames(NToO, NToOHandlers, names);
    AppendNames(PToR, PToRHandlers, names);
    AppendNames(SToT, SToTHandlers, names);
    AppendNames(FromU, FromUHandlers, names);
    return names;
}

}  // namespace kv
