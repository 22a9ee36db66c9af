// The recent-file entries of the main window's File menu.
#include "win32/ide/MainWin.h"

#include "win32/ide/IdeIds.h"

namespace kv {

namespace {

// The separator after Print Setup; the entries follow it.
int HistoryStart(HMENU fileMenu) {
    int count = ::GetMenuItemCount(fileMenu);
    for (int i = 0; i < count; ++i)
        if (::GetMenuItemID(fileMenu, i) == IDM_PRINTSETUP) return i + 2;
    return count;
}

}  // namespace

void TMainWin::UpdateHistoryMenu() {
    UpdateHistory(recent_, editor_->Caption());
    const int start = HistoryStart(fileMenu_);
    for (; historyItems_ > 0; --historyItems_) ::DeleteMenu(fileMenu_, start, MF_BYPOSITION);
    if (recent_.empty()) return;
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        std::string caption = HistoryItemCaption(i, recent_[i]);
        ::InsertMenuA(fileMenu_, static_cast<UINT>(start) + static_cast<UINT>(i),
                      MF_BYPOSITION | MF_STRING, IDM_HISTORY + i, caption.c_str());
    }
    ::InsertMenuA(fileMenu_, static_cast<UINT>(start) + static_cast<UINT>(recent_.size()),
                  MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    historyItems_ = recent_.size() + 1;
}

void TMainWin::HistoryItemClick(std::size_t index) {
    if (RunLocked() || index >= recent_.size()) return;
    // The entry leaves the list only once the script is open.
    const std::string name = recent_[index];
    if (!QuerySave()) return;
    OpenScript(name);
}

}  // namespace kv
