// The packed keyword strings that the engine's own commands read.
#pragma once

#include "support/Keywords.h"

namespace kv::EngineWords {

// How IF and ELSE recognise the lines of a block while they skip it.
enum class BlockWord { If, Else, End };
inline constexpr KeywordTable<BlockWord, 3> Block{"IFELSEND", {"IF", "ELSE", "END"}};

enum class OptionWord { FileName, Style, FieldSep, RegBuf, SleepTime };
inline constexpr KeywordTable<OptionWord, 5> Option{
    "FILENAMESTYLEFIELDSEPREGBUFSLEEPTIME",
    {"FILENAME", "STYLE", "FIELDSEP", "REGBUF", "SLEEPTIME"}};

enum class ExitWinWord { ShutDown, PowerOff, Reboot };
inline constexpr KeywordTable<ExitWinWord, 3> ExitWin{"SHUTDOWNPOWEROFFREBOOT",
                                                      {"SHUTDOWN", "POWEROFF", "REBOOT"}};

// The colour names of OPTION STYLE, in fields of eight characters.
enum class ColorName {
    Background, Foreground, Black, DarkRed, DarkGreen, Brown, DarkBlue, Magenta,
    Gray, Silver, Red, LightGreen, Yellow, LightBlue, Cyan, White
};
inline constexpr KeywordFields<ColorName, 16, 8> Colors{
    "BACKGRNDFOREGRNDBLACK   DKRED   DKGREEN BROWN   DKBLUE  MAGENTA "
    "GRAY    SILVER  RED     LTGREEN YELLOW  LTBLUE  CYAN    WHITE   ",
    {"BACKGRND", "FOREGRND", "BLACK", "DKRED", "DKGREEN", "BROWN", "DKBLUE", "MAGENTA", "GRAY",
     "SILVER", "RED", "LTGREEN", "YELLOW", "LTBLUE", "CYAN", "WHITE"}};

}  // namespace kv::EngineWords
