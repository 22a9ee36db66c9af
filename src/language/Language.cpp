#include "language/Language.h"

#include "dialogs/ControlValues.h"
#include "dialogs/DialogState.h"
#include "engine/Extensions.h"
#include "functions/Evaluator.h"
#include "language/CommandTable.h"

namespace kv {

namespace {

bool DialogShowing() { return Dialog().DialogShowing; }
void ResetDialogForRun() { Dialog().StayOnTop = false; }

const EngineExtensions Language{
    .FindCommand = FindCommand,
    .EvaluateFunction = EvaluateFunction,
    .DialogShowing = DialogShowing,
    .SetControlValue = SetControlValue,
    .ResetDialogForRun = ResetDialogForRun,
};

}  // namespace

void InstallLanguage() { InstallExtensions(Language); }

}  // namespace kv
