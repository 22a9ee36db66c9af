/*
 * Gathers the command lookup, function lookup and dialog hooks of the upper layers in one constant
 * table and hands it to the engine.
 */
#include "language/Language.h"

#include "dialogs/ControlValues.h"
#include "dialogs/DialogState.h"
#include "dialogs/DialogWindow.h"
#include "engine/Extensions.h"
#include "functions/Evaluator.h"
#include "functions/FunctionTable.h"
#include "language/CommandTable.h"

namespace kv {

namespace {

bool DialogShowing() { return Dialog().DialogShowing; }

// Designated initializers must stay in the order in which EngineExtensions declares its members.
const EngineExtensions Language{
    .FindCommand = FindCommand,
    .EvaluateFunction = EvaluateFunction,
    .FindPureFunction = FindPureFunction,
    .DialogShowing = DialogShowing,
    .SetControlValue = SetControlValue,
    .ResetDialogForRun = ResetDialogForRun,
    .CloseDialog = CloseDialogForRun,
};

}  // namespace

void InstallLanguage() { InstallExtensions(Language); }

}  // namespace kv
