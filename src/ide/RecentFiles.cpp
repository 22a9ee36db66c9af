/*
 * Maintains the recent list in memory and mirrors it to numbered settings values. Inserting
 * removes an existing match first, so a name is not listed twice, but does not limit the length;
 * UpdateHistory does that. Loading stops at the first empty value, and saving relies on the same
 * end mark.
 */
#include "ide/RecentFiles.h"

#include <algorithm>

#include "ide/IdeSettings.h"
#include "ide/ScriptFiles.h"
#include "support/Text.h"

namespace kv {

namespace {

std::string HistoryValueName(std::size_t index) { return "History" + std::to_string(index); }

RecentFileList::iterator Find(RecentFileList& recent, std::string_view name) {
    return std::find_if(recent.begin(), recent.end(), [name](const std::string& entry) {
        return EqualsIgnoringAsciiCase(entry, name);
    });
}

}  // namespace

void InsertRecentFile(RecentFileList& recent, std::string_view caption) {
    if (IsUntitled(caption)) return;
    auto listed = Find(recent, caption);
    // The caption must not be a view of a list entry, as this erase would change its text before
    // it is copied.
    if (listed != recent.end()) recent.erase(listed);
    recent.insert(recent.begin(), std::string(caption));
}

void UpdateHistory(RecentFileList& recent, std::string_view caption) {
    auto listed = Find(recent, caption);
    if (listed != recent.end()) recent.erase(listed);
    // Cutting after the removal lets nine entries that include the current script keep the other
    // eight.
    if (recent.size() > MaxRecentFiles) recent.resize(MaxRecentFiles);
}

std::string HistoryItemCaption(std::size_t index, std::string_view fileName) {
    std::string caption(1, '&');
    caption += std::to_string(index + 1);
    caption += ": ";
    for (char c : fileName) {
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}

RecentFileList LoadRecentFiles(Host& host) {
    RecentFileList recent;
    for (std::size_t i = 0;; ++i) {
        std::string name = host.ReadSettingText(IdeSettings::HistorySection, HistoryValueName(i), "");
        if (name.empty()) return recent;
        recent.push_back(name);
    }
}

void SaveRecentFiles(Host& host, const RecentFileList& recent) {
    for (std::size_t i = 0; i < recent.size(); ++i)
        host.WriteSettingText(IdeSettings::HistorySection, HistoryValueName(i), recent[i]);
    // Saving two names over four empties History2 and History3, then stops at History4, which
    // already reads as empty.
    for (std::size_t i = recent.size();
         !host.ReadSettingText(IdeSettings::HistorySection, HistoryValueName(i), "").empty(); ++i)
        host.WriteSettingText(IdeSettings::HistorySection, HistoryValueName(i), "");
}

}  // namespace kv
