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
        if (checkWin_) ::ShowWindow(checkWin_->Handle(), SW_HIDE);
        ::SendMessageA(editor_->StatusBar(), SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(NoProblems));
        return;
    }
    if (!checkWin_)
        checkWin_ = std::make_unique<TCheckWin>(
            editor_->Handle(),
            [this](std::int32_t index) {
                // A run marks its own line; the text is not the person's to move in then.
                if (RunLocked()) return;
                editor_->HighlightLine(index);
                ::SetActiveWindow(editor_->Handle());
            },
            [this](const std::string& topic) { HelpCall(Handle(), HelpCommand::Topic, topic); });
    checkWin_->ShowFindings(report, lines);
}

}  // namespace kv
