// THelpWin, the help viewer: the contents tree and the keyword index on the
// left (the index follows the letters typed above it), the topic on the
// right with its links, and Back through the topics shown before.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/HelpFile.h"
#include "win32/host/WinApi.h"

#include <commctrl.h>

#include "win32/host/Handles.h"
#include "win32/ide/HelpPage.h"
#include "win32/ui/Window.h"

namespace kv {

class THelpWin final : public ui::Window {
public:
    // Created hidden at its stored place; onClosed runs when the user closes it.
    THelpWin(HelpFile file, std::function<void()> onClosed);
    // The place goes to the settings store.
    ~THelpWin() override;

    // Shows the window in front, at the contents: the tree and the contents topic.
    void ShowContents();
    // Shows the named topic (without regard to case), at the place after a
    // "#" when it has one; false when there is no such topic.
    bool ShowTopic(std::string_view target);
    // Shows the index with the key typed in its box, its first match selected.
    void ShowIndex(std::string_view key);
    // The topic shown before the current one, if any.
    void Back();
    // Hides the window and frees it once the close has completed.
    void Close();
    // Owned by the modal dialog it was opened from while that is up, so that
    // it stays above the dialog and comes to the front with it; the dialog's
    // end leaves it open and owned by no window again.
    void StayWith(HWND dialog);
    HWND Dialog() const { return dialog_; }

    // Tab, Enter, Escape (which closes) and the underlined letters among the
    // viewer's controls, for the message loop; true when the message was taken.
    bool TakeDialogKeys(MSG& message);

    const HelpFile& File() const { return file_; }
    const std::string& CurrentTopic() const { return current_; }
    // The current topic, with "#" and its place when it was shown at one.
    std::string CurrentTarget() const;
    bool IndexShown() const;
    HWND Tree() const { return tree_; }
    HWND IndexEdit() const { return indexEdit_; }
    HWND IndexList() const { return indexList_; }
    HWND BackButton() const { return backButton_; }
    HWND Tabs() const { return tabs_; }
    const THelpPage& Page() const { return *page_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls();
    void FillTree();
    void FillIndex();
    void Layout();
    void SelectTab(int tab);
    void Display(std::string_view target, bool remember);
    void IndexTyped();
    void DisplaySelectedEntry();
    void BringToFront();
    void SelectInTree(const std::string& topic);
    void Command(int id, int notification);
    LRESULT Notify(const NMHDR& header);
    static LRESULT CALLBACK IndexEditProcedure(HWND edit, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    void LetGoOfDialog();
    static LRESULT CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam,
                                            LPARAM lParam, UINT_PTR id, DWORD_PTR self);

    HelpFile file_;
    std::function<void()> onClosed_;
    std::string current_;
    std::string currentPlace_;
    std::vector<std::string> history_;
    // The index list's entries, in the list's order.
    std::vector<const HelpIndexEntry*> entries_;
    FontHandle font_;
    HWND contentsButton_ = nullptr, indexButton_ = nullptr, backButton_ = nullptr;
    HWND tabs_ = nullptr, tree_ = nullptr;
    HWND indexLabel_ = nullptr, indexEdit_ = nullptr, indexList_ = nullptr, displayButton_ = nullptr;
    std::unique_ptr<THelpPage> page_;
    // The tree's items, in the order of the contents' nodes.
    std::vector<HTREEITEM> treeItems_;
    bool closing_ = false;
    // The dialog that owns the window, or nullptr.
    HWND dialog_ = nullptr;
    // Set while the viewer itself selects in the tree, which shows nothing then.
    bool selectingInTree_ = false;
};

}  // namespace kv
