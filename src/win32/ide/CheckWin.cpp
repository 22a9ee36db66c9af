#include "win32/ide/CheckWin.h"

#include <commctrl.h>

#include "support/Text.h"
#include "win32/ui/DisplayScale.h"

namespace kv {

namespace {

constexpr char ClassName[] = "TCheckWin";
constexpr char Caption[] = "Check Script";
constexpr char OutOfDateCaption[] = "Check Script (out of date: Ctrl+F7 checks again)";
constexpr int ListId = 1;
constexpr int LineColumnWidth = 50;
constexpr int MessageColumnWidth = 200;

void AddColumn(HWND list, int index, const char* title, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(title);
    column.cx = ui::Scaled(width);
    ::SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

}  // namespace

TCheckWin::TCheckWin(HWND owner, std::function<void(const FindingPlace&)> chosen,
                     std::function<void(const std::string&)> help)
    : chosen_(std::move(chosen)), help_(std::move(help)) {
    RegisterClassOnce(ClassName, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    Creation creation;
    creation.ExStyle = WS_EX_TOOLWINDOW;
    creation.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    creation.Title = Caption;
    creation.Width = ui::Scaled(520);
    creation.Height = ui::Scaled(220);
    creation.Parent = owner;   // owned: it stays above the editor
    CreateOf(ClassName, creation);
    list_ = ::CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                  LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                              0, 0, 0, 0, Handle(),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(ListId)),
                              ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    ::SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                   FALSE);
    AddColumn(list_, 0, "Line", LineColumnWidth);
    AddColumn(list_, 1, "Text", 220);
    AddColumn(list_, 2, "Message", MessageColumnWidth);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    HandleMessage(WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
}

void TCheckWin::ShowFindings(const CheckReport& report, const std::vector<std::string>& lines) {
    rows_.clear();
    rows_.reserve(report.Findings.size());
    const auto lineCount = static_cast<std::int32_t>(lines.size());
    for (const CheckFinding& finding : report.Findings) {
        const auto index = static_cast<std::size_t>(finding.Line - 1);
        const std::string text = index < lines.size() ? lines[index] : std::string();
        rows_.push_back({finding, {finding.Line - 1, text, lineCount}, std::to_string(finding.Line),
                         TrimControls(text)});
    }
    // The list asks for the rows it shows: a check of many findings costs
    // what the window shows of them.
    ::SendMessageA(list_, LVM_SETITEMCOUNT, rows_.size(), 0);
    LVITEMA none{};
    none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    LVITEMA first{};
    first.stateMask = first.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list_, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
    ::SendMessageA(list_, LVM_ENSUREVISIBLE, 0, FALSE);
    ::InvalidateRect(list_, nullptr, TRUE);
    outOfDate_ = false;
    ::SetWindowTextA(Handle(), Caption);
    if (!::IsWindowVisible(Handle())) PlaceBelowOwner();
    ::ShowWindow(Handle(), SW_SHOW);
    ::SetFocus(list_);
}

void TCheckWin::MarkOutOfDate() {
    if (outOfDate_ || rows_.empty()) return;
    outOfDate_ = true;
    ::SetWindowTextA(Handle(), OutOfDateCaption);
}

void TCheckWin::Clear() {
    rows_.clear();
    ::SendMessageA(list_, LVM_SETITEMCOUNT, 0, 0);
    outOfDate_ = false;
    ::SetWindowTextA(Handle(), Caption);
    ::ShowWindow(Handle(), SW_HIDE);
}

const std::string& TCheckWin::Cell(int row, int column) const {
    const Row& shown = rows_[static_cast<std::size_t>(row)];
    if (column == 0) return shown.Number;
    if (column == 1) return shown.ShownText;
    return shown.Finding.Message;
}

void TCheckWin::PlaceBelowOwner() {
    RECT owner{}, window{};
    ::GetWindowRect(::GetWindow(Handle(), GW_OWNER), &owner);
    ::GetWindowRect(Handle(), &window);
    const int height = window.bottom - window.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromRect(&owner, MONITOR_DEFAULTTONEAREST), &monitor);
    // Below the editor where the screen has room, else over its lower part,
    // so that the text above stays in view.
    int top = owner.bottom;
    if (top + height > monitor.rcWork.bottom) top = owner.bottom - height;
    if (top < monitor.rcWork.top) top = monitor.rcWork.top;
    // As wide as the editor, so the two read as one column.
    ::SetWindowPos(Handle(), nullptr, owner.left, top, owner.right - owner.left, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

int TCheckWin::SelectedRow() const {
    const int row = static_cast<int>(::SendMessageA(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                    LVNI_SELECTED));
    return row >= 0 && static_cast<std::size_t>(row) < rows_.size() ? row : -1;
}

LRESULT TCheckWin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE: {
            ::MoveWindow(list_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            // The text takes what the line number and the message leave.
            RECT inside{};
            ::GetClientRect(list_, &inside);
            const int rest = inside.right - LineColumnWidth - MessageColumnWidth;
            ::SendMessageA(list_, LVM_SETCOLUMNWIDTH, 1, rest > 60 ? rest : 60);
            return 0;
        }
        case WM_SETFOCUS:
            ::SetFocus(list_);
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->hwndFrom != list_) return 0;
            if (header->code == LVN_KEYDOWN &&
                reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_ESCAPE)
                return ::SendMessageA(Handle(), WM_CLOSE, 0, 0);
            if (header->code == LVN_GETDISPINFOA) {
                LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(lParam)->item;
                if ((item.mask & LVIF_TEXT) && item.iItem >= 0 &&
                    static_cast<std::size_t>(item.iItem) < rows_.size())
                    item.pszText = const_cast<char*>(Cell(item.iItem, item.iSubItem).c_str());
                return 0;
            }
            if (header->code == LVN_GETDISPINFOW) {
                LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
                if ((item.mask & LVIF_TEXT) && item.iItem >= 0 &&
                    static_cast<std::size_t>(item.iItem) < rows_.size()) {
                    const std::string& cell = Cell(item.iItem, item.iSubItem);
                    wideCell_.assign(cell.size() + 1, L'\0');
                    ::MultiByteToWideChar(CP_ACP, 0, cell.c_str(), -1, wideCell_.data(),
                                          static_cast<int>(wideCell_.size()));
                    item.pszText = wideCell_.data();
                }
                return 0;
            }
            const int row = SelectedRow();
            if (row < 0) return 0;
            const Row& picked = rows_[static_cast<std::size_t>(row)];
            if (header->code == NM_DBLCLK || header->code == NM_RETURN) chosen_(picked.Place);
            if (header->code == LVN_KEYDOWN &&
                reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_F1)
                help_(picked.Finding.HelpTopic);
            return 0;
        }
        case WM_CLOSE:
            // Kept for the next check.
            ::ShowWindow(Handle(), SW_HIDE);
            return 0;
        default: return DefaultHandling(message, wParam, lParam);
    }
}

}  // namespace kv
