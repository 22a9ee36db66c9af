// The recent-files list: file names, most recent first, compared case-blind;
// the File menu shows the first eight. Kept in the settings section
// "History" as the values History0, History1, ... in order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/Host.h"

namespace kv {

inline constexpr std::size_t MaxRecentFiles = 8;

using RecentFileList = std::vector<std::string>;

// Puts the script being left at the front (moving it there when it is
// listed already); an untitled script is never listed.
void InsertRecentFile(RecentFileList& recent, std::string_view caption);

// Takes the current script out of the list and cuts the list to eight, as
// the File menu is rebuilt.
void UpdateHistory(RecentFileList& recent, std::string_view caption);

// "&1: name" for the first entry, and so on; an "&" in a name is doubled so
// that it shows as itself.
std::string HistoryItemCaption(std::size_t index, std::string_view fileName);

// Reads History0, History1, ... up to the first empty or missing value.
RecentFileList LoadRecentFiles(Host& host);

// Writes the list as History0, History1, ...; values left from a longer
// list are emptied, so the list reads back exactly as written.
void SaveRecentFiles(Host& host, const RecentFileList& recent);

}  // namespace kv
