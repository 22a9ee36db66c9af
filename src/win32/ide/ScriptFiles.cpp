// The main window's file commands: New, Open, Save, Save As, the question
// before a changed script is left, dropped files and closing.
#include "win32/ide/MainWin.h"

#include "engine/Errors.h"
#include "host/Host.h"
#include "ide/ErrorDialogText.h"
#include "ide/IdeSettings.h"
#include "ide/ScriptFileStore.h"
#include "ide/ScriptFiles.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/IdeDialogs.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/IdeIds.h"
#include "win32/ui/WindowPlacement.h"

namespace kv {

// Asked before the current script is left. False when the person cancelled,
// or the changes were to be saved and were not: the command that asked
// does not go on, and the script and its text stay as they are.
bool TMainWin::QuerySave() {
    // Asked again while the box is up (the session's end): not yet answered.
    if (askingToSave_) return false;
    bool goOn = true;
    if (editor_->Editor().Modified()) {
        askingToSave_ = true;
        const SaveChangesAnswer answer = ShowEnvironmentModal(Handle(), [this](HWND owner) {
            return SaveChangesBoxCall(owner, QuerySaveQuestion(editor_->Caption()));
        });
        askingToSave_ = false;
        if (answer == SaveChangesAnswer::Yes) goOn = SaveItemClick();
        if (answer == SaveChangesAnswer::Cancel) goOn = false;
    }
    editor_->UpdateCursorPosn();
    return goOn;
}

void TMainWin::NewItemClick() {
    if (RunLocked() || !QuerySave()) return;
    InsertRecentFile(recent_, editor_->Caption());
    editor_->SetCaption(std::string(UntitledCaption));
    editor_->Editor().SetText({});
    CheckedScriptLeft();
    EnableScriptCommands();
    UpdateHistoryMenu();
}

void TMainWin::OpenItemClick() {
    if (RunLocked() || !QuerySave()) return;
    ScriptFileRequest request{lastOpenName_, recent_, {}};
    if (std::optional<std::string> name = ShowEnvironmentModal(
            Handle(), [&request](HWND owner) { return ScriptOpenDialogCall(owner, request); })) {
        lastOpenName_ = *name;
        OpenScript(*name);
    }
}

// Loads the file into the editor as the current script. A file that cannot
// be loaded leaves the caption, the recent list and the text as they were.
bool TMainWin::OpenScript(const std::string& fileName) {
    std::string text;
    try {
        text = LoadScriptFile(TheHost(), fileName);
    } catch (const KvError& error) {
        EnvironmentWarning(Handle(), ProgramErrorMessage(error.what()));
        return false;
    }
    InsertRecentFile(recent_, editor_->Caption());
    editor_->SetCaption(fileName);
    editor_->Editor().SetText(text);
    editor_->Editor().Select(0, 0);
    CheckedScriptLeft();
    EnableScriptCommands();
    UpdateHistoryMenu();
    return true;
}

void TMainWin::OpenDroppedFile(const std::string& fileName) {
    if (RunLocked() || !QuerySave()) return;
    OpenScript(TheHost().FullPathName(fileName));
}

void TMainWin::DropFiles(HDROP drop) {
    char name[MAX_PATH] = {};
    bool dropped = ::DragQueryFileA(drop, 0, name, MAX_PATH) > 0;
    ::DragFinish(drop);
    if (dropped) OpenDroppedFile(name);
}

// Writes the text when it has changed; false when it could not be written.
// A file that may not be written is left as it is; Save then offers Save As.
bool TMainWin::WriteScript(bool offerSaveAs) {
    EditorControl& text = editor_->Editor();
    if (!text.Modified()) return true;
    try {
        SaveScriptFile(TheHost(), editor_->Caption(), text.Text());
    } catch (const ScriptNotWritable& error) {
        if (!offerSaveAs) {
            EnvironmentWarning(Handle(), error.what());
            return false;
        }
        return ShowEnvironmentModal(Handle(),
                                    [&error](HWND owner) {
                                        return QuestionBoxCall(owner, SaveAsInsteadQuestion(error.what()));
                                    }) &&
               SaveAsItemClick();
    } catch (const KvError& error) {
        EnvironmentWarning(Handle(), ProgramErrorMessage(error.what()));
        return false;
    }
    text.SetModified(false);
    editor_->UpdateCursorPosn();
    return true;
}

bool TMainWin::SaveItemClick() {
    if (IsExactlyUntitled(editor_->Caption())) return SaveAsItemClick();
    return WriteScript(true);
}

bool TMainWin::SaveAsItemClick() {
    if (RunLocked()) return false;
    const SaveAsStart start = SaveAsProposal(editor_->Caption(), lastOpenName_);
    const ScriptFileRequest request{start.FileName, {}, start.Folder};
    std::optional<std::string> name = ShowEnvironmentModal(
        Handle(), [&request](HWND owner) { return ScriptSaveDialogCall(owner, request); });
    if (!name) return false;
    const std::string previous = editor_->Caption();
    const bool wasModified = editor_->Editor().Modified();
    editor_->SetCaption(*name);
    editor_->Editor().SetModified(true);
    if (!WriteScript(false)) {
        // Not saved: the script keeps its name and its changes.
        editor_->SetCaption(previous);
        editor_->Editor().SetModified(wasModified);
        editor_->UpdateCursorPosn();
        return false;
    }
    InsertRecentFile(recent_, previous);
    UpdateHistoryMenu();
    EnableScriptCommands();
    return true;
}

void TMainWin::FormCloseQuery() {
    // A run in progress is stopped first; the window is asked again after it.
    if (!run_->MayClose() || !QuerySave()) return;
    InsertRecentFile(recent_, editor_->Caption());
    ::DestroyWindow(Handle());
}

// The end of the Windows session, asked of every program first: it may end
// unless the person cancels "Save changes?" or the changes cannot be saved.
bool TMainWin::QueryEndSession() { return QuerySave(); }

// The session ends once this returns: what closing keeps is kept now. A run
// in progress ends with the process; the windows it runs in stay.
void TMainWin::EndSession() {
    if (RunLocked()) return;
    InsertRecentFile(recent_, editor_->Caption());
    ::DestroyWindow(Handle());
}

void TMainWin::FormDestroy() {
    Host& host = TheHost();
    SaveRecentFiles(host, recent_);
    SavePlacement(IdeSettings::MainSection, Handle(), false);
    WriteCheckMark(host, IdeSettings::MinimizeOnRun, Checked(IDM_MINIMIZE));
    WriteCheckMark(host, IdeSettings::ShowListsInDebugWindow, Checked(IDM_DBLIST));
    WriteCheckMark(host, IdeSettings::DebugWindowTopmost, Checked(IDM_DBTOP));
    WriteCheckMark(host, IdeSettings::ColourScript, Checked(IDM_COLOURS));
    WriteCheckMark(host, IdeSettings::LineNumbers, Checked(IDM_LINENUMBERS));
    HelpCall(Handle(), HelpCommand::Quit, {});
    run_.reset();
    editor_.reset();
}

}  // namespace kv
