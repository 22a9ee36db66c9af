// TScriptWin, the editor: a top-level window holding the script's text in an
// EditorControl, with a status bar, the find-and-replace dialog and the
// pop-up menu of help and breakpoints. Its Edit and Run menus live in the
// main window's menu bar, which routes their commands here; the commands it
// does not handle itself go to the main window.
#pragma once

#include "win32/host/WinApi.h"

#include <commdlg.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ide/EditorText.h"
#include "win32/ide/EditorControl.h"
#include "win32/ide/IdeDialogs.h"
#include "win32/host/Handles.h"
#include "win32/ui/Window.h"

namespace kv {

// Which Edit menu items act in the text's present state.
struct EditMenuState {
    bool Undo = false;
    bool Redo = false;
    bool CutCopyDelete = false;
    bool Paste = false;
    bool SelectAll = false;
};
// Enables the items of menu (the Edit menu, the pop-up menu) as state allows;
// the items a menu lacks are left alone.
void EnableEditItems(HMENU menu, const EditMenuState& state);

class TScriptWin final : public ui::Window {
public:
    // Created hidden with its stored placement and font (FormCreate).
    // runInProgress tells whether a run is in progress, which locks the
    // breakpoint commands.
    TScriptWin(HWND mainWindow, std::function<bool()> runInProgress);
    // FormDestroy: the placement and the font go to the settings store.
    ~TScriptWin() override;

    EditorControl& Editor() { return editor_; }
    HWND StatusBar() const { return statusBar_; }
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    std::vector<std::string> Lines() const;

    void UpdateCursorPosn();
    // A note in the caret's panel of the status bar, kept there until the
    // caret moves or the text changes.
    void ShowNote(const std::string& note);
    // Called at every change a person or a command makes to the text
    // (not when a whole text is loaded).
    void SetTextChangedHandler(std::function<void()> changed) { textChanged_ = std::move(changed); }
    // Marks the line; the editor keeps its place among the windows.
    void HighlightLine(std::int32_t index);
    std::int32_t CursorLine() const { return cursorLine_; }
    std::int32_t CursorCol() const { return cursorCol_; }

    // The Edit menu's items: their states as the menu opens, and their commands.
    EditMenuState EditMenuClick() const;
    void EditCommand(int command);
    void SearchItemClick();
    // The open find-and-replace dialog, for the message loop; nullptr when closed.
    HWND FindDialog() const { return findDialog_; }
    bool FindInEditor(const std::string& pattern, const SearchOptions& options);

    // The pop-up menu: PopupMenuPopup sets its items for the caret's line as
    // it opens, then the item's command arrives as WM_COMMAND.
    HMENU PopupMenu() const { return popupMenu_.Get(); }
    void PopupMenuPopup();

    FontChoice TextFont() const;
    // The font the text is drawn in: where the system lacks TextFont's
    // face, the face, size and character set it shows in its place.
    FontChoice ShownFont() const;
    void SetTextFont(const FontChoice& choice);

private:
    // The caret's line and column and the modified mark in the status bar.
    void ShowCursorPosn();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls();
    void LoadTextFont();
    void Layout();
    void ShowPopupMenu(POINT screen);
    void BreakpointItemClick();
    void ClearBPItemClick();
    void CursorHelpItemClick();
    void ApplyEdits(const std::vector<TextEdit>& edits);
    // In the dialog's direction, or down (Find Next) or up (Find Previous).
    void ReplaceDialogFind(std::optional<bool> down = std::nullopt);
    void ReplaceDialogReplace(bool all);
    SearchOptions DialogOptions() const;
    LRESULT TextColors(HDC dc, bool readOnly);

    HWND mainWindow_;
    std::function<bool()> runInProgress_;
    EditorControl editor_;
    HWND statusBar_ = nullptr;
    FontHandle textFont_;
    FontHandle statusFont_;
    COLORREF textColor_ = 0;
    std::int32_t storedColor_ = 0;
    MenuHandle popupMenu_;
    BrushHandle readOnlyBrush_;

    std::int32_t cursorLine_ = 0;
    std::int32_t cursorCol_ = 0;
    std::string cursorLineText_;
    bool cursorOnBreak_ = false;
    // Where the caret was, and which text was shown, when the note came.
    struct NotedAt {
        TextSelection Selection;
        std::uint64_t TextVersion = 0;
    };
    std::optional<NotedAt> notedAt_;
    std::function<void()> textChanged_;

    FINDREPLACEA findReplace_{};
    char findText_[256] = {};
    char replaceText_[256] = {};
    HWND findDialog_ = nullptr;
    bool searchDown_ = true;   // the dialog's direction, kept while it is closed
};

}  // namespace kv
