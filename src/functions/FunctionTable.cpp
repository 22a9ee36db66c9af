#include "functions/FunctionTable.h"

#include <array>

namespace kv {

namespace {

constexpr FunctionEntry UpToC[] = {
    {"ASC", 1, AscFunction}, {"CHR", 3, ChrFunction}, {"ASK", 6, AskFunction}, {"CLICK", 9, ClickFunction},
    {"COUNT", 14, CountFunction}, {"CR", 19, CrFunction}, {"CURDIR", 21, CurDirFunction},
    {"ALT", 27, AltFunction}, {"CTRL", 30, CtrlFunction},
};

constexpr FunctionEntry FromD[] = {
    {"DIV", 1, DivFunction}, {"DDEITEM", 4, DdeItemFunction}, {"DIFF", 11, DiffFunction},
    {"DLGTEXT", 15, DlgTextFunction}, {"DATETIME", 22, DateTimeFunction},
};

constexpr FunctionEntry EToG[] = {
    {"EQUAL", 1, EqualFunction}, {"FILE", 6, FileFunction}, {"ENV", 9, EnvFunction},
    {"EVENT", 12, EventFunction}, {"EXT", 17, ExtFunction}, {"GREATER", 20, GreaterFunction},
    {"FADD", 27, FaddFunction}, {"FSUB", 31, FsubFunction}, {"FMUL", 35, FmulFunction},
    {"FDIV", 39, FdivFunction}, {"FLN", 43, FlnFunction}, {"FEXP", 46, FexpFunction},
    {"FORMAT", 50, FormatFunction}, {"FILEDLG", 56, FileDlgFunction},
};

constexpr FunctionEntry HToM[] = {
    {"INIREAD", 1, IniReadFunction}, {"INPUT", 8, InputFunction}, {"ITEM", 13, ItemFunction},
    {"MATCH", 16, MatchFunction}, {"LEN", 21, LenFunction}, {"MCI", 24, MciFunction},
    {"INDEX", 26, IndexFunction}, {"KEY", 31, KeyFunction},
};

constexpr FunctionEntry NToO[] = {
    {"OK", 1, OkFunction}, {"NAME", 3, NameFunction}, {"NEXT", 7, NextFunction},
    {"NOT", 11, NotFunction}, {"NULL", 14, NotFunction},
};

constexpr FunctionEntry PToR[] = {
    {"PRED", 1, PredFunction}, {"POS", 5, PosFunction}, {"PROD", 8, ProdFunction},
    {"QUERY", 12, QueryFunction}, {"REGREAD", 17, RegReadFunction}, {"RETCODE", 24, RetCodeFunction},
    {"PATH", 31, PathFunction},
};

constexpr FunctionEntry SToT[] = {
    {"SUM", 1, SumFunction}, {"SUCC", 4, SuccFunction}, {"SUBSTR", 8, SubstrFunction},
    {"SYSINFO", 14, SysInfoFunction}, {"SHIFT", 21, ShiftFunction}, {"TAB", 25, TabFunction},
    {"SHORTNAME", 28, ShortNameFunction},
};

constexpr FunctionEntry FromU[] = {
    {"ZERO", 1, ZeroFunction}, {"UPPER", 5, UpperFunction}, {"WINDIR", 10, WinDirFunction},
    {"WINEXISTS", 16, WinExistsFunction}, {"WINPOS", 25, WinPosFunction},
    {"VOLINFO", 31, VolInfoFunction},
};

constexpr std::array<FunctionRange, 8> Ranges = {{
    {"ASCHRASKCLICKCOUNTCRCURDIRALTCTRL", UpToC},
    {"DIVDDEITEMDIFFDLGTEXTDATETIME", FromD},
    {"EQUALFILENVEVENTEXTGREATERFADDFSUBFMULFDIVFLNFEXPFORMATFILEDLG", EToG},
    {"INIREADINPUTITEMATCHLENMCINDEXKEY", HToM},
    {"OKNAMENEXTNOTNULL", NToO},
    {"PREDPOSPRODQUERYREGREADRETCODEPATH", PToR},
    {"SUMSUCCSUBSTRSYSINFOSHIFTABSHORTNAME", SToT},
    {"ZEROUPPERWINDIRWINEXISTSWINPOSVOLINFO", FromU},
}};

}  // namespace

std::span<const FunctionRange> FunctionRanges() { return Ranges; }

const FunctionRange& RangeOf(unsigned char first) {
    if (first <= 'C') return Ranges[0];
    if (first == 'D') return Ranges[1];
    if (first <= 'G') return Ranges[2];
    if (first <= 'M') return Ranges[3];
    if (first <= 'O') return Ranges[4];
    if (first <= 'R') return Ranges[5];
    if (first <= 'T') return Ranges[6];
    return Ranges[7];
}

FunctionHandler FindFunction(std::string_view name) {
    if (name.empty()) return nullptr;
    const FunctionRange& range = RangeOf(static_cast<unsigned char>(name.front()));
    // A plain loop: on strings this short the library search costs more in
    // calls than it saves, and this runs for every call of every line.
    const std::string_view packed = range.Packed;
    if (name.size() > packed.size()) return nullptr;
    const std::size_t lastStart = packed.size() - name.size();
    for (std::size_t at = 0; at <= lastStart; ++at) {
        std::size_t k = 0;
        while (k < name.size() && packed[at + k] == name[k]) ++k;
        if (k < name.size()) continue;
        const auto position = static_cast<std::int32_t>(at + 1);
        for (const FunctionEntry& entry : range.Entries)
            if (entry.Position == position) return entry.Handler;
        return nullptr;
    }
    return nullptr;
}

}  // namespace kv
