// Edit > Go to Line: the caret to the start of a line the person names.
#include "win32/ide/MainWin.h"

#include "support/Numbers.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ui/InputBox.h"

namespace kv {

// Asks with the environment locked, then moves the caret. People count lines from 1 and the
// control from 0, so the current line is shown plus 1, and an answer of 5 selects at LineStart(4).
void TMainWin::GoToLineClick() {
    EditorControl& text = editor_->Editor();
    const std::int32_t count = text.LineCount();
    const std::string current = std::to_string(editor_->CursorLine() + 1);
    std::optional<std::string> answer = ShowEnvironmentModal(Handle(), [&](HWND owner) {
        return InputBoxCall({owner, "Go to Line",
                             "Line number (1 to " + std::to_string(count) + "):", current});
    });
    // No answer leaves the caret where it was.
    if (!answer) return;
    const std::int32_t line = TextToNumber(*answer);
    if (line < 1 || line > count) {
        // The input box has closed by now, so the warning locks the windows afresh.
        EnvironmentWarning(Handle(), "There is no line \"" + *answer + "\": enter a number from 1 to " +
                                         std::to_string(count) + ".");
        return;
    }
    text.Select(text.LineStart(line - 1), 0);
    text.ScrollCaretIntoView();
    editor_->UpdateCursorPosn();
}

}  // namespace kv
