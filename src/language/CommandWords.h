// The packed command-word strings, one per range of first characters.
#pragma once

#include "support/Keywords.h"

namespace kv::CommandWords {

enum class BelowDWord { Beep, Clipboard, Break };
inline constexpr KeywordTable<BelowDWord, 3> BelowD{"BEEPCLIPBOARDBREAK",
                                                    {"BEEP", "CLIPBOARD", "BREAK"}};

// Neighbours share letters: END starts at position 10 inside ELSEND and DDE at 12 on END's last
// letter. The enumerators follow the keyword list, not the alphabet.
enum class DToEWord { Dialog, Else, End, Dde, Exit, Directory, ExitWin };
inline constexpr KeywordTable<DToEWord, 7> DToE{
    "DIALOGELSENDDEXITDIRECTORYEXITWIN",
    {"DIALOG", "ELSE", "END", "DDE", "EXIT", "DIRECTORY", "EXITWIN"}};

enum class FToMWord { Gosub, Goto, If, Info, IniFile, File, List };
// FI is first found at 11, where IF meets INFO, and so selects nothing; FIL is found at 19 and
// selects FILE.
inline constexpr KeywordTable<FToMWord, 7> FToM{
    "GOSUBGOTOIFINFOINIFILELIST", {"GOSUB", "GOTO", "IF", "INFO", "INIFILE", "FILE", "LIST"}};

enum class NToRWord { Registry, Rem, Repeat, Run, RunH, RunM, RunZ, Play, Option, Parse };
// RUN stands before RUNH, RUNM and RUNZ so that it first occurs at a position of its own, 18.
inline constexpr KeywordTable<NToRWord, 10> NToR{
    "REGISTRYREMREPEATRUNRUNHRUNMRUNZPLAYOPTIONPARSE",
    {"REGISTRY", "REM", "REPEAT", "RUN", "RUNH", "RUNM", "RUNZ", "PLAY", "OPTION", "PARSE"}};

enum class AboveRWord { Shift, Title, Until, Wait, Window, Warn, Shell };
inline constexpr KeywordTable<AboveRWord, 7> AboveR{
    "SHIFTITLEUNTILWAITWINDOWARNSHELL",
    {"SHIFT", "TITLE", "UNTIL", "WAIT", "WINDOW", "WARN", "SHELL"}};

}  // namespace kv::CommandWords
