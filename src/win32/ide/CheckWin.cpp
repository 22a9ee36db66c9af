#include "win32/ide/CheckWin.h"

#include <commctrl.h>

#include "support/Text.h"

namespace kv {

namespace {

constexpr char ClassName[] = "TCheckWin";
constexpr int ListId = 1;
constexpr int LineColumnWidth = 50;
constexpr int MessageColumnWidth = 200;

void AddColumn(HWND list, int index, const char* title, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(title);
    column.cx = width;
    ::SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

void SetCell(HWND list, int row, int column, const std::string& text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    ::SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

TCheckWin::TCheckWin(HWND owner, std::function<void(std::int32_t)> chosen,
                     std::function<void(const std::string&)> help)
    : chosen_(std::move(chosen)), help_(std::move(help)) {
    RegisterClassOnce(ClassName, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    Creation creation;
    creation.ExStyle = WS_EX_TOOLWINDOW;
    creation.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    creation.Title = "Check Script";
    creation.Width = 520;
    creation.Height = 220;
    creation.Parent = owner;   // owned: it stays above the editor
    CreateOf(ClassName, creation);
    list_ = ::CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                  LVS_SHOWSELALWAYS,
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
    ::SendMessageA(list_, LVM_DELETEALLITEMS, 0, 0);
    findings_ = report.Findings;
    for (const CheckFinding& finding : findings_) {
        const auto index = static_cast<std::size_t>(finding.Line - 1);
        const std::string number = std::to_string(finding.Line);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(&finding - findings_.data());
        item.pszText = const_cast<char*>(number.c_str());
        const int row = static_cast<int>(
            ::SendMessageA(list_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        SetCell(list_, row, 1, index < lines.size() ? TrimControls(lines[index]) : std::string());
        SetCell(list_, row, 2, finding.Message);
    }
    LVITEMA first{};
    first.stateMask = first.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list_, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
    if (!::IsWindowVisible(Handle())) PlaceBelowOwner();
    ::ShowWindow(Handle(), SW_SHOW);
    ::SetFocus(list_);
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
    return row >= 0 && static_cast<std::size_t>(row) < findings_.size() ? row : -1;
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
            const int row = SelectedRow();
            if (row < 0) return 0;
            const CheckFinding& finding = findings_[static_cast<std::size_t>(row)];
            if (header->code == NM_DBLCLK || header->code == NM_RETURN) chosen_(finding.Line - 1);
            if (header->code == LVN_KEYDOWN &&
                reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_F1)
                help_(finding.HelpTopic);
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
