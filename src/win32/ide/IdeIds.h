// Resource names and command identifiers of the environment, shared by its
// .rc files and its code.
#pragma once

// The .rc files name their resources by these words themselves: a quoted
// name after a quoted file name would run into it.
#ifndef RC_INVOKED
#define KV_MAINMENU "KV_MAINMENU"
#define KV_POPUPMENU "KV_POPUPMENU"
#define KV_ACCELERATORS "KV_ACCELERATORS"
#define KV_ABOUTBOX "KV_ABOUTBOX"
#define KV_TOOLBAR "KV_TOOLBAR"
#define KV_TOOLBAR_DISABLED "KV_TOOLBAR_DISABLED"
#define KV_TOOLBAR24 "KV_TOOLBAR24"
#define KV_TOOLBAR24_DISABLED "KV_TOOLBAR24_DISABLED"
#define KV_TOOLBAR32 "KV_TOOLBAR32"
#define KV_TOOLBAR32_DISABLED "KV_TOOLBAR32_DISABLED"
#endif

// File
#define IDM_NEW 1001
#define IDM_OPEN 1002
#define IDM_SAVE 1003
#define IDM_SAVEAS 1004
#define IDM_PRINT 1005
#define IDM_PRINTSETUP 1006
#define IDM_EXIT 1007
// The recent-file entries: IDM_HISTORY + their index.
#define IDM_HISTORY 1050
// Edit
#define IDM_UNDO 1101
#define IDM_CUT 1102
#define IDM_COPY 1103
#define IDM_PASTE 1104
#define IDM_DELETE 1105
#define IDM_SELECTALL 1106
#define IDM_SEARCH 1107
#define IDM_FINDNEXT 1108
#define IDM_FINDPREVIOUS 1109
#define IDM_REDO 1120
#define IDM_GOTOLINE 1121
// Run
#define IDM_RUN 1201
#define IDM_TRACE 1202
#define IDM_STOP 1203
#define IDM_CONTINUE 1204
#define IDM_STEP 1205
#define IDM_WATCHVAR 1206
#define IDM_CMDLINE 1207
#define IDM_MAKEEXE 1208
#define IDM_CHECKSCRIPT 1209
// Options
#define IDM_MINIMIZE 1301
#define IDM_DBLIST 1302
#define IDM_DBTOP 1303
#define IDM_SCRIPTWINFONT 1304
#define IDM_WATCHWINFONT 1305
#define IDM_DEFDIR 1306
#define IDM_COLOURS 1307
#define IDM_LINENUMBERS 1308
// Help
#define IDM_CONTENTS 1401
#define IDM_CMDREF 1402
#define IDM_FUNCREF 1403
#define IDM_SEARCHHELP 1404
#define IDM_HOWTOUSEHELP 1405
#define IDM_ABOUT 1406
// The editor's pop-up menu
#define IDM_CURSORHELP 1501
#define IDM_BREAKPOINT 1502
#define IDM_CLEARBP 1503

// The About box
#define IDC_ABOUT_ICON 201
#define IDC_ABOUT_PRODUCT 202
#define IDC_ABOUT_VERSION 203
