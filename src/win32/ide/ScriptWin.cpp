/*
 * Builds the script editor's window from a text control, a status bar, a pop-up menu and a
 * modeless find and replace dialog. Input arrives in HandleMessage: breakpoint, help and find
 * messages are carried out here, while other menu commands go to the main window. ShowCursorPosn
 * notes the caret's line and column and PopupMenuPopup the text of that line, and the breakpoint
 * and help commands work from these notes rather than reading the caret again. Breakpoint changes
 * also correct the run session's current line, so that a paused run keeps its place in the edited
 * text.
 */
#include "win32/ide/ScriptWin.h"

#include <commctrl.h>

#include "engine/RunSession.h"
#include "engine/ScriptText.h"
#include "host/Host.h"
#include "ide/BreakLines.h"
#include "ide/EditorStatus.h"
#include "ide/EditorText.h"
#include "ide/HelpTopics.h"
#include "ide/IdeSettings.h"
#include "ide/ScriptFiles.h"
#include "language/HelpWords.h"
#include "win32/host/SettingsStore.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/FindDialog.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/IdeIds.h"
#include "win32/ide/SystemCaseTable.h"
#include "win32/ui/ApplicationIcon.h"
#include "win32/ui/Colors.h"
#include "win32/ui/KeyboardMenu.h"
#include "win32/ui/StatusBar.h"
#include "win32/ui/StoredFont.h"
#include "win32/ui/WindowPlacement.h"

namespace kv {

namespace {

constexpr char ClassName[] = "TScriptWin";
// The control's notifications and the menu commands meet in one WM_COMMAND switch, so this number
// must differ from the command ids handled there.
constexpr int TextId = 100;
constexpr int StatusId = 101;
// Client area before ui::Scaled; the constructor adds the frame around it.
constexpr int ClientWidth = 494;
constexpr int ClientHeight = 339;
constexpr int TextLeftMargin = 10;
// The status bar's panels end at these offsets: widths 160, 72 and 50.
constexpr int StatusPanelEnds[] = {160, 232, 282};

// Windows assigns this number at run time, so it cannot be a case label; HandleMessage compares it
// ahead of its switch.
const UINT FindMessage = ::RegisterWindowMessageA(FINDMSGSTRINGA);

constexpr BYTE TextFontPitch = FIXED_PITCH | FF_MODERN;

// Courier New of 9 points (12 pixels at 96 pixels per inch); where it is
// missing, the system's fixed-pitch font takes its place rather than a
// proportional one.
FontHandle DesignedTextFont() {
    LOGFONTA font{};
    // Negative asks for the height of the characters themselves; a positive value would be taken
    // as the cell height, with the leading included, and give smaller text.
    font.lfHeight = -ui::Scaled(12);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = TextFontPitch;
    ::lstrcpynA(font.lfFaceName, "Courier New", LF_FACESIZE);
    return FontHandle(::CreateFontIndirectA(&font));
}

}  // namespace

// The order of the steps counts: the controls need the window as their parent, LoadTextFont needs
// the text control, and the last two calls lay out and describe what the earlier ones set up. The
// main window's handle is set before creation because WM_GETMINMAXINFO, which uses it, can arrive
// while a window is being created.
TScriptWin::TScriptWin(HWND mainWindow, std::function<bool()> runInProgress)
    : mainWindow_(mainWindow), runInProgress_(std::move(runInProgress)) {
    RegisterClassOnce(ClassName, ui::ApplicationIcon(),
                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    const DWORD style = WS_OVERLAPPEDWINDOW;
    // AdjustWindowRectEx grows this client rectangle outwards, leaving left and top negative,
    // hence the subtractions below. With borders of 8 pixels, 0 to 494 becomes -8 to 502, a width
    // of 510.
    RECT frame{0, 0, ui::Scaled(ClientWidth), ui::Scaled(ClientHeight)};
    ::AdjustWindowRectEx(&frame, style, FALSE, 0);
    // Designed below the main window, at the screen's left edge.
    RECT main{};
    ::GetWindowRect(mainWindow, &main);
    Creation creation;
    creation.Style = style;
    creation.Title = std::string(UntitledCaption);
    creation.Left = 0;
    creation.Top = main.bottom;
    creation.Width = frame.right - frame.left;
    creation.Height = frame.bottom - frame.top;
    if (!CreateOf(ClassName, creation)) throw std::runtime_error("The editor window cannot be created.");
    ::DragAcceptFiles(Handle(), TRUE);
    CreateControls();
    LoadPlacement(IdeSettings::EditorSection, Handle(), true);
    LoadTextFont();
    Layout();
    UpdateCursorPosn();
}

TScriptWin::~TScriptWin() {
    // The dialog works on findReplace_ and the two text buffers, which are members, so it has to
    // go before they do.
    if (findDialog_) ::DestroyWindow(findDialog_);
    if (!Handle()) return;
    SavePlacement(IdeSettings::EditorSection, Handle(), true);
    // Written from storedColor_, not textColor_: a colour that was loaded and not changed goes
    // back as the number that was read, without the conversion ColorOf made.
    SaveFont(IdeSettings::EditorSection, ui::DescribeFont(textFont_.Get(), storedColor_));
}

void TScriptWin::CreateControls() {
    EditorControl::Events events;
    events.CaretMoved = [this] { UpdateCursorPosn(); };
    events.ContextMenu = [this](POINT screen) { ShowPopupMenu(screen); };
    editor_.Create(Handle(), TextId, std::move(events));
    editor_.SetLeftMargin(ui::Scaled(TextLeftMargin));

    // Created without a size; Layout gives it its place.
    statusBar_ = ::CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                                   0, 0, 0, 0, Handle(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(StatusId)),
                                   ::GetModuleHandleA(nullptr), nullptr);
    // A control does not own the font it is sent, so the font is kept in a member for as long as
    // the status bar draws with it.
    statusFont_ = ui::MakePixelFont("Arial", 12);
    ::SendMessageA(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(statusFont_.Get()), FALSE);
    ui::SetStatusPanels(statusBar_, StatusPanelEnds);

    popupMenu_.Reset(::LoadMenuA(::GetModuleHandleA(nullptr), KV_POPUPMENU));
    // Kept as a member because TextColors hands it to the system for painting, and the system does
    // not free it.
    readOnlyBrush_.Reset(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE)));

    // The find dialog is modeless and goes on using this structure and both buffers after the call
    // that opened it, so they cannot be locals. The lengths come from sizeof, which is right only
    // while the buffers are char arrays.
    findReplace_.lStructSize = sizeof findReplace_;
    findReplace_.hwndOwner = Handle();
    findReplace_.Flags = FR_DOWN;
    findReplace_.lpstrFindWhat = findText_;
    findReplace_.wFindWhatLen = sizeof findText_;
    findReplace_.lpstrReplaceWith = replaceText_;
    findReplace_.wReplaceWithLen = sizeof replaceText_;
}

void TScriptWin::LoadTextFont() {
    if (HasStoredFont(TheHost(), IdeSettings::EditorSection)) {
        FontDescription stored = kv::LoadFont(IdeSettings::EditorSection);
        // Under a missing face, code still lines up, as with the designed font.
        textFont_ = ui::MakeStoredFont(stored, TextFontPitch);
        storedColor_ = stored.Color;
    } else {
        textFont_ = DesignedTextFont();
        storedColor_ = 0;   // black
    }
    // Two forms of one colour: storedColor_ is the number the settings hold, textColor_ the one
    // TextColors paints with.
    textColor_ = ui::ColorOf(static_cast<std::uint32_t>(storedColor_));
    editor_.SetFont(textFont_.Get());
}

// GetObject returns the font as it was asked for. The face that the system chose for it may be
// another, and ShownFont reports that one.
FontChoice TScriptWin::TextFont() const {
    FontChoice choice;
    ::GetObjectA(textFont_.Get(), sizeof choice.Font, &choice.Font);
    choice.Color = textColor_;
    return choice;
}

FontChoice TScriptWin::ShownFont() const {
    FontChoice choice = TextFont();
    choice.Font = ui::RealizedFont(textFont_.Get());
    return choice;
}

void TScriptWin::SetTextFont(const FontChoice& choice) {
    // The new font is made first, so a failure leaves the present font and colour in use.
    FontHandle font(::CreateFontIndirectA(&choice.Font));
    if (!font) return;
    textFont_ = std::move(font);
    textColor_ = choice.Color;
    storedColor_ = static_cast<std::int32_t>(choice.Color);
    editor_.SetFont(textFont_.Get());
    editor_.SetLeftMargin(ui::Scaled(TextLeftMargin));
    ::InvalidateRect(editor_.Handle(), nullptr, TRUE);
}

void TScriptWin::Layout() {
    // The status bar is placed first; the height left above it is the text's.
    const int textHeight = ui::PlaceStatusBar(Handle(), statusBar_);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    ::MoveWindow(editor_.Handle(), 0, 0, client.right, textHeight, TRUE);
    editor_.SetLeftMargin(ui::Scaled(TextLeftMargin));
}

// The window's title is where the script's file name is kept: the file commands read it here, and
// SetCaption renames the script. The buffer takes 519 characters and the closing null.
std::string TScriptWin::Caption() const {
    char caption[MAX_PATH * 2] = {};
    ::GetWindowTextA(Handle(), caption, sizeof caption);
    return caption;
}

void TScriptWin::SetCaption(const std::string& caption) { ::SetWindowTextA(Handle(), caption.c_str()); }

std::vector<std::string> TScriptWin::Lines() const { return editor_.Lines(); }

// Besides refreshing the status bar this moves the focus into the text. Callers that must leave
// the focus alone use ShowCursorPosn.
void TScriptWin::UpdateCursorPosn() {
    ShowCursorPosn();
    // Not from the find dialog, which stays where the person works, above the text.
    if (::IsWindowVisible(Handle()) && !(findDialog_ && ::GetActiveWindow() == findDialog_))
        ::SetFocus(editor_.Handle());
}

void TScriptWin::ShowCursorPosn() {
    TextSelection selection = editor_.Selection();
    cursorLine_ = editor_.LineOfOffset(selection.Start);
    // Both values count from 0: a selection starting at offset 25, in a line that starts at 20, is
    // in column 5.
    cursorCol_ = static_cast<std::int32_t>(selection.Start - editor_.LineStart(cursorLine_));
    std::string position = CursorPositionText(cursorLine_, cursorCol_);
    std::string modified = ModifiedText(editor_.Modified());
    // A note from ShowNote stays while the selection and the text are what they were when it was
    // shown. Without this test, the next refresh would overwrite it with the position even though
    // nothing had moved.
    const bool noteStays = notedAt_ && notedAt_->Selection.Start == selection.Start &&
                           notedAt_->Selection.Length == selection.Length &&
                           notedAt_->TextVersion == editor_.Version();
    if (!noteStays) {
        notedAt_.reset();
        ::SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(position.c_str()));
    }
    ::SendMessageA(statusBar_, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(modified.c_str()));
}

// Call this once the selection and text are final, since both are recorded here and a later change
// to either makes ShowCursorPosn drop the note.
void TScriptWin::ShowNote(const std::string& note) {
    notedAt_ = NotedAt{editor_.Selection(), editor_.Version()};
    ::SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(note.c_str()));
}

// A negative index means that there is no line to mark: the caret goes to the start of the text
// with nothing selected.
void TScriptWin::HighlightLine(std::int32_t index) {
    editor_.SetReadOnly(false);
    // The control's own line index: a run marks a line at every step, and a
    // copy of a long text costs more than the step.
    if (index < 0)
        editor_.Select(0, 0);
    else
        editor_.Select(editor_.LineStart(index), editor_.LineLength(index));
    editor_.ScrollCaretIntoView();
    // Repaint at once: the run may go on for a while.
    TheHost().PumpMessages();
    // UpdateCursorPosn would not do here: it takes the focus whenever the editor is visible, which
    // the test below is there to prevent.
    ShowCursorPosn();
    // The line is marked where the person looks; focus taken from another
    // window would bring the editor over it, the debug window at every step.
    if (::GetActiveWindow() == Handle()) ::SetFocus(editor_.Handle());
}

EditMenuState TScriptWin::EditMenuClick() const {
    const bool editable = !editor_.ReadOnly();
    EditMenuState state;
    state.CutCopyDelete = editable && editor_.Selection().Length > 0;
    // Text copied as Unicode passes this test too, because Windows offers CF_TEXT converted from
    // it.
    state.Paste = editable && ::IsClipboardFormatAvailable(CF_TEXT);
    state.Undo = editable && editor_.CanUndo();
    state.Redo = editable && editor_.CanRedo();
    state.SelectAll = editable;
    return state;
}

// Items are found by command id, so their order and submenu do not matter, and a menu that lacks
// some of them is left as it is in that respect.
void EnableEditItems(HMENU menu, const EditMenuState& state) {
    auto enable = [menu](int command, bool enabled) {
        ::EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    enable(IDM_UNDO, state.Undo);
    enable(IDM_REDO, state.Redo);
    for (int command : {IDM_CUT, IDM_COPY, IDM_DELETE}) enable(command, state.CutCopyDelete);
    enable(IDM_PASTE, state.Paste);
    enable(IDM_SELECTALL, state.SelectAll);
}

// Cases that break go on to UpdateCursorPosn, as the caret or the modified mark may have changed.
// Those that return set the focus themselves or leave it to the search.
void TScriptWin::EditCommand(int command) {
    const bool editable = !editor_.ReadOnly();
    switch (command) {
        case IDM_UNDO: if (editable) editor_.Undo(); break;
        case IDM_REDO: if (editable) editor_.Redo(); break;
        case IDM_CUT: if (editable) editor_.Cut(); break;
        case IDM_PASTE: editor_.Paste(); break;
        case IDM_DELETE: if (editable) editor_.DeleteSelection(); break;
        // Copy and Select All do not alter the text, so they run in a read-only editor as well.
        case IDM_COPY:
            editor_.Copy();
            if (::IsWindowVisible(Handle())) ::SetFocus(editor_.Handle());
            return;
        case IDM_SELECTALL:
            editor_.SelectAll();
            if (::IsWindowVisible(Handle())) ::SetFocus(editor_.Handle());
            return;
        case IDM_SEARCH: SearchItemClick(); return;
        case IDM_FINDNEXT:
        case IDM_FINDPREVIOUS:
            // Down and up as their names say, whatever the dialog's direction.
            if (findText_[0] == '\0')
                SearchItemClick();
            else
                ReplaceDialogFind(command == IDM_FINDNEXT);
            return;
        default: return;
    }
    UpdateCursorPosn();
}

void TScriptWin::SearchItemClick() {
    // One dialog at a time: an open one is brought forward. HandleMessage clears the handle when
    // the dialog ends.
    if (findDialog_) {
        ::SetActiveWindow(findDialog_);
        return;
    }
    // The person's case and whole-word choices carry over from the last dialog. Flags that
    // reported an action, FR_DIALOGTERM for one, are dropped so that the new dialog does not start
    // with them.
    findReplace_.Flags =
        (findReplace_.Flags & (FR_MATCHCASE | FR_WHOLEWORD)) | (searchDown_ ? FR_DOWN : 0);
    findDialog_ = OpenFindDialog(findReplace_);
}

// The flags outlast the dialog, so Find Next and Find Previous still follow its last case and
// whole-word choices after it has closed.
SearchOptions TScriptWin::DialogOptions() const {
    SearchOptions options;
    options.Down = searchDown_;
    options.MatchCase = (findReplace_.Flags & FR_MATCHCASE) != 0;
    options.WholeWord = (findReplace_.Flags & FR_WHOLEWORD) != 0;
    return options;
}

bool TScriptWin::FindInEditor(const std::string& pattern, const SearchOptions& options) {
    if (pattern.empty()) return false;
    const std::string& text = editor_.Text();
    std::optional<std::size_t> found =
        SearchText(text, editor_.Selection(), pattern, options, SystemCaseTable());
    if (!found) return false;
    // A match is taken to be exactly as long as the pattern. When nothing is found, the return
    // above leaves the selection where it was.
    editor_.Select(*found, pattern.size());
    editor_.ScrollCaretIntoView();
    if (findDialog_) KeepFindDialogClear(findDialog_, editor_.Handle(), *found, pattern.size());
    return true;
}

// Without a value the dialog's direction applies. Find Next and Find Previous pass their own,
// which holds for this one search and leaves searchDown_ unchanged.
void TScriptWin::ReplaceDialogFind(std::optional<bool> down) {
    SearchOptions options = DialogOptions();
    if (down) options.Down = *down;
    if (!FindInEditor(findText_, options))
        EnvironmentWarning(Handle(), NotFoundMessage(findText_));
    UpdateCursorPosn();
}

void TScriptWin::ReplaceDialogReplace(bool all) {
    // A run in progress reads the text; it stays as it is.
    if (editor_.ReadOnly()) return;
    // A copy, because the dialog writes into findText_ and stays usable between its messages.
    const std::string pattern = findText_;
    const SearchOptions options = DialogOptions();
    if (all) {
        if (pattern.empty()) return;
        ReplaceAllResult result = ReplaceAll(editor_.Text(), editor_.Selection().Start, pattern,
                                             replaceText_, options, SystemCaseTable());
        if (result.Count > 0) {
            // One edit, so that one Undo takes the whole Replace All back
            // and brings back the selection it started from.
            editor_.ReplaceRange(ChangedSpan(editor_.Text(), result.Text));
            editor_.Select(result.Caret, 0);
            editor_.ScrollCaretIntoView();
        }
        // The position is refreshed before the note: ShowNote ties the note to the selection as it
        // stands now. The count is shown for 0 replacements too.
        UpdateCursorPosn();
        ShowNote(ReplacedCountText(result.Count));
        return;
    }
    // A selection that is not a match is left alone, so the first Replace may merely find. With
    // "cat" sought and the caret elsewhere, the first press selects a "cat", and the second
    // replaces it and selects the next.
    if (SelectionMatches(editor_.Text(), editor_.Selection(), pattern, options, SystemCaseTable()))
        editor_.ReplaceSelection(replaceText_);
    if (!FindInEditor(pattern, options))
        EnvironmentWarning(Handle(), NotFoundMessage(pattern));
    UpdateCursorPosn();
}

// Relies on cursorLine_ being current, which ShowPopupMenu ensures by calling UpdateCursorPosn
// first. The line's text and kind noted here serve the command chosen from the menu afterwards.
void TScriptWin::PopupMenuPopup() {
    cursorLineText_ = editor_.Line(cursorLine_);
    cursorOnBreak_ = IsBreakLine(cursorLineText_);
    // A loaded menu resource is a menu bar; its first submenu is the part that can pop up.
    HMENU menu = ::GetSubMenu(popupMenu_.Get(), 0);
    std::string caption = BreakpointItemCaption(cursorOnBreak_);
    ::ModifyMenuA(menu, IDM_BREAKPOINT, MF_BYCOMMAND | MF_STRING, IDM_BREAKPOINT, caption.c_str());
    // The breakpoint commands would change the text a run is working on.
    const UINT breakpoints = runInProgress_() ? MF_GRAYED : MF_ENABLED;
    ::EnableMenuItem(menu, IDM_BREAKPOINT, MF_BYCOMMAND | breakpoints);
    ::EnableMenuItem(menu, IDM_CLEARBP, MF_BYCOMMAND | breakpoints);
    EnableEditItems(menu, EditMenuClick());
}

void TScriptWin::ShowPopupMenu(POINT screen) {
    UpdateCursorPosn();
    // Windows gives -1, -1 when the menu was asked for from the keyboard; it then opens at the
    // caret, whose position is relative to the text control.
    if (screen.x == -1 && screen.y == -1) {
        ::GetCaretPos(&screen);
        ::ClientToScreen(editor_.Handle(), &screen);
    }
    PopupMenuPopup();
    ::TrackPopupMenu(::GetSubMenu(popupMenu_.Get(), 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x,
                     screen.y, 0, Handle(), nullptr);
}

// The edits are applied one after another, so the offsets of each must fit the text as the earlier
// ones have left it.
void TScriptWin::ApplyEdits(const std::vector<TextEdit>& edits) {
    if (edits.empty()) return;
    if (edits.size() == 1) {
        editor_.ReplaceRange(edits.front());
        return;
    }
    // One step for Undo, as the command was one.
    std::string text = editor_.Text();
    for (const TextEdit& edit : edits) ApplyEdit(text, edit);
    editor_.ReplaceRange(ChangedSpan(editor_.Text(), text));
}

void TScriptWin::BreakpointItemClick() {
    // Tested here as well, since the menu item is grayed only at the moment the pop-up opens.
    if (runInProgress_()) return;
    std::string text = editor_.Text();
    std::int32_t currentLine = TheRunSession().CurrentLine();
    std::optional<TextEdit> edit = cursorOnBreak_
                                       ? RemoveBreakpoint(text, cursorLine_, currentLine)
                                       : AddBreakpoint(text, cursorLine_, currentLine);
    TheRunSession().MoveCurrentLine(currentLine);
    if (edit) ApplyEdits({*edit});
    UpdateCursorPosn();
}

void TScriptWin::ClearBPItemClick() {
    if (runInProgress_()) return;
    std::int32_t currentLine = TheRunSession().CurrentLine();
    const std::vector<TextEdit> edits = ClearAllBreakpoints(editor_.Text(), currentLine);
    TheRunSession().MoveCurrentLine(currentLine);
    ApplyEdits(edits);
    UpdateCursorPosn();
}

// Works on the line text noted by PopupMenuPopup. A word with no keyword topic is looked up as it
// stands.
void TScriptWin::CursorHelpItemClick() {
    // The word as the engine finds it: "INF" is INFO's topic.
    const std::string topic = CursorHelpTopic(cursorLineText_, cursorCol_);
    HelpCall(Handle(), HelpCommand::Topic, KeywordTopic(topic).value_or(topic));
}

// The returned brush fills the control's background and the background colour fills behind the
// characters; the two must agree, or the text would stand in strips of another colour.
LRESULT TScriptWin::TextColors(HDC dc, bool readOnly) {
    ::SetTextColor(dc, textColor_);
    ::SetBkColor(dc, ::GetSysColor(readOnly ? COLOR_BTNFACE : COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(readOnly ? readOnlyBrush_.Get()
                                              : ::GetSysColorBrush(COLOR_WINDOW));
}

LRESULT TScriptWin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == FindMessage) {
        // The system's Replace dialog knows no direction: ours is in its buttons.
        if (findDialog_) searchDown_ = FindDialogSearchesDown(findDialog_);
        // Tested first: the dialog is closing, and a handle kept after this would make
        // SearchItemClick activate a window that no longer exists.
        if (findReplace_.Flags & FR_DIALOGTERM)
            findDialog_ = nullptr;
        else if (findReplace_.Flags & FR_FINDNEXT)
            ReplaceDialogFind();
        else if (findReplace_.Flags & (FR_REPLACE | FR_REPLACEALL))
            ReplaceDialogReplace((findReplace_.Flags & FR_REPLACEALL) != 0);
        return 0;
    }
    switch (message) {
        case WM_SIZE:
            Layout();
            return 0;
        case WM_SETFOCUS:
            ::SetFocus(editor_.Handle());
            return 0;
        case WM_CTLCOLOREDIT:
            return TextColors(reinterpret_cast<HDC>(wParam), false);
        // A read-only edit control asks for its colours with this message instead of
        // WM_CTLCOLOREDIT. Other controls that send it get the default colours.
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(lParam) == editor_.Handle())
                return TextColors(reinterpret_cast<HDC>(wParam), true);
            break;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case TextId:
                    if (HIWORD(wParam) == EN_CHANGE) {
                        // The control is told of the change before its modified state is read for
                        // the status bar.
                        editor_.TextChanged();
                        std::string modified = ModifiedText(editor_.Modified());
                        ::SendMessageA(statusBar_, SB_SETTEXTA, 1,
                                       reinterpret_cast<LPARAM>(modified.c_str()));
                        if (textChanged_) textChanged_();
                    }
                    // Other notifications from the text control end here too; passed on, they
                    // would reach the main window as a command numbered 100.
                    return 0;
                case IDM_CURSORHELP: CursorHelpItemClick(); return 0;
                case IDM_BREAKPOINT: BreakpointItemClick(); return 0;
                case IDM_CLEARBP: ClearBPItemClick(); return 0;
                default:
                    // The menu bar's commands, and the pop-up's references.
                    return ::SendMessageA(mainWindow_, WM_COMMAND, wParam, lParam);
            }
        case WM_DROPFILES:
            // The drop handle goes along in wParam, and TMainWin::DropFiles releases it, so it
            // must not be released here.
            return ::SendMessageA(mainWindow_, WM_DROPFILES, wParam, lParam);
        case WM_GETMINMAXINFO:
            ui::MaximizeBelow(mainWindow_, Handle(), *reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_CLOSE:
            // The editor lives as long as the program: closing it minimizes
            // it, so that it stays at hand on the taskbar.
            ::ShowWindow(Handle(), SW_MINIMIZE);
            return 0;
        default:
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}

}  // namespace kv
