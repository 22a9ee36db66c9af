// Run > Check Script: the checker over the editor's text, its findings in
// their window, a clean script in the editor's status bar.
#include "win32/ide/MainWin.h"

#include <commctrl.h>

#include "language/ScriptCheck.h"
#include "win32/ide/IdeHelp.h"

namespace kv {

namespace {
constexpr char NoProblems[] = "  No problems found";
}  // namespace

void TMainWin::CheckScriptClick() {
    const std::vector<std::string> lines = editor_->Lines();
    const CheckReport report = CheckScript(ScriptLineList(lines));
    if (report.Findings.empty()) {
        if (checkWin_) checkWin_->Clear();
        editor_->ShowNote(NoProblems);
        return;
    }
    if (!checkWin_)
        checkWin_ = std::make_unique<TCheckWin>(
            editor_->Handle(),
            [this](const FindingPlace& place) { ShowFinding(place); },
            [this](const std::string& topic) { HelpCall(Handle(), HelpCommand::Topic, topic); });
    checkWin_->ShowFindings(report, lines);
}

void TMainWin::ShowFinding(const FindingPlace& place) {
    // A run marks its own line; the text is not the person's to move in then.
    if (RunLocked()) return;
    const std::int32_t line = LocateFinding(place, editor_->Editor().Lines());
    // A line that is gone: where it was, the place nearest to what was checked.
    editor_->HighlightLine(line >= 0 ? line : place.Index);
    ::SetActiveWindow(editor_->Handle());
}

void TMainWin::CheckedScriptLeft() {
    if (checkWin_) checkWin_->Clear();
}

void TMainWin::CheckedTextChanged() {
    if (checkWin_) checkWin_->MarkOutOfDate();
}

}  // namespace kv
