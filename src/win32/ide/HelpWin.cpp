/*
 * Builds and runs the help viewer's frame window: buttons on top, a pane with a contents tree or a
 * keyword index at the left, and the page at the right. Requests to show a topic, from a button,
 * the tree, the index, a link or a caller, meet in Display, which looks the topic up, keeps the
 * history, fills the page and moves the tree's selection. The tree and the list hold positions
 * into the loaded help file, so its contents and index must stay as they are while the window
 * lives. Closing happens in two steps: Close hides the window and posts a message, and handling
 * that message deletes the object.
 */
#include "win32/ide/HelpWin.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "support/Product.h"
#include "support/Text.h"
#include "win32/host/ProcedureGuard.h"
#include "win32/ui/ApplicationIcon.h"
#include "win32/ui/OwnedWindows.h"
#include "win32/ui/StoredFont.h"
#include "win32/ui/WindowPlacement.h"

namespace kv {

namespace {

constexpr char ClassName[] = "THelpWin";
constexpr char PlacementSection[] = "HelpWin";
constexpr char ContentsTopic[] = "contents";
// These sizes and the ones below are design units: they pass through ui::ScaledFrame or ui::Scaled
// before they reach a window.
constexpr int DesignLeft = 120, DesignTop = 90, DesignWidth = 860, DesignHeight = 620;
constexpr int Gap = 8;
constexpr int ButtonWidth = 80, ButtonHeight = 24;
constexpr int PaneWidth = 280;
constexpr int LabelHeight = 16, EditHeight = 21;
constexpr int FontHeight = 11;
constexpr UINT ReleaseMessage = WM_APP + 1;
// These serve both as insertion positions and as the values compared with TCM_GETCURSEL, so they
// must follow the order of the tabs.
constexpr int TabContents = 0, TabIndex = 1;

// The buffer has one char more than the text for the closing null, which the second call does not
// count: "abc" gives a buffer of 4, a return of 3 and a string of 3.
std::string TextOf(HWND control) {
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Starting at 101 keeps these clear of IDCANCEL, which Command handles in the same switch.
enum ControlId : int {
    IdContents = 101, IdIndex, IdBack, IdTabs, IdTree, IdIndexEdit, IdIndexList, IdDisplay
};

}  // namespace

// The order matters: the controls must exist before they are filled, and the page before Layout,
// which moves it. A failed window creation throws before any control is made.
THelpWin::THelpWin(HelpFile file, std::function<void()> onClosed)
    : file_(std::move(file)), onClosed_(std::move(onClosed)) {
    // A function-local static, so the class is registered by the first viewer only, however many
    // are opened later.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES};
        ::InitCommonControlsEx(&classes);
        RegisterClassOnce(ClassName, ui::ApplicationIcon(),
                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        return true;
    }();
    (void)registered;
    Creation creation;
    creation.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    creation.Title = std::string(ProductName) + " Help";
    const RECT frame = ui::ScaledFrame(DesignLeft, DesignTop, DesignWidth, DesignHeight);
    creation.Left = frame.left;
    creation.Top = frame.top;
    creation.Width = frame.right - frame.left;
    creation.Height = frame.bottom - frame.top;
    if (!CreateOf(ClassName, creation)) throw std::runtime_error("The help window cannot be created");
    CreateControls();
    FillTree();
    FillIndex();
    // Layout runs explicitly afterwards, because a restored placement that leaves the size
    // unchanged need not bring a WM_SIZE.
    LoadPlacement(PlacementSection, Handle(), true);
    Layout();
    SelectTab(TabContents);
}

// The dialog's subclass holds a pointer to this object, so it is removed first. The window is
// destroyed here, while the object is still a THelpWin, so that WM_DESTROY reaches its own
// HandleMessage.
THelpWin::~THelpWin() {
    if (!Handle()) return;
    LetGoOfDialog();
    SavePlacement(PlacementSection, Handle(), true);
    // The page goes while its parent window still exists; with page_ empty, a late WM_SIZE no
    // longer runs Layout.
    page_.reset();
    ::DestroyWindow(Handle());
}

void THelpWin::CreateControls() {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    font_ = ui::MakePixelFont("MS Sans Serif", FontHeight);
    // For a child window the menu argument carries the control's id. The 10 by 10 size is only a
    // placeholder until Layout.
    auto make = [&](DWORD exStyle, const char* className, const char* text, DWORD style, int id) {
        HWND control = ::CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0,
                                         10, 10, Handle(), reinterpret_cast<HMENU>(id), instance, nullptr);
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
        return control;
    };
    contentsButton_ = make(0, "BUTTON", "&Contents", BS_PUSHBUTTON | WS_TABSTOP, IdContents);
    indexButton_ = make(0, "BUTTON", "&Index", BS_PUSHBUTTON | WS_TABSTOP, IdIndex);
    // Back starts disabled as the history is empty; Display updates it after each topic shown.
    backButton_ = make(0, "BUTTON", "&Back", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, IdBack);
    tabs_ = make(0, WC_TABCONTROLA, "", WS_CLIPSIBLINGS | WS_TABSTOP, IdTabs);
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("Contents");
    ::SendMessageA(tabs_, TCM_INSERTITEMA, TabContents, reinterpret_cast<LPARAM>(&item));
    item.pszText = const_cast<char*>("Index");
    ::SendMessageA(tabs_, TCM_INSERTITEMA, TabIndex, reinterpret_cast<LPARAM>(&item));
    tree_ = make(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                 TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_TABSTOP, IdTree);
    // The label is made just before the edit box because its mnemonic, Alt+T, moves the focus to
    // the next control that can take it.
    indexLabel_ = make(0, "STATIC", "&Type the first letters of a word:", SS_LEFT, 0);
    indexEdit_ = make(WS_EX_CLIENTEDGE, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, IdIndexEdit);
    indexList_ = make(WS_EX_CLIENTEDGE, "LISTBOX", "",
                      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, IdIndexList);
    displayButton_ = make(0, "BUTTON", "&Display", BS_PUSHBUTTON | WS_TABSTOP, IdDisplay);
    // The tab control lies under the controls shown on it, and clips them
    // out: above them it would paint over them whenever it repaints, as after
    // a restore from maximized. The Tab key reaches it after them.
    ::SetWindowPos(tabs_, displayButton_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowSubclass(indexEdit_, IndexEditProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
    page_ = std::make_unique<THelpPage>(Handle(), [this](const std::string& target) {
        Display(target, true);
    });
}

void THelpWin::FillTree() {
    // While this is set, Notify ignores selection changes, so building the tree shows no topic and
    // adds nothing to the history.
    selectingInTree_ = true;
    // The last item made at each depth: the parent of the next deeper one.
    std::vector<HTREEITEM> parents;
    for (std::size_t i = 0; i < file_.Contents().size(); ++i) {
        const HelpContentsNode& node = file_.Contents()[i];
        // A node may be at most one level deeper than the one before it. A depth of 3 right after
        // a depth of 0 becomes 1, since parents then holds one item; the first node becomes a
        // root.
        const auto depth = static_cast<std::size_t>(std::min<std::int32_t>(
            node.Depth, static_cast<std::int32_t>(parents.size())));
        TVINSERTSTRUCTA insert{};
        insert.hParent = depth == 0 ? TVI_ROOT : parents[depth - 1];
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<char*>(node.Label.c_str());
        // The node's position in Contents(), which Notify and SelectInTree read back. treeItems_
        // is filled in the same order, so one number serves for both.
        insert.item.lParam = static_cast<LPARAM>(i);
        auto item = reinterpret_cast<HTREEITEM>(
            ::SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
        // Drops the items at this depth and below before the new one takes its place. For depths
        // 0, 1, 1, 0 the third node replaces the second as last child, and the fourth leaves
        // itself alone in the list.
        parents.resize(depth);
        parents.push_back(item);
        treeItems_.push_back(item);
    }
    // The folders of the first level open, so the tree reads as a table of contents.
    for (HTREEITEM root = TreeView_GetRoot(tree_); root; root = TreeView_GetNextSibling(tree_, root))
        TreeView_Expand(tree_, root, TVE_EXPAND);
    // The command and function references stay closed: they are long.
    for (HTREEITEM root = TreeView_GetRoot(tree_); root; root = TreeView_GetNextSibling(tree_, root))
        for (HTREEITEM child = TreeView_GetChild(tree_, root); child;
             child = TreeView_GetNextSibling(tree_, child))
            TreeView_Expand(tree_, child, TVE_COLLAPSE);
    selectingInTree_ = false;
}

void THelpWin::SelectInTree(const std::string& topic) {
    const auto& nodes = file_.Contents();
    // A folder shows its first page: walking from one to the other keeps
    // the item the person is on.
    TVITEMA selected{};
    selected.mask = TVIF_PARAM;
    selected.hItem = TreeView_GetSelection(tree_);
    if (selected.hItem && TreeView_GetItem(tree_, &selected) &&
        static_cast<std::size_t>(selected.lParam) < nodes.size() &&
        nodes[static_cast<std::size_t>(selected.lParam)].Topic == topic)
        return;
    // When several nodes lead to the topic, the first is selected; when none does, the selection
    // stays where it was.
    for (std::size_t i = 0; i < nodes.size() && i < treeItems_.size(); ++i) {
        if (nodes[i].Topic != topic) continue;
        // Without the flag, showing "a#b" would select the item of "a", and Notify would then
        // display plain "a", losing the place and pushing "a#b" onto the history.
        selectingInTree_ = true;
        TreeView_SelectItem(tree_, treeItems_[i]);
        selectingInTree_ = false;
        return;
    }
}

void THelpWin::FillIndex() {
    const auto& index = file_.Index();
    // The widths are measured with the list's own font selected, or they would not match the text
    // it draws.
    WindowDC dc(indexList_);
    SelectedObject font(dc.Get(), font_.Get());
    int widest = 0;
    for (std::size_t i = 0; i < index.size(); ++i) {
        std::string shown = index[i].Keyword;
        // A keyword of several topics shows each topic's title beside it.
        const bool shared = (i > 0 && EqualsIgnoringAsciiCase(index[i - 1].Keyword, shown)) ||
                            (i + 1 < index.size() && EqualsIgnoringAsciiCase(index[i + 1].Keyword, shown));
        if (shared) shown += " (" + file_.Find(index[i].Topic)->Title + ")";
        ::SendMessageA(indexList_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        // The list box is not sorted, so row i is entries_[i]. The pointers lead into file_'s
        // index, which must not change afterwards.
        entries_.push_back(&index[i]);
        SIZE size{};
        ::GetTextExtentPoint32A(dc.Get(), shown.data(), static_cast<int>(shown.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    // Long entries scroll sideways rather than being cut.
    ::SendMessageA(indexList_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 2 * ui::Scaled(Gap)), 0);
}

void THelpWin::Layout() {
    const int gap = ui::Scaled(Gap), buttonWidth = ui::Scaled(ButtonWidth),
              buttonHeight = ui::Scaled(ButtonHeight), paneWidth = ui::Scaled(PaneWidth),
              labelHeight = ui::Scaled(LabelHeight), editHeight = ui::Scaled(EditHeight);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // At a scale of one, the pane and the page start at 8 + 24 + 8 = 40, and the page's left edge
    // is 8 + 280 + 8 = 296.
    const int top = gap + buttonHeight + gap;
    // The pane keeps a height of at least 100 pixels, even when the client area is smaller, as
    // when minimized.
    const int bottom = std::max<int>(top + 100, client.bottom - gap);
    ::MoveWindow(contentsButton_, gap, gap, buttonWidth, buttonHeight, TRUE);
    ::MoveWindow(indexButton_, gap + buttonWidth + gap / 2, gap, buttonWidth, buttonHeight, TRUE);
    ::MoveWindow(backButton_, gap + 2 * (buttonWidth + gap / 2), gap, buttonWidth, buttonHeight, TRUE);
    ::MoveWindow(tabs_, gap, top, paneWidth, bottom - top, TRUE);
    // Starts as the tab control's whole rectangle; TCM_ADJUSTRECT shrinks it to the area below the
    // tabs. The tree and the index controls share that area, and SelectTab shows one set at a
    // time.
    RECT inside{gap, top, gap + paneWidth, bottom};
    ::SendMessageA(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&inside));
    const int width = inside.right - inside.left;
    ::MoveWindow(tree_, inside.left, inside.top, width, inside.bottom - inside.top, TRUE);
    int y = inside.top + 2;
    ::MoveWindow(indexLabel_, inside.left, y, width, labelHeight, TRUE);
    y += labelHeight;
    ::MoveWindow(indexEdit_, inside.left, y, width, editHeight, TRUE);
    y += editHeight + gap / 2;
    // The list ends half a gap above the Display button. Its height is held at zero when there is
    // no room left.
    const int listBottom = inside.bottom - buttonHeight - gap / 2;
    ::MoveWindow(indexList_, inside.left, y, width, std::max(0, listBottom - y), TRUE);
    ::MoveWindow(displayButton_, inside.right - buttonWidth, inside.bottom - buttonHeight, buttonWidth,
                 buttonHeight, TRUE);
    const int pageLeft = gap + paneWidth + gap;
    ::MoveWindow(page_->Handle(), pageLeft, top, std::max<int>(0, client.right - gap - pageLeft),
                 bottom - top, TRUE);
}

// Serves the buttons, the callers and a click on a tab alike. TCM_SETCURSEL sends no
// TCN_SELCHANGE, so this does not come back through Notify. The controls are shown before one of
// them is given the focus.
void THelpWin::SelectTab(int tab) {
    ::SendMessageA(tabs_, TCM_SETCURSEL, tab, 0);
    const int contents = tab == TabContents ? SW_SHOW : SW_HIDE;
    const int index = tab == TabIndex ? SW_SHOW : SW_HIDE;
    selectingInTree_ = true;   // the tree selects an item when it takes the focus
    ::ShowWindow(tree_, contents);
    for (HWND control : {indexLabel_, indexEdit_, indexList_, displayButton_}) ::ShowWindow(control, index);
    ::SetFocus(tab == TabIndex ? indexEdit_ : tree_);
    selectingInTree_ = false;
}

bool THelpWin::IndexShown() const { return ::SendMessageA(tabs_, TCM_GETCURSEL, 0, 0) == TabIndex; }

void THelpWin::BringToFront() {
    // A box of the environment locks its windows, this one too; a help
    // command, such as a box's own Help button, makes it usable again.
    ::EnableWindow(Handle(), TRUE);
    if (::IsIconic(Handle())) ::ShowWindow(Handle(), SW_RESTORE);
    ::ShowWindow(Handle(), SW_SHOW);
    ::SetForegroundWindow(Handle());
}

void THelpWin::ShowContents() {
    BringToFront();
    SelectTab(TabContents);
    Display(ContentsTopic, true);
}

// The topic is looked up before the window is raised, so an unknown one returns false and leaves
// the viewer as it was.
bool THelpWin::ShowTopic(std::string_view target) {
    if (!file_.Find(SplitHelpTarget(target).Topic)) return false;
    BringToFront();
    Display(target, true);
    return true;
}

void THelpWin::ShowIndex(std::string_view key) {
    BringToFront();
    SelectTab(TabIndex);
    // A string_view need not end in a null, which the window call requires, hence the copy. The
    // text is selected at the end so that typing replaces it.
    const std::string text(key);
    ::SetWindowTextA(indexEdit_, text.c_str());
    IndexTyped();
    ::SendMessageA(indexEdit_, EM_SETSEL, 0, -1);
}

// The one way to a topic; an unknown one changes nothing. With remember, the target being left
// goes onto the history: from "a" to "b#c" pushes "a" and sets current_ to "b" and currentPlace_
// to "c". Back passes false, or it would push the page it is leaving.
void THelpWin::Display(std::string_view target, bool remember) {
    const HelpTarget wanted = SplitHelpTarget(target);
    const HelpTopic* topic = file_.Find(wanted.Topic);
    if (!topic) return;
    // Built from the topic's own name, in the form CurrentTarget returns, so that showing the same
    // target again is recognized and not remembered twice.
    const std::string shown = wanted.Place.empty() ? topic->Name : topic->Name + "#" + wanted.Place;
    // Must come before current_ and currentPlace_ change, as CurrentTarget reads both.
    if (remember && !current_.empty() && CurrentTarget() != shown) history_.push_back(CurrentTarget());
    current_ = topic->Name;
    currentPlace_ = wanted.Place;
    page_->Show(*topic, currentPlace_);
    SelectInTree(current_);
    ::EnableWindow(backButton_, !history_.empty());
}

std::string THelpWin::CurrentTarget() const {
    return currentPlace_.empty() ? current_ : current_ + "#" + currentPlace_;
}

void THelpWin::Back() {
    if (history_.empty()) return;
    // A copy, because pop_back destroys the string that back() refers to.
    const std::string previous = history_.back();
    history_.pop_back();
    Display(previous, false);
}

// The object is deleted by a posted message rather than here, so the handlers that led to this
// call can still return through it. It must therefore have been made with new, and onClosed_ must
// leave it alive, as Handle() is read right after. closing_ keeps a second call from posting a
// second deletion.
void THelpWin::Close() {
    if (closing_) return;
    closing_ = true;
    LetGoOfDialog();
    ::ShowWindow(Handle(), SW_HIDE);
    if (onClosed_) onClosed_();
    ::PostMessageA(Handle(), ReleaseMessage, 0, 0);
}

// Makes the dialog the viewer's owner and watches it through a subclass. One dialog is followed at
// a time: a new one first releases the last, and the same one again changes nothing.
void THelpWin::StayWith(HWND dialog) {
    if (dialog == dialog_) return;
    LetGoOfDialog();
    dialog_ = dialog;
    ::SetWindowLongPtrA(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(dialog));
    ::SetWindowSubclass(dialog, DialogProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
}

void THelpWin::LetGoOfDialog() {
    if (!dialog_) return;
    ::RemoveWindowSubclass(dialog_, DialogProcedure, 1);
    ::SetWindowLongPtrA(Handle(), GWLP_HWNDPARENT, 0);
    dialog_ = nullptr;
}

// A dialog is hidden before it goes, and a window going takes the windows
// it owns with it: the viewer lets go of the dialog when it is hidden. While
// it is owned it stays above the dialog.
LRESULT CALLBACK THelpWin::DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
    return GuardedProcedure<LRESULT>(0, [&]() -> LRESULT {
        // Three signs, since a dialog can go in different ways: about to be hidden by a position
        // change, told that it is being hidden, or destroyed without either. LetGoOfDialog does
        // nothing the second time, so more than one may arrive.
        const bool hiding =
            (message == WM_WINDOWPOSCHANGING &&
             (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW)) ||
            (message == WM_SHOWWINDOW && !wParam) || message == WM_DESTROY;
        if (hiding) reinterpret_cast<THelpWin*>(self)->LetGoOfDialog();
        if (ui::KeepOwnedWindowsAbove(dialog, message, wParam)) return 0;
        return ::DefSubclassProc(dialog, message, wParam, lParam);
    });
}

// Meant for the message loop: true means the message is used up and must not be dispatched again.
// Messages for windows outside the viewer are refused at once.
bool THelpWin::TakeDialogKeys(MSG& message) {
    if (message.hwnd != Handle() && !::IsChild(Handle(), message.hwnd)) return false;
    // Alt+Left goes back, as in other viewers of linked pages.
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_LEFT) {
        Back();
        return true;
    }
    // Alt+F4 closes from every control: the tree would keep the key.
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4) {
        ::SendMessageA(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    // Handles Tab, the mnemonics and Escape, which arrives in Command as IDCANCEL.
    return ::IsDialogMessageA(Handle(), &message) != 0;
}

void THelpWin::IndexTyped() {
    const std::string key = TextOf(indexEdit_);
    const std::size_t at = file_.IndexPosition(key);
    // With no entries, size() - 1 below would wrap around to a huge number.
    if (entries_.empty()) return;
    // A key sorting after the last entry may give a position past the end: with 5 entries, 5
    // becomes row 4.
    const auto shown = static_cast<WPARAM>(std::min(at, entries_.size() - 1));
    ::SendMessageA(indexList_, LB_SETCURSEL, shown, 0);
    ::SendMessageA(indexList_, LB_SETTOPINDEX, shown, 0);
}

void THelpWin::DisplaySelectedEntry() {
    const LRESULT selected = ::SendMessageA(indexList_, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives a negative value when no row is selected; then nothing is shown.
    if (selected < 0 || static_cast<std::size_t>(selected) >= entries_.size()) return;
    Display(entries_[static_cast<std::size_t>(selected)]->Topic, true);
}

void THelpWin::Command(int id, int notification) {
    // The buttons need no look at the notification, as without BS_NOTIFY they report only clicks.
    // The edit box and the list report several events, so theirs is checked.
    switch (id) {
        case IdContents: SelectTab(TabContents); break;
        case IdIndex: SelectTab(TabIndex); break;
        case IdBack: Back(); break;
        case IdDisplay: DisplaySelectedEntry(); break;
        case IDCANCEL: Close(); break;   // Escape, from the dialog keys
        case IdIndexEdit:
            if (notification == EN_CHANGE) IndexTyped();
            break;
        case IdIndexList:
            if (notification == LBN_DBLCLK) DisplaySelectedEntry();
            break;
        default: break;
    }
}

LRESULT THelpWin::Notify(const NMHDR& header) {
    if (header.hwndFrom == tabs_ && header.code == TCN_SELCHANGE) {
        SelectTab(static_cast<int>(::SendMessageA(tabs_, TCM_GETCURSEL, 0, 0)));
    } else if (header.hwndFrom == tree_ && header.code == TVN_SELCHANGEDA && !selectingInTree_) {
        // The header is the first member of the tree's larger structure, and the code checked
        // above tells that this is what was sent.
        const auto& changed = reinterpret_cast<const NMTREEVIEWA&>(header);
        const auto node = static_cast<std::size_t>(changed.itemNew.lParam);
        // The item is null when the selection is cleared. For a picked node, Display calls
        // SelectInTree, which finds the topic already selected and leaves the tree alone.
        if (changed.itemNew.hItem && node < file_.Contents().size())
            Display(file_.Contents()[node].Topic, true);
    }
    return 0;
}

// The index box hands Enter to Display and the arrow keys to the list, so
// a person can type, pick and show without leaving it.
LRESULT CALLBACK THelpWin::IndexEditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR, DWORD_PTR self) {
    return GuardedProcedure<LRESULT>(0, [&]() -> LRESULT {
        auto* window = reinterpret_cast<THelpWin*>(self);
        // Asks the dialog key handling to leave Enter to this box; otherwise it would be taken as
        // a press of the default button and never arrive as WM_KEYDOWN.
        if (message == WM_GETDLGCODE && wParam == VK_RETURN) return DLGC_WANTALLKEYS;
        // Enter's key press also yields this character, at which a single-line edit box would
        // beep.
        if (message == WM_CHAR && wParam == '\r') return 0;
        if (message == WM_KEYDOWN) {
            if (wParam == VK_RETURN) {
                window->DisplaySelectedEntry();
                return 0;
            }
            // The list moves its own selection as if it had the focus, while the caret stays in
            // the box.
            if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT) {
                ::SendMessageA(window->indexList_, message, wParam, lParam);
                return 0;
            }
        }
        return ::DefSubclassProc(edit, message, wParam, lParam);
    });
}

LRESULT THelpWin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // WM_SIZE already arrives while the window is being created, before there are controls
            // to move; the page is made last, so its presence means that all are there.
            if (page_) Layout();
            return 0;
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_GETMINMAXINFO: {
            auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
            // Leaves the page some 300 design units beside the pane, whatever the scale.
            limits.ptMinTrackSize = {ui::Scaled(PaneWidth + 300), ui::Scaled(300)};
            return 0;
        }
        case WM_CLOSE:
            Close();
            return 0;
        case ReleaseMessage:
            // Nothing of the object may be touched after this, so the case returns at once instead
            // of reaching DefaultHandling.
            delete this;
            return 0;
        // A parent gets WM_DESTROY before its children are destroyed, so the index box still
        // exists and its subclass, which points to this object, can be removed.
        case WM_DESTROY:
            ::RemoveWindowSubclass(indexEdit_, IndexEditProcedure, 1);
            break;
        default:
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}

}  // namespace kv
