// @ASK, @QUERY, @INPUT, @FILEDLG, @EVENT, @CLICK, @DLGTEXT and @DDEITEM: the
// functions that ask the user or read the script's own dialog.
#include "dialogs/ControlValues.h"
#include "dialogs/DialogState.h"
#include "dialogs/FileDialog.h"
#include "engine/Errors.h"
#include "engine/SimpleCommands.h"
#include "engine/Unattended.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"
#include "hostcmds/DdeLink.h"
#include "support/Keywords.h"
#include "support/Numbers.h"

namespace kv {

namespace {

// False is the empty text, not "0", so a script can test the answer for emptiness.
std::string TruthText(bool value) { return value ? "1" : ""; }

enum class ClickField { Button, Name, X, Y, Region };
// The words are packed into one string in which BUTTON and NAME share the N. The name list runs in
// the order of the enumerators; keep the two in step.
constexpr KeywordTable<ClickField, 5> ClickFields{"BUTTONAMEXYREGION",
                                                  {"BUTTON", "NAME", "X", "Y", "REGION"}};

// The last click lies inside top, left, bottom, right (the first pair is Y, X).
bool ClickInRegion(StatementContext& ctx) {
    // Separate declarators are evaluated left to right, so the arguments are read in script order.
    // As operands of one call their order would be unspecified.
    const std::int32_t top = IntegerArgument(ctx), left = IntegerArgument(ctx),
                       bottom = IntegerArgument(ctx), right = IntegerArgument(ctx);
    const DialogState& dialog = Dialog();
    // The bounds are inclusive: with top 10 and bottom 20, clicks at Y 10 and Y 20 both count. If
    // top is greater than bottom, nothing matches.
    return top <= dialog.ClickY && dialog.ClickY <= bottom && left <= dialog.ClickX &&
           dialog.ClickX <= right;
}

// Error 22 when no dialog is showing; the caller then reads no argument.
bool RequireDialog() {
    if (Dialog().DialogShowing) return true;
    Engine().ErrorCode = Err::NoDialogShowing;
    return false;
}

// The box leaves the user's answer in OkFlag, which is turned into the result straight away; a
// call in between could change it.
void AskUser(StatementContext& ctx, std::string& result, BoxStyle style) {
    ScriptMessageBox(NextArgument(ctx), style);
    result = TruthText(Engine().OkFlag);
}

}  // namespace

void AskFunction(StatementContext& ctx, std::string& result) {
    AskUser(ctx, result, BoxStyle::YesNoQuestion);
}

void QueryFunction(StatementContext& ctx, std::string& result) {
    AskUser(ctx, result, BoxStyle::OkCancelQuestion);
}

// The default comes back when the box is cancelled.
void InputFunction(StatementContext& ctx, std::string& result) {
    EngineState& engine = Engine();
    const std::string prompt = NextArgument(ctx);
    if (prompt.empty()) {
        engine.ErrorCode = Err::MissingArgument;
        return;
    }
    const std::string defaultText = NextArgument(ctx);
    RequirePerson("@INPUT");
    std::optional<std::string> typed =
        TheHost().ShowInputBox(engine.MessageTitle, prompt, defaultText);
    engine.OkFlag = typed.has_value();
    result = typed ? *typed : defaultText;
}

void FileDlgFunction(StatementContext& ctx, std::string& result) {
    if (!RequireDialog()) return;
    const std::string filters = ArgumentOrDefault(ctx, "All files (*.*)|*.*");
    OpenFileRequest& fileDlg = FileDlg();
    fileDlg.Filters = FileDlgFilters(filters);
    fileDlg.Title = ArgumentOrDefault(ctx, "Choose file");
    RequirePerson("@FILEDLG");
    result = TheHost().ShowOpenFileDialog(fileDlg).value_or(std::string());
}

// Each event is returned once.
void EventFunction(StatementContext& ctx, std::string& result) {
    // The argument is read to move past it and its text is dropped.
    NextArgument(ctx);
    result = std::move(Engine().EventText);
    // A moved-from string has an unspecified value, so the clear is what guarantees that the next
    // call finds no event.
    Engine().EventText.clear();
}

void ClickFunction(StatementContext& ctx, std::string& result) {
    const std::string selector = NextArgument(ctx);
    if (selector.empty()) {
        Engine().ErrorCode = Err::MissingArgument;
        return;
    }
    const std::optional<ClickField> field = ClickFields.Select(selector);
    if (!field) {
        Engine().ErrorCode = Err::InvalidArgument;
        return;
    }
    const DialogState& dialog = Dialog();
    switch (*field) {
        case ClickField::Button: result = dialog.ClickButton; break;
        case ClickField::Name: result = dialog.ClickControl; break;
        case ClickField::X: result = NumberToText(dialog.ClickX); break;
        case ClickField::Y: result = NumberToText(dialog.ClickY); break;
        // This is the one selector that reads further arguments, the four edges of the region.
        case ClickField::Region: result = TruthText(ClickInRegion(ctx)); break;
    }
}

void DlgTextFunction(StatementContext& ctx, std::string& result) {
    if (!RequireDialog()) return;
    result = GetControlValue(NextArgument(ctx));
}

void DdeItemFunction(StatementContext& ctx, std::string& result) {
    if (!RequireDialog()) return;
    Engine().OkFlag = Engine().DdeLinkOpen;
    if (!Engine().DdeLinkOpen) return;
    // A request that brings nothing back failed, link or not.
    const std::optional<std::string> data = RequestDdeItem(NextArgument(ctx));
    Engine().OkFlag = data.has_value();
    result = data.value_or(std::string());
}

}  // namespace kv
