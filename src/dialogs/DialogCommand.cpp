// DIALOG: the sub-command word selects what to do with the script's dialog.
#include <algorithm>

#include "dialogs/ControlValues.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/DialogState.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/DialogWords.h"
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "support/Text.h"

namespace kv {

namespace {

using DialogWords::SubCommand;

// Sub-commands before CREATE need a showing dialog.
constexpr std::int32_t FirstPositionWithoutDialog = 58;
// Ties the number to the word table: if words are added or reordered so that CREATE moves, the
// build stops instead of the showing-dialog check covering the wrong words.
static_assert(DialogWords::SubCommands.PositionOf(SubCommand::Create) == FirstPositionWithoutDialog);

// The action is skipped if reading the name failed, so the reader's error code stays as it is.
void ActOnNamedControl(StatementContext& ctx, ControlActionKind action) {
    std::string name = RequiredParameter(ctx);
    if (Engine().ErrorCode == 0) ControlAction(name, action);
}

void SetCommand(StatementContext& ctx) {
    std::string name = RequiredParameter(ctx);
    std::string value = NextParameter(ctx);
    // One check covers both reads above, so no control changes after a failed read.
    if (Engine().ErrorCode != 0) return;
    // False means the name fits no control that takes a value. Errors set inside SetControlValue
    // come with true and are kept.
    if (!SetControlValue(name, value)) Engine().ErrorCode = Err::InvalidControlName;
}

void ClearCommand(StatementContext& ctx, bool selectedOnly) {
    std::string name = RequiredParameter(ctx);
    if (Engine().ErrorCode == 0) ClearControl(name, selectedOnly);
}

void TitleCommand(StatementContext& ctx) {
    std::string title = RequiredParameter(ctx);
    if (Engine().ErrorCode == 0) View().SetCaption(title);
}

void CursorCommand(StatementContext& ctx) {
    // Case is ignored, so "wait" turns the busy cursor on; every other word, or an empty one,
    // turns it off.
    View().SetBusyCursor(UpperAscii(NextParameter(ctx)) == "WAIT");
}

}  // namespace

void DialogCommand(StatementContext& ctx) {
    EngineState& engine = Engine();
    std::int32_t position =
        FindSubKeyword(RequiredParameter(ctx), DialogWords::SubCommands.Packed());
    // Position 57 is refused without a showing dialog, and 58 passes. A result of 0 or less is
    // also below the limit, so an unknown word giving one reports NoDialogShowing when no dialog
    // is up.
    if (position < FirstPositionWithoutDialog && !Dialog().DialogShowing) {
        engine.ErrorCode = Err::NoDialogShowing;
        return;
    }
    // Clamping to 0 comes before the cast, since a negative number would turn into a huge unsigned
    // position.
    auto sub = DialogWords::SubCommands.AtPosition(static_cast<std::size_t>(std::max(position, 0)));
    if (!sub) {
        // An error already set while reading the word is more specific and is kept.
        if (engine.ErrorCode == 0) engine.ErrorCode = Err::InvalidParameter;
        return;
    }
    switch (*sub) {
        case SubCommand::Title: TitleCommand(ctx); break;
        case SubCommand::Set: SetCommand(ctx); break;
        case SubCommand::Focus: ActOnNamedControl(ctx, ControlActionKind::Focus); break;
        case SubCommand::Clear: ClearCommand(ctx, false); break;
        case SubCommand::ClearSel: ClearCommand(ctx, true); break;
        case SubCommand::Close: CloseDialog(); break;
        case SubCommand::Cursor: CursorCommand(ctx); break;
        case SubCommand::Hide: ActOnNamedControl(ctx, ControlActionKind::Hide); break;
        case SubCommand::Enable: ActOnNamedControl(ctx, ControlActionKind::Enable); break;
        case SubCommand::Disable: ActOnNamedControl(ctx, ControlActionKind::Disable); break;
        case SubCommand::Show: ActOnNamedControl(ctx, ControlActionKind::Show); break;
        case SubCommand::Create: CreateScriptDialog(ctx); break;
        case SubCommand::Popup: ShowPopupMenu(); break;
    }
}

std::int32_t DialogCommandCheck(WrittenParameters& parameters) {
    return SubCommandOutcome(parameters, parameters.Required(), DialogWords::SubCommands,
                             Err::InvalidParameter);
}

}  // namespace kv
