// The packed @function-name strings, one per range of first characters, and
// the keyword strings that functions and LIST read.
#pragma once

#include "support/Keywords.h"

namespace kv::FunctionWords {

// The enumerators, the name list and the handler array of a range must keep one order. Neighbours
// in the packed string may share letters: ASC and CHR share the C in "ASCHR".
enum class UpToCName { Asc, Chr, Ask, Click, Count, Cr, CurDir, Alt, Ctrl };
inline constexpr KeywordTable<UpToCName, 9> UpToC{
    "ASCHRASKCLICKCOUNTCRCURDIRALTCTRL",
    {"ASC", "CHR", "ASK", "CLICK", "COUNT", "CR", "CURDIR", "ALT", "CTRL"}};

enum class DName { Div, DdeItem, Diff, DlgText, DateTime };
// The first occurrence decides for short forms: "DI" finds DIV, and only "DIF" reaches DIFF.
// Inserting a name can therefore change what a short form selects, while appending one leaves the
// earlier matches alone.
inline constexpr KeywordTable<DName, 5> D{"DIVDDEITEMDIFFDLGTEXTDATETIME",
                                          {"DIV", "DDEITEM", "DIFF", "DLGTEXT", "DATETIME"}};

enum class EToGName {
    Equal, File, Env, Event, Ext, Greater, Fadd, Fsub, Fmul, Fdiv, Fln, Fexp, Format, FileDlg
};
// FILE is first found where it shares its E with ENV. FILEDLG at the end needs at least "FILED".
inline constexpr KeywordTable<EToGName, 14> EToG{
    "EQUALFILENVEVENTEXTGREATERFADDFSUBFMULFDIVFLNFEXPFORMATFILEDLG",
    {"EQUAL", "FILE", "ENV", "EVENT", "EXT", "GREATER", "FADD", "FSUB", "FMUL", "FDIV", "FLN",
     "FEXP", "FORMAT", "FILEDLG"}};

enum class HToMName { IniRead, Input, Item, Match, Len, Mci, Index, Key };
inline constexpr KeywordTable<HToMName, 8> HToM{
    "INIREADINPUTITEMATCHLENMCINDEXKEY",
    {"INIREAD", "INPUT", "ITEM", "MATCH", "LEN", "MCI", "INDEX", "KEY"}};

enum class NToOName { Ok, Name, Next, Not, Null };
inline constexpr KeywordTable<NToOName, 5> NToO{"OKNAMENEXTNOTNULL",
                                                {"OK", "NAME", "NEXT", "NOT", "NULL"}};

enum class PToRName { Pred, Pos, Prod, Query, RegRead, RetCode, Path };
// "RE" first occurs inside PRED, so REGREAD needs at least "REG" and RETCODE "RET".
inline constexpr KeywordTable<PToRName, 7> PToR{
    "PREDPOSPRODQUERYREGREADRETCODEPATH",
    {"PRED", "POS", "PROD", "QUERY", "REGREAD", "RETCODE", "PATH"}};

enum class SToTName { Sum, Succ, Substr, SysInfo, Shift, Tab, ShortName };
inline constexpr KeywordTable<SToTName, 7> SToT{
    "SUMSUCCSUBSTRSYSINFOSHIFTABSHORTNAME",
    {"SUM", "SUCC", "SUBSTR", "SYSINFO", "SHIFT", "TAB", "SHORTNAME"}};

enum class FromUName { Zero, Upper, WinDir, WinExists, WinPos, VolInfo };
inline constexpr KeywordTable<FromUName, 6> FromU{
    "ZEROUPPERWINDIRWINEXISTSWINPOSVOLINFO",
    {"ZERO", "UPPER", "WINDIR", "WINEXISTS", "WINPOS", "VOLINFO"}};

enum class SysInfoWord {
    DosVer, WinVer, ScreenWidth, ScreenHeight, Win32, PixPerIn, TotMem, FreeMem, MemLoad, KvVer
};
// FREEMEM and MEMLOAD share "MEM", but those three letters alone are first met inside TOTMEM.
inline constexpr KeywordTable<SysInfoWord, 10> SysInfo{
    "DOSVERWINVERSCREENWIDTHSCREENHEIGHTWIN32PIXPERINTOTMEMFREEMEMLOADKVVER",
    {"DOSVER", "WINVER", "SCREENWIDTH", "SCREENHEIGHT", "WIN32", "PIXPERIN", "TOTMEM", "FREEMEM",
     "MEMLOAD", "KVVER"}};

// KEY's names of the editing keys, five characters a key in the order of
// their key bytes.
enum class EditingKey { Home, End, Up, Down, Left, Right, PgUp, PgDn, Ins, Del };
// Each name is padded with blanks to five characters, so offset divided by five gives the key:
// DOWN starts at 15 and is number 3. RIGHT fills its field and has no blank behind it.
inline constexpr KeywordFields<EditingKey, 10, 5> EditingKeys{
    "HOME END  UP   DOWN LEFT RIGHTPGUP PGDN INS  DEL  ",
    {"HOME", "END", "UP", "DOWN", "LEFT", "RIGHT", "PGUP", "PGDN", "INS", "DEL"}};

enum class ListWord {
    Create, Close, Seek, Assign, LoadFile, FileList, DropFile, SaveFile, Put, Add, Delete, Clear,
    RegKeys, RegVals, Insert, Copy, Paste
};
// Several names overlap by more than one letter: CLOSE and SEEK share "SE", LOADFILE and FILELIST
// share "FILE". Changing one of them must leave the other whole.
inline constexpr KeywordTable<ListWord, 17> List{
    "CREATECLOSEEKASSIGNLOADFILELISTDROPFILESAVEFILEPUTADDELETECLEAREGKEYSREGVALSINSERTCOPYPASTE",
    {"CREATE", "CLOSE", "SEEK", "ASSIGN", "LOADFILE", "FILELIST", "DROPFILE", "SAVEFILE", "PUT",
     "ADD", "DELETE", "CLEAR", "REGKEYS", "REGVALS", "INSERT", "COPY", "PASTE"}};

}  // namespace kv::FunctionWords
