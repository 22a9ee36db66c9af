// TMainWin::Command: every command of the main window's menus, toolbar and
// shortcuts, by its id, to its handler.
#include "ide/HelpTopics.h"
#include "support/Product.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/IdeDialogs.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/IdeIds.h"
#include "win32/ide/MakeExeDlg.h"
#include "win32/ide/MainWin.h"

namespace kv {

void TMainWin::Command(int command, bool fromToolbar) {
    if (command >= IDM_HISTORY && command < IDM_HISTORY + static_cast<int>(MaxRecentFiles)) {
        HistoryItemClick(static_cast<std::size_t>(command - IDM_HISTORY));
        return;
    }
    using Handler = void (*)(TMainWin& main, bool fromToolbar);
    struct Entry {
        int Command;
        Handler Run;
    };
    static constexpr Entry Commands[] = {
        {IDM_NEW, [](TMainWin& main, bool) { main.NewItemClick(); }},
        {IDM_OPEN, [](TMainWin& main, bool) { main.OpenItemClick(); }},
        {IDM_SAVE, [](TMainWin& main, bool) { main.SaveItemClick(); }},
        {IDM_SAVEAS, [](TMainWin& main, bool) { main.SaveAsItemClick(); }},
        {IDM_PRINT, [](TMainWin& main, bool) { main.PrintItemClick(); }},
        {IDM_PRINTSETUP, [](TMainWin& main, bool) { main.SetupItemClick(); }},
        {IDM_EXIT, [](TMainWin& main, bool) { ::PostMessageA(main.Handle(), WM_CLOSE, 0, 0); }},
        {IDM_RUN,
         [](TMainWin& main, bool) {
             if (main.runControls_.Run) main.run_->RunBtnClick();
         }},
        {IDM_TRACE,
         [](TMainWin& main, bool fromToolbar) {
             if (main.runControls_.Trace)
                 main.run_->TraceBtnClick(fromToolbar ? RunSender::TraceBtn : RunSender::TraceItem);
         }},
        {IDM_CONTINUE,
         [](TMainWin& main, bool fromToolbar) {
             if (main.runControls_.Continue)
                 main.run_->ContinueBtnClick(fromToolbar ? RunSender::ContinueBtn : RunSender::ContinueItem);
         }},
        {IDM_STEP,
         [](TMainWin& main, bool fromToolbar) {
             if (main.runControls_.Step)
                 main.run_->StepBtnClick(fromToolbar ? RunSender::StepBtn : RunSender::StepItem);
         }},
        {IDM_STOP,
         [](TMainWin& main, bool) {
             if (main.runControls_.Stop) main.run_->StopBtnClick();
         }},
        {IDM_WATCHVAR,
         [](TMainWin& main, bool) {
             if (main.scriptShown_) main.run_->WatchBtnClick();
             // The button latches by itself; it follows the window whatever happened.
             main.DebugWindowSwitched(main.run_->DebugWindowShown());
         }},
        {IDM_CMDLINE, [](TMainWin& main, bool) { main.CmdLineItemClick(); }},
        {IDM_CHECKSCRIPT,
         [](TMainWin& main, bool) {
             if (main.scriptShown_) main.CheckScriptClick();
         }},
        {IDM_GOTOLINE,
         [](TMainWin& main, bool) {
             if (main.scriptShown_) main.GoToLineClick();
         }},
        {IDM_MAKEEXE,
         [](TMainWin& main, bool) {
             ShowEnvironmentModal(main.Handle(), [&main](HWND owner) {
                 MakeExeDialogCall(owner, main.editor_->Caption(), main.editor_->Editor().Text());
             });
         }},
        {IDM_MINIMIZE, [](TMainWin& main, bool) { main.ToggleCheck(IDM_MINIMIZE); }},
        {IDM_COLOURS,
         [](TMainWin& main, bool) {
             main.ToggleCheck(IDM_COLOURS);
             main.editor_->Editor().SetColouring(main.Checked(IDM_COLOURS));
         }},
        {IDM_LINENUMBERS,
         [](TMainWin& main, bool) {
             main.ToggleCheck(IDM_LINENUMBERS);
             main.editor_->Editor().ShowGutter(main.Checked(IDM_LINENUMBERS));
         }},
        {IDM_DBLIST,
         [](TMainWin& main, bool) {
             main.ToggleCheck(IDM_DBLIST);
             if (main.run_->DebugWindowShown()) main.run_->RefreshDebugWindow();
         }},
        {IDM_DBTOP,
         [](TMainWin& main, bool) {
             main.ToggleCheck(IDM_DBTOP);
             main.run_->DebugWindowTopmostChanged();
         }},
        {IDM_SCRIPTWINFONT, [](TMainWin& main, bool) { main.ScriptWinFontClick(); }},
        {IDM_DEFDIR, [](TMainWin& main, bool) { main.DefDirItemClick(); }},
        {IDM_CONTENTS, [](TMainWin& main, bool) { HelpCall(main.Handle(), HelpCommand::Contents, {}); }},
        {IDM_CMDREF,
         [](TMainWin& main, bool) {
             HelpCall(main.Handle(), HelpCommand::Topic, std::string(CommandReferenceTopic));
         }},
        {IDM_FUNCREF,
         [](TMainWin& main, bool) {
             HelpCall(main.Handle(), HelpCommand::Topic, std::string(FunctionReferenceTopic));
         }},
        {IDM_SEARCHHELP, [](TMainWin& main, bool) { main.SearchforHelpOnClick(); }},
        {IDM_HOWTOUSEHELP,
         [](TMainWin& main, bool) { HelpCall(main.Handle(), HelpCommand::HelpOnHelp, {}); }},
        {IDM_ABOUT, [](TMainWin& main, bool) { ShowEnvironmentModal(main.Handle(), AboutBoxCall); }},
    };
    // The editor's own commands, which act only once it has shown a script.
    static constexpr int EditorCommands[] = {IDM_UNDO,   IDM_REDO,      IDM_CUT,    IDM_COPY,
                                             IDM_PASTE,  IDM_DELETE,    IDM_SELECTALL, IDM_SEARCH,
                                             IDM_FINDNEXT, IDM_FINDPREVIOUS};
    for (int edit : EditorCommands)
        if (command == edit) {
            if (scriptShown_) editor_->EditCommand(command);
            return;
        }
    for (const Entry& entry : Commands)
        if (entry.Command == command) return entry.Run(*this, fromToolbar);
}

}  // namespace kv
