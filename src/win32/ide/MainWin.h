// TMainWin, the environment's main window: a bar at the top of the screen
// with the menu bar (File, Edit, Run, Options, Help) and the toolbar. It owns
// the editor and the run control, and is the RunEnvironment the run control
// works through.
#pragma once

#include "win32/host/WinApi.h"

#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ide/MainWindowSize.h"
#include "ide/RecentFiles.h"
#include "ide/RunStates.h"
#include "win32/host/Win32Host.h"
#include "win32/ide/RunControl.h"
#include "win32/ide/RunEnvironment.h"
#include "win32/ide/CheckWin.h"
#include "win32/ide/ScriptWin.h"
#include "win32/host/Handles.h"
#include "win32/ui/Window.h"

namespace kv {

class TMainWin final : public ui::Window, public RunEnvironment {
public:
    // FormCreate, then the editor, created hidden, and the run control.
    // onDestroyed runs once the window and the editor are gone (the
    // program's end).
    TMainWin(Win32Host& host, std::function<void()> onDestroyed);
    ~TMainWin() override;

    TScriptWin& Editor() { return *editor_; }
    RunControl& Run() { return *run_; }
    HWND Toolbar() const { return toolbar_; }
    HMENU Menu() const { return menu_; }
    HACCEL Accelerators() const { return accelerators_; }
    const MainWindowLimits& Limits() const { return limits_; }
    const RecentFileList& RecentFiles() const { return recent_; }
    // Check Script's findings window, or nullptr before the first check.
    HWND CheckWindow() const { return checkWin_ ? checkWin_->Handle() : nullptr; }

    // Opens a script as if it had been chosen in Open (the command line, a
    // dropped file): after QuerySave, and not while a run is in progress.
    void OpenDroppedFile(const std::string& fileName);

    // RunEnvironment
    HWND MainWindow() override { return Handle(); }
    HWND EditorWindow() override { return editor_->Handle(); }
    std::string EditorCaption() override { return editor_->Caption(); }
    std::string EditorText() override { return editor_->Editor().Text(); }
    std::string TakeEditorText() override { return editor_->Editor().TakeText(); }
    // Whoever asks keeps them: no copy.
    std::vector<std::string> EditorLines() override { return editor_->Editor().TakeLines(); }
    std::string EditorLine(std::int32_t index) override { return editor_->Editor().Line(index); }
    std::uint64_t EditorTextVersion() override { return editor_->Editor().Version(); }
    void HighlightLine(std::int32_t index) override;
    void SetRunButtons(const RunControls& controls) override;
    bool MinimizeOnRun() override;
    bool ShowListsInDebugWindow() override;
    bool DebugWindowTopmost() override;
    void DebugWindowSwitched(bool shown) override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Command(int command, bool fromToolbar);
    void CreateToolbar();
    void PaintSpeedPanel();
    void InitMenuPopup(HMENU menu);
    void EnableCommand(int command, bool enabled);
    bool RunLocked();

    // Options and Help (MainWin.cpp).
    void EnableScriptCommands();
    void ToggleCheck(int command);
    bool RunPaused() const;
    bool Checked(int command);
    void ScriptWinFontClick();
    void SearchforHelpOnClick();
    void CmdLineItemClick();
    void DefDirItemClick();

    // File commands (ScriptFiles.cpp).
    void NewItemClick();
    void OpenItemClick();
    bool SaveItemClick();
    bool SaveAsItemClick();
    bool WriteScript(bool offerSaveAs);
    bool QuerySave();
    bool OpenScript(const std::string& fileName);
    void FormCloseQuery();
    bool QueryEndSession();
    void EndSession();
    void FormDestroy();
    void DropFiles(HDROP drop);

    // The recent-file entries (RecentFiles.cpp).
    void UpdateHistoryMenu();
    void HistoryItemClick(std::size_t index);

    // Printing (Printing.cpp).
    void PrintItemClick();
    void SetupItemClick();

    std::function<void()> onDestroyed_;
    MainWindowLimits limits_;
    HMENU menu_ = nullptr;   // the window's, destroyed with it
    HMENU fileMenu_ = nullptr;
    HACCEL accelerators_ = nullptr;
    HWND toolbar_ = nullptr;
    ImageListHandle glyphs_;
    ImageListHandle disabledGlyphs_;
    std::unique_ptr<TScriptWin> editor_;
    std::unique_ptr<RunControl> run_;
    RunControls runControls_;
    RecentFileList recent_;
    std::size_t historyItems_ = 0;   // entries and their separator in the File menu
    std::string lastOpenName_;
    bool askingToSave_ = false;   // "Save changes?" is up
    // Go to Line (GoToLine.cpp).
    void GoToLineClick();
    // Check Script (CheckScript.cpp).
    void CheckScriptClick();
    void ShowFinding(const FindingPlace& place);
    // Another script is in the editor, or its text has changed.
    void CheckedScriptLeft();
    void CheckedTextChanged();
    std::unique_ptr<TCheckWin> checkWin_;
    bool scriptShown_ = false;   // the first EnableScriptCommands has been
};

}  // namespace kv
