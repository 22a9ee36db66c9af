// The script dialog window's life: build, show, close, destroy.
#pragma once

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

// A request to close the window (the user's, DIALOG CLOSE's or the engine's);
// true when the window was closed and destroyed.
bool DialogCloseRequested();

}  // namespace kv
