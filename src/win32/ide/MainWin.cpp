#include "win32/ide/MainWin.h"

#include <commctrl.h>

#include <stdexcept>

#include "host/Host.h"
#include "ide/HelpTopics.h"
#include "ide/IdeSettings.h"
#include "support/Product.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/MakeExeDlg.h"
#include "win32/ide/IdeIds.h"
#include "win32/ui/ApplicationIcon.h"
#include "win32/ui/InputBox.h"
#include "win32/ui/StoredFont.h"
#include "win32/ui/WindowPlacement.h"

namespace kv {

namespace {

constexpr char ClassName[] = "TMainWin";
constexpr int SpeedPanelHeight = 36;
constexpr int ButtonTop = 6;
constexpr int ButtonSize = 25;
constexpr int GlyphSize = 16;
constexpr int FirstButtonLeft = 10;
constexpr int ToolbarLeft = 2;   // inside the panel's bevel
constexpr int ToolbarId = 200;
// Zero-based positions in the menu bar, with File at 0; they must change if a menu is inserted
// before Edit or Run.
constexpr int EditMenuPosition = 1;
constexpr int RunMenuPosition = 2;

struct ToolButton {
    int Command;
    int Left;   // where its group starts, or 0 within a group
    bool Latching;
    const char* Hint;
};

// In the order of the glyphs; each group starts at its designed offset.
constexpr ToolButton ToolButtons[] = {
    {IDM_NEW, 10, false, "New File"},        {IDM_OPEN, 0, false, "Open File"},
    {IDM_SAVE, 0, false, "Save File"},       {IDM_PRINT, 96, false, "Print File"},
    {IDM_CUT, 132, false, "Cut text"},       {IDM_COPY, 0, false, "Copy text"},
    {IDM_PASTE, 0, false, "Paste text"},     {IDM_SEARCH, 218, false, "Search text"},
    {IDM_RUN, 258, false, "Run"},            {IDM_TRACE, 0, false, "Debug"},
    {IDM_CONTINUE, 0, false, "Continue"},    {IDM_STOP, 0, true, "Stop"},
    {IDM_STEP, 370, false, "Single Step"},   {IDM_WATCHVAR, 410, true, "Show Debug Window"},
    {IDM_CONTENTS, 452, false, "Help Contents"}, {IDM_SEARCHHELP, 0, false, "Search Help"},
};

// CreateToolbar first disables the command of every button, then enables these, which need no
// script.
constexpr int EnabledAtStart[] = {IDM_NEW, IDM_OPEN, IDM_CONTENTS, IDM_SEARCHHELP};

// Returns null for an unknown command. The hints are string literals, so the pointer stays valid
// after the tooltip request has been answered.
const char* HintOf(UINT_PTR command) {
    for (const ToolButton& button : ToolButtons)
        if (static_cast<UINT_PTR>(button.Command) == command) return button.Hint;
    return nullptr;
}

// The run commands in the order of RunControls' fields.
constexpr int RunCommandsInPatternOrder[] = {IDM_RUN, IDM_TRACE, IDM_STOP, IDM_CONTINUE, IDM_STEP};

struct GlyphSet {
    int Size;
    const char* Normal;
    const char* Disabled;
};

// The largest glyphs no larger than the designed 16 pixels scaled: drawn
// glyphs stay sharp, where stretched ones would blur.
GlyphSet GlyphsForScreen() {
    constexpr GlyphSet Sets[] = {{32, KV_TOOLBAR32, KV_TOOLBAR32_DISABLED},
                                 {24, KV_TOOLBAR24, KV_TOOLBAR24_DISABLED},
                                 {GlyphSize, KV_TOOLBAR, KV_TOOLBAR_DISABLED}};
    for (const GlyphSet& set : Sets)
        if (set.Size <= ui::Scaled(GlyphSize)) return set;
    return Sets[std::size(Sets) - 1];
}

}  // namespace

TMainWin::TMainWin(Win32Host& host, std::function<void()> onDestroyed)
    : onDestroyed_(std::move(onDestroyed)) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    RegisterClassOnce(ClassName, ui::ApplicationIcon(),
                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    limits_ = MainWindowSize(ui::ScreenPixelsPerInch(), ::GetSystemMetrics(SM_CYCAPTION),
                             ::GetSystemMetrics(SM_CYMENU));
    menu_ = ::LoadMenuA(instance, KV_MAINMENU);
    fileMenu_ = ::GetSubMenu(menu_, 0);
    accelerators_ = ::LoadAcceleratorsA(instance, KV_ACCELERATORS);

    Creation creation;
    creation.Style = WS_OVERLAPPEDWINDOW;
    creation.Title = ProductName;
    creation.Left = 0;
    creation.Top = 0;
    creation.Width = limits_.MinWidth;
    creation.Height = limits_.FixedHeight;
    creation.MenuOrId = menu_;
    if (!CreateOf(ClassName, creation)) throw std::runtime_error("The main window cannot be created.");
    ::DragAcceptFiles(Handle(), TRUE);
    CreateToolbar();

    if (!LoadPlacement(IdeSettings::MainSection, Handle(), false))
        ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto check = [this](int command, bool checked) {
        ::CheckMenuItem(menu_, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    };
    check(IDM_MINIMIZE, ReadCheckMark(host, IdeSettings::MinimizeOnRun));
    check(IDM_DBLIST, ReadCheckMark(host, IdeSettings::ShowListsInDebugWindow));
    check(IDM_DBTOP, ReadCheckMark(host, IdeSettings::DebugWindowTopmost));
    check(IDM_COLOURS, ReadCheckMark(host, IdeSettings::ColourScript, true));
    check(IDM_LINENUMBERS, ReadCheckMark(host, IdeSettings::LineNumbers, true));
    recent_ = LoadRecentFiles(host);

    editor_ = std::make_unique<TScriptWin>(Handle(), [this] { return RunLocked(); });
    editor_->Editor().SetColouring(Checked(IDM_COLOURS));
    editor_->Editor().ShowGutter(Checked(IDM_LINENUMBERS));
    editor_->SetTextChangedHandler([this] { CheckedTextChanged(); });
    UpdateHistoryMenu();
    // The Edit and Run menus act on the editor only once it has shown a script.
    ::EnableMenuItem(menu_, EditMenuPosition, MF_BYPOSITION | MF_GRAYED);
    ::EnableMenuItem(menu_, RunMenuPosition, MF_BYPOSITION | MF_GRAYED);
    ::DrawMenuBar(Handle());
    SetRunButtons(RunControlsOf(RunState::NoScript));
    run_ = std::make_unique<RunControl>(*this, host);
}

TMainWin::~TMainWin() {
    // Going without being closed: the settings are kept all the same.
    if (Handle()) ::DestroyWindow(Handle());
}

void TMainWin::CreateToolbar() {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    toolbar_ = ::CreateWindowExA(
        0, TOOLBARCLASSNAMEA, "",
        WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE |
            CCS_NOPARENTALIGN | CCS_NODIVIDER,
        ui::Scaled(ToolbarLeft), ui::Scaled(ButtonTop), ui::Scaled(600), ui::Scaled(ButtonSize),
        Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(ToolbarId)), instance, nullptr);
    ::SendMessageA(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    const GlyphSet set = GlyphsForScreen();
    glyphs_.Reset(::ImageList_LoadImageA(instance, set.Normal, set.Size, 0, RGB(255, 0, 255),
                                         IMAGE_BITMAP, LR_CREATEDIBSECTION));
    disabledGlyphs_.Reset(::ImageList_LoadImageA(instance, set.Disabled, set.Size, 0,
                                                 RGB(255, 0, 255), IMAGE_BITMAP, LR_CREATEDIBSECTION));
    ::SendMessageA(toolbar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(glyphs_.Get()));
    ::SendMessageA(toolbar_, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(disabledGlyphs_.Get()));
    ::SendMessageA(toolbar_, TB_SETBITMAPSIZE, 0, MAKELPARAM(set.Size, set.Size));
    const int buttonSize = ui::Scaled(ButtonSize);
    ::SendMessageA(toolbar_, TB_SETBUTTONSIZE, 0, MAKELPARAM(buttonSize, buttonSize));
    ::SendMessageA(toolbar_, TB_SETINDENT, ui::Scaled(FirstButtonLeft - ToolbarLeft), 0);

    // The gaps between the groups are separators as wide as the gap.
    std::vector<TBBUTTON> buttons;
    int right = ui::Scaled(FirstButtonLeft);
    int glyph = 0;
    for (const ToolButton& button : ToolButtons) {
        if (ui::Scaled(button.Left) > right) {
            TBBUTTON gap{};
            gap.iBitmap = ui::Scaled(button.Left) - right;
            gap.fsStyle = BTNS_SEP;
            buttons.push_back(gap);
            right = ui::Scaled(button.Left);
        }
        TBBUTTON item{};
        item.iBitmap = glyph++;
        item.idCommand = button.Command;
        item.fsStyle = static_cast<BYTE>(button.Latching ? BTNS_CHECK : BTNS_BUTTON);
        item.iString = -1;
        buttons.push_back(item);
        right += buttonSize;
    }
    ::SendMessageA(toolbar_, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    for (const ToolButton& button : ToolButtons) EnableCommand(button.Command, false);
    for (int command : EnabledAtStart) EnableCommand(command, true);
}

void TMainWin::PaintSpeedPanel() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(Handle(), &paint);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    RECT panel{0, 0, client.right, ui::Scaled(SpeedPanelHeight)};
    // A lowered outer and a raised inner bevel.
    ::DrawEdge(dc, &panel, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    ::DrawEdge(dc, &panel, BDR_RAISEDINNER, BF_RECT);
    ::EndPaint(Handle(), &paint);
}

// Keeps a command's menu item and its button in step. A command that has only one of the two is
// fine: the call for the other finds nothing to change.
void TMainWin::EnableCommand(int command, bool enabled) {
    ::EnableMenuItem(menu_, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    ::SendMessageA(toolbar_, TB_ENABLEBUTTON, command, MAKELONG(enabled, 0));
}

bool TMainWin::RunPaused() const { return run_ && run_->State() == RunState::Paused; }

void TMainWin::HighlightLine(std::int32_t index) {
    editor_->HighlightLine(index);
    // Paused, the marked line is the one the run executes next.
    editor_->Editor().SetPausedLine(RunPaused() ? index : -1);
}

// False while the constructor has not yet made the run control.
bool TMainWin::RunLocked() { return run_ && RunInProgress(run_->State()); }

void TMainWin::SetRunButtons(const RunControls& controls) {
    runControls_ = controls;
    const bool states[] = {runControls_.Run, runControls_.Trace, runControls_.Stop,
                           runControls_.Continue, runControls_.Step};
    for (std::size_t i = 0; i < std::size(RunCommandsInPatternOrder); ++i)
        EnableCommand(RunCommandsInPatternOrder[i], states[i]);
    // Stop latches while it is pressed during a run, and comes up with it.
    if (!runControls_.Stop) ::SendMessageA(toolbar_, TB_CHECKBUTTON, IDM_STOP, FALSE);
    editor_->Editor().SetReadOnly(!runControls_.Editable);
    if (!RunPaused()) editor_->Editor().SetPausedLine(-1);
    // New and Open, and the clipboard buttons, follow the text's editability:
    // only a run in progress makes it read-only.
    EnableCommand(IDM_NEW, runControls_.Editable);
    EnableCommand(IDM_OPEN, runControls_.Editable);
    if (scriptShown_)
        for (int command : {IDM_CUT, IDM_COPY, IDM_PASTE}) EnableCommand(command, runControls_.Editable);
}

// The menu is the only store of the option, so nothing else has to be updated when ToggleCheck
// changes it.
bool TMainWin::Checked(int command) {
    return (::GetMenuState(menu_, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void TMainWin::ToggleCheck(int command) {
    ::CheckMenuItem(menu_, command,
                    MF_BYCOMMAND | (Checked(command) ? MF_UNCHECKED : MF_CHECKED));
}

bool TMainWin::MinimizeOnRun() { return Checked(IDM_MINIMIZE); }
bool TMainWin::ShowListsInDebugWindow() { return Checked(IDM_DBLIST); }
bool TMainWin::DebugWindowTopmost() { return Checked(IDM_DBTOP); }

// Sets the button and the menu item to the window's actual state; the topmost option can be chosen
// only while the window is shown.
void TMainWin::DebugWindowSwitched(bool shown) {
    ::SendMessageA(toolbar_, TB_CHECKBUTTON, IDM_WATCHVAR, MAKELONG(shown, 0));
    ::CheckMenuItem(menu_, IDM_WATCHVAR, MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
    ::EnableMenuItem(menu_, IDM_DBTOP, MF_BYCOMMAND | (shown ? MF_ENABLED : MF_GRAYED));
}

void TMainWin::EnableScriptCommands() {
    scriptShown_ = true;
    for (int command : {IDM_SAVE, IDM_SAVEAS, IDM_PRINT, IDM_SEARCH}) EnableCommand(command, true);
    ::EnableMenuItem(menu_, EditMenuPosition, MF_BYPOSITION | MF_ENABLED);
    ::EnableMenuItem(menu_, RunMenuPosition, MF_BYPOSITION | MF_ENABLED);
    ::DrawMenuBar(Handle());
    ::ShowWindow(editor_->Handle(), SW_SHOWNORMAL);
    SetRunButtons(RunControlsOf(RunState::Ready));
    EnableCommand(IDM_WATCHVAR, true);
    editor_->UpdateCursorPosn();
    run_->ScriptLoaded();
}

void TMainWin::InitMenuPopup(HMENU menu) {
    const bool locked = RunLocked();
    if (menu == fileMenu_) {
        EnableCommand(IDM_SAVEAS, !locked && scriptShown_);
        for (std::size_t i = 0; i < recent_.size(); ++i)
            ::EnableMenuItem(menu, IDM_HISTORY + static_cast<UINT>(i),
                             MF_BYCOMMAND | (locked ? MF_GRAYED : MF_ENABLED));
    } else if (menu == ::GetSubMenu(menu_, EditMenuPosition)) {
        EnableEditItems(menu, editor_->EditMenuClick());
    } else if (menu == ::GetSubMenu(menu_, RunMenuPosition)) {
        ::EnableMenuItem(menu, IDM_CMDLINE, MF_BYCOMMAND | (locked ? MF_GRAYED : MF_ENABLED));
    }
}

void TMainWin::ScriptWinFontClick() {
    // The dialog starts from what the text shows, not from a face the system
    // may lack: it would offer whatever font it lists first.
    FontChoice choice = editor_->ShownFont();
    auto chosen = [&choice](HWND owner) { return FontDialogCall(owner, choice); };
    if (ShowEnvironmentModal(Handle(), chosen)) editor_->SetTextFont(choice);
}

void TMainWin::SearchforHelpOnClick() {
    HelpCall(Handle(), HelpCommand::PartialKey, HelpSearchKey(editor_->Editor().SelectedText()));
}

void TMainWin::CmdLineItemClick() {
    if (RunLocked()) return;
    std::optional<std::string> params = ShowEnvironmentModal(Handle(), [this](HWND owner) {
        return InputBoxCall(
            {owner, "Command Line", "Enter command parameters", run_->CommandParams()});
    });
    if (params) run_->SetCommandParams(*params);
}

LRESULT TMainWin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            Command(LOWORD(wParam), reinterpret_cast<HWND>(lParam) == toolbar_);
            return 0;
        case WM_INITMENUPOPUP:
            InitMenuPopup(reinterpret_cast<HMENU>(wParam));
            return 0;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->code == TTN_GETDISPINFOA) {
                auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
                info->lpszText = const_cast<char*>(HintOf(header->idFrom));
                return 0;
            }
            if (header->code == TTN_GETDISPINFOW) {
                auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
                if (const char* hint = HintOf(header->idFrom))
                    ::MultiByteToWideChar(CP_ACP, 0, hint, -1, info->szText,
                                          static_cast<int>(std::size(info->szText)));
                return 0;
            }
            break;
        }
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMaxSize = {limits_.MaxWidth, limits_.FixedHeight};
            info->ptMaxTrackSize = {limits_.MaxWidth, limits_.FixedHeight};
            info->ptMinTrackSize = {limits_.MinWidth, limits_.FixedHeight};
            return 0;
        }
        case WM_SIZE: {
            RECT client{};
            ::GetClientRect(Handle(), &client);
            ::MoveWindow(toolbar_, ui::Scaled(ToolbarLeft), ui::Scaled(ButtonTop),
                         client.right - 2 * ui::Scaled(ToolbarLeft), ui::Scaled(ButtonSize), TRUE);
            ::InvalidateRect(Handle(), nullptr, TRUE);
            return 0;
        }
        case WM_PAINT:
            PaintSpeedPanel();
            return 0;
        case WM_DROPFILES:
            DropFiles(reinterpret_cast<HDROP>(wParam));
            return 0;
        case WM_CLOSE:
            FormCloseQuery();
            return 0;
        case WM_QUERYENDSESSION:
            return QueryEndSession() ? TRUE : FALSE;
        case WM_ENDSESSION:
            if (wParam) EndSession();
            return 0;
        case WM_DESTROY:
            FormDestroy();
            return 0;
        case WM_NCDESTROY:
            if (onDestroyed_) onDestroyed_();
            break;
        default:
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}

}  // namespace kv
