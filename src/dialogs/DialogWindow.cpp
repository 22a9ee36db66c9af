#include "dialogs/DialogWindow.h"

#include <limits>

#include "dialogs/ControlBuilder.h"
#include "dialogs/DialogState.h"
#include "dialogs/FileDialog.h"
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "hostcmds/DdeLink.h"

namespace kv {

namespace {

constexpr std::int32_t ButtonRowOffset = 40;
constexpr std::int32_t ButtonWidth = 64;
constexpr std::int32_t PairGap = 32;

// FormCreate: the state a new window starts from.
void OpenDialogWindow() {
    DialogState& dialog = Dialog();
    dialog.AutoPlaceButtons = false;
    dialog.DefaultButtonSet = false;
    dialog.DragDropEnabled = false;
    dialog.ClickEnabled = false;
    dialog.ClickCursor = CursorId::Default;
    dialog.FocusIndex = 0;
    dialog.PopupIndex = 0;
    dialog.StatusBarHeight = 0;
    dialog.DropHandle = 0;
    dialog.OkIndex = -1;
    dialog.CancelIndex = -1;
    dialog.Components = {{ComponentKind::FileDialog, {}, "FileDlg", {}},
                         {ComponentKind::DdeConversation, {}, "DdeClientConv", {}}};
    dialog.ControlWindows = 0;
    ResetFileDlg();
    View().OpenWindow();
    dialog.DialogExists = true;
    dialog.CaptionHeight = View().CaptionHeight();
}

// Destroys the window with everything it owns.
void DiscardDialogWindow() {
    DialogState& dialog = Dialog();
    // The conversation is a component of the window and goes with it.
    EndDdeConversation();
    View().DestroyWindow();
    dialog.DialogExists = false;
    dialog.Components.clear();
}

// Step 4: the given numbers replace the design values; a negative top
// centres. Error 21 for a frame no window can have: its height with the
// title bar, or an edge, beyond 32 bits.
bool PlaceWindow(const FourNumbers& numbers) {
    const std::int32_t top = numbers[1], left = numbers[2], width = numbers[3], height = numbers[4];
    WindowFrame frame = View().Frame();
    if (top >= 0) frame.Top = top;
    if (left >= 0) frame.Left = left;
    if (width >= 0) frame.Width = width;
    const std::int64_t outerHeight =
        height >= 0 ? std::int64_t{height} + Dialog().CaptionHeight : frame.Height;
    if (outerHeight > std::numeric_limits<std::int32_t>::max() ||
        !RectangleFits(frame.Left, frame.Top, frame.Width,
                       static_cast<std::int32_t>(outerHeight))) {
        Engine().ErrorCode = Err::CannotCreateControl;
        return false;
    }
    frame.Height = static_cast<std::int32_t>(outerHeight);
    View().SetFrame(frame);
    return top < 0;
}

// Loads the next script line as the rest of the statement; error 29 when there is none.
bool ContinueOnNextLine(StatementContext& ctx) {
    EngineState& engine = Engine();
    if (static_cast<std::size_t>(engine.CurrentLine) + 1 >= engine.ScriptLines.size()) {
        engine.ErrorCode = Err::Unexpected;
        return false;
    }
    ++engine.CurrentLine;
    LoadLine(ctx, engine.ScriptLines[static_cast<std::size_t>(engine.CurrentLine)]);
    ctx.Cursor = 1;
    return true;
}

// Builds one control per parameter until an empty one ends the list. A parameter starting with "-"
// drops the rest of its line and reading goes on with the next. Failure is reported only through
// ErrorCode.
void BuildControls(StatementContext& ctx) {
    EngineState& engine = Engine();
    for (;;) {
        std::string parameter = NextParameter(ctx);
        if (parameter.empty()) return;
        if (parameter[0] == '-') {
            if (!ContinueOnNextLine(ctx)) return;
            continue;
        }
        // An error that BuildControl set itself is kept; InvalidParameter only fills in when it
        // failed without one.
        if (!BuildControl(parameter) && engine.ErrorCode == 0)
            engine.ErrorCode = Err::InvalidParameter;
        if (engine.ErrorCode != 0) return;
    }
}

void FocusFirstControl() {
    std::int32_t focus = Dialog().FocusIndex;
    if (focus > 0) View().Focus(focus);
}

}  // namespace

void CreateScriptDialog(StatementContext& ctx) {
    EngineState& engine = Engine();
    DialogState& dialog = Dialog();
    if (dialog.DialogShowing) {
        engine.ErrorCode = Err::DialogExists;
        return;
    }
    std::string title = RequiredParameter(ctx);
    FourNumbers numbers{};
    ReadFourNumbers(ctx, numbers);
    if (engine.ErrorCode != 0) return;

    OpenDialogWindow();
    View().SetCaption(title);
    bool centred = PlaceWindow(numbers);
    if (engine.ErrorCode == 0) BuildControls(ctx);
    if (engine.ErrorCode != 0) {
        DiscardDialogWindow();
        return;
    }
    PlaceOkCancelButtons();
    dialog.DialogShowing = true;
    dialog.DialogClosing = false;
    TheHost().PumpMessages();
    View().Show(centred);
    if (dialog.StayOnTop) View().ReassertTopmost();
    FocusFirstControl();
}

void PlaceOkCancelButtons() {
    const DialogState& dialog = Dialog();
    if (!dialog.AutoPlaceButtons) return;
    DialogView& view = View();
    WindowFrame frame = view.Frame();
    // A frame 220 high with a caption of 20 and no status bar gives 220 - 40 - 0 - 20 = 160.
    // Without a border the caption is not taken off.
    std::int32_t top = frame.Height - ButtonRowOffset - dialog.StatusBarHeight -
                       (view.Border() != WindowBorder::None ? dialog.CaptionHeight : 0);
    std::int32_t centre = frame.Width / 2;
    if (dialog.OkIndex > 0 && dialog.CancelIndex > 0) {
        // In a window 300 wide the centre is 150: OK starts at 150 - 64 - 16 = 70 and ends at 134,
        // and CANCEL starts at 166, 32 further on.
        view.MoveControl(dialog.OkIndex, top, centre - ButtonWidth - PairGap / 2);
        view.MoveControl(dialog.CancelIndex, top, centre + PairGap / 2);
    } else if (dialog.OkIndex > 0 || dialog.CancelIndex > 0) {
        view.MoveControl(dialog.OkIndex > 0 ? dialog.OkIndex : dialog.CancelIndex, top,
                              centre - ButtonWidth / 2);
    }
}

void CloseDialog() {
    // Set before the request, because DialogCloseRequested refuses a close that finds neither this
    // flag nor ScriptEnded.
    Dialog().DialogClosing = true;
    View().RequestClose();
}

void CloseDialogForRun() {
    if (Dialog().DialogExists) View().RequestClose();
}

// Neither opening nor closing a dialog here clears StayOnTop, so without this call it would carry
// over into the next run.
void ResetDialogForRun() { Dialog().StayOnTop = false; }

void ShowPopupMenu() {
    const DialogState& dialog = Dialog();
    if (!dialog.DialogExists || dialog.PopupIndex <= 0) return;
    if (auto mouse = View().MousePosition()) View().ShowPopupMenu(dialog.PopupIndex, *mouse);
}

void HandOverControlTexts() {
    if (Dialog().DialogExists) View().HandOverTexts();
}

bool DialogCloseRequested() {
    EngineState& engine = Engine();
    DialogState& dialog = Dialog();
    engine.EventText = "CLOSE";
    // A refused close still leaves "CLOSE" in EventText, and the window stays open.
    if (!engine.ScriptEnded && !dialog.DialogClosing) return false;
    // Only a close that goes through ends file dropping: a refused one keeps
    // the window a drop target and leaves an unread drop for the script.
    DialogView& view = View();
    if (dialog.DragDropEnabled) {
        if (dialog.DropHandle != 0) view.ReleaseDrop(dialog.DropHandle);
        dialog.DropHandle = 0;
        view.AcceptDroppedFiles(false);
        dialog.DragDropEnabled = false;
    }
    view.SetBusyCursor(false);
    dialog.DialogShowing = false;
    dialog.DialogClosing = false;
    dialog.FocusIndex = 0;
    DiscardDialogWindow();
    return true;
}

}  // namespace kv
