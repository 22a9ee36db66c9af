// The script dialog window's life: build, show, close, destroy.
#pragma once

#include <string>

#include "engine/EngineState.h"

namespace kv {

// DIALOG CREATE with Cursor after the sub-command word.
void CreateScriptDialog(StatementContext& ctx);
// DIALOG CLOSE: the close goes through because the script asked for it.
void CloseDialog();
// The engine's close at the start and end of a run (ScriptEnded is set).
void CloseDialogForRun();
// The options a run starts with.
void ResetDialogForRun();
// Puts OK and CANCEL at the bottom of the window, centred.
void PlaceOkCancelButtons();
// DIALOG POPUP: the popup menu at the mouse, when there is one.
void ShowPopupMenu();

// Control texts set since the last hand-over reach the window's controls,
// where other programs see them; nothing without a window.
void HandOverControlTexts();

// A command or function through which other programs may look at the dialog
// (a started program, a wait, another window, DDE, a box): the control texts
// are handed over before it runs.
template <void (*Command)(StatementContext&)>
void HandOverTextsThen(StatementContext& ctx) {
    HandOverControlTexts();
    Command(ctx);
}
template <void (*Function)(StatementContext&, std::string&)>
void HandOverTextsThen(StatementContext& ctx, std::string& result) {
    HandOverControlTexts();
    Function(ctx, result);
}

// A request to close the window (the user's, DIALOG CLOSE's or the engine's);
// true when the window was closed and destroyed.
bool DialogCloseRequested();

}  // namespace kv
