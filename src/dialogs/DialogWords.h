// The packed keyword strings of DIALOG: its sub-commands, the control kinds,
// the window options of STYLE and the cursor words of CLICK.
#pragma once

#include "support/Keywords.h"

namespace kv::DialogWords {

// The table below names no enumerators beside its words, so the two are paired by position: a new
// entry goes at the same place in both.
enum class SubCommand { Title, Set, Focus, Clear, ClearSel, Close, Cursor, Hide, Enable, Disable,
                        Show, Create, Popup };
// The packed string lets neighbours share a letter: HIDE and ENABLE overlap in one E.
inline constexpr KeywordTable<SubCommand, 13> SubCommands{
    "TITLESETFOCUSCLEARCLEARSELCLOSECURSORHIDENABLEDISABLESHOWCREATEPOPUP",
    {"TITLE", "SET", "FOCUS", "CLEAR", "CLEARSEL", "CLOSE", "CURSOR", "HIDE", "ENABLE", "DISABLE",
     "SHOW", "CREATE", "POPUP"}};

enum class Kind { Ok, Cancel, Style, Button, Edit, Text, DragDrop, Check, Progress, Status, List,
                  Bitmap, Popup, Click, Radio, Combo, TaskIcon };
// Three pairs overlap by a letter: EDIT and TEXT, PROGRESS and STATUS, BITMAP and POPUP.
inline constexpr KeywordTable<Kind, 17> Kinds{
    "OKCANCELSTYLEBUTTONEDITEXTDRAGDROPCHECKPROGRESSTATUSLISTBITMAPOPUPCLICKRADIOCOMBOTASKICON",
    {"OK", "CANCEL", "STYLE", "BUTTON", "EDIT", "TEXT", "DRAGDROP", "CHECK", "PROGRESS", "STATUS",
     "LIST", "BITMAP", "POPUP", "CLICK", "RADIO", "COMBO", "TASKICON"}};

enum class WindowOption { NoTitle, Resiz, OnTop };
// No letters are shared here, and the word is RESIZ in both the string and the list.
inline constexpr KeywordTable<WindowOption, 3> WindowOptions{"NOTITLERESIZONTOP",
                                                             {"NOTITLE", "RESIZ", "ONTOP"}};

enum class CursorWord { Arrow, Cross, Hand, Magnify };
// The four words stand end to end, in the enumerators' order.
inline constexpr KeywordTable<CursorWord, 4> CursorWords{"ARROWCROSSHANDMAGNIFY",
                                                         {"ARROW", "CROSS", "HAND", "MAGNIFY"}};

}  // namespace kv::DialogWords
